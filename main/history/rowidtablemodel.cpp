#include "rowidtablemodel.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdlib>

namespace dalvora::history {

namespace {

// Rows read at a time, and blocks kept: a few screens above and below those shown.
constexpr int kBlockRows = 256;
constexpr size_t kKeptBlocks = 16;

} // namespace

RowidTableModel::RowidTableModel(QSqlDatabase db, QString table, std::vector<TableColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_db(std::move(db)), m_table(std::move(table)), m_columns(std::move(columns))
{
    QStringList fieldList;
    for (const TableColumn& c : m_columns)
        fieldList << (c.category == Category::None ? QStringLiteral("NULL") : c.fieldText);
    fieldList << QStringLiteral("rowid");
    m_select = QStringLiteral("SELECT %1 FROM %2").arg(fieldList.join(QStringLiteral(", ")), m_table);
}

bool RowidTableModel::selectEntries(const RowOrder& order)
{
    beginResetModel();
    m_blocks.clear();
    m_rowCount = 0;
    m_order = order;
    m_orderColumn = order.fieldText.isEmpty() ? -1 : columnOfField(order.fieldText);
    bool ok = false;
    if (!order.fieldText.isEmpty() && m_orderColumn < 0) {
        m_error = QStringLiteral("no such column: ") + order.fieldText;
    } else {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        ok = q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + m_table) && q.next();
        if (ok)
            m_rowCount = q.value(0).toInt();
        else
            m_error = q.lastError().text().trimmed();
    }
    endResetModel();
    return ok;
}

void RowidTableModel::fetchUntil(int row)
{
    for (int r = 0; r <= row && r < m_rowCount; ++r)
        rowAt(r);
}

void RowidTableModel::seek(int row, qint64 id, const QVariant& key)
{
    if (row < 0 || row >= m_rowCount)
        return;
    // The row just before it in the order, as far as the reading after it is concerned.
    Row before(m_columns.size() + 1);
    if (m_orderColumn >= 0)
        before[size_t(m_orderColumn)] = key;
    before.back() = m_order.ascending ? id - 1 : id + 1;
    const auto next = m_blocks.upper_bound(row);
    const int limit = std::min(kBlockRows, (next == m_blocks.end() ? m_rowCount : next->first) - row);
    keep(row, readAfter(&before, true, limit), limit, row);
}

int RowidTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rowCount; }

int RowidTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

const RowidTableModel::Row* RowidTableModel::rowAt(int row) const
{
    if (row < 0 || row >= m_rowCount)
        return nullptr;
    auto holding = [&]() -> const Row* {
        auto next = m_blocks.upper_bound(row);
        if (next == m_blocks.begin())
            return nullptr;
        const auto& [start, rows] = *std::prev(next);
        return row < start + int(rows.size()) ? &rows[size_t(row - start)] : nullptr;
    };
    if (const Row* r = holding())
        return r;
    readBlockAt(row);
    return holding();
}

void RowidTableModel::readBlockAt(int row) const
{
    // The gap around row between the blocks held; a block next to row is read on from.
    const auto next = m_blocks.upper_bound(row);
    const int gapEnd = next == m_blocks.end() ? m_rowCount : next->first;
    int gapStart = 0;
    const Row* last = nullptr;
    if (next != m_blocks.begin()) {
        const auto& [start, rows] = *std::prev(next);
        gapStart = start + int(rows.size());
        last = &rows.back();
    }
    const auto known = [](const Row* r) { return r && r->back().toLongLong() != 0; };
    if (gapStart == row && known(last)) {
        const int limit = std::min(kBlockRows, gapEnd - row);
        keep(row, readAfter(last, true, limit), limit, row);
    } else if (next != m_blocks.end() && gapEnd == row + 1 && known(&next->second.front())) {
        const int limit = std::min(kBlockRows, row + 1 - gapStart);
        std::vector<Row> rows = readAfter(&next->second.front(), false, limit);
        std::reverse(rows.begin(), rows.end());
        rows.insert(rows.begin(), size_t(limit) - std::min(rows.size(), size_t(limit)), Row(m_columns.size() + 1));
        keep(row + 1 - limit, std::move(rows), limit, row);
    } else {
        const int limit = std::min(kBlockRows, gapEnd - row);
        keep(row, readOffset(row, limit), limit, row);
    }
}

std::vector<RowidTableModel::Row> RowidTableModel::readAfter(const Row* from, bool forward, int limit) const
{
    const bool ascending = forward == m_order.ascending;
    const QVariant id = from->back();
    if (m_orderColumn < 0)
        return readRows(ascending ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?"), {id}, forward, limit, 0);
    // The engine orders null before every value. Each part is one range of the field's
    // index, read in the index's order: nulls, then values.
    const QString& f = m_order.fieldText;
    const QVariant& key = (*from)[size_t(m_orderColumn)];
    std::vector<Row> rows;
    if (key.isNull()) {
        rows = readRows(QStringLiteral("%1 IS NULL AND rowid %2 ?").arg(f, ascending ? u">" : u"<"), {id}, forward,
                        limit, 0);
        if (ascending && int(rows.size()) < limit) {
            std::vector<Row> values = readRows(QStringLiteral("%1 IS NOT NULL").arg(f), {}, forward,
                                               limit - int(rows.size()), 0);
            rows.insert(rows.end(), std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
        }
        return rows;
    }
    const QString side = ascending ? QStringLiteral(">") : QStringLiteral("<");
    rows = readRows(QStringLiteral("%1 COLLATE NOCASE %2= ? AND (%1 COLLATE NOCASE %2 ? OR rowid %2 ?)").arg(f, side),
                    {key, key, id}, forward, limit, 0);
    if (!ascending && int(rows.size()) < limit) {
        std::vector<Row> nulls = readRows(QStringLiteral("%1 IS NULL").arg(f), {}, forward, limit - int(rows.size()), 0);
        rows.insert(rows.end(), std::make_move_iterator(nulls.begin()), std::make_move_iterator(nulls.end()));
    }
    return rows;
}

std::vector<RowidTableModel::Row> RowidTableModel::readOffset(int offset, int limit) const
{
    return readRows({}, {}, true, limit, offset);
}

std::vector<RowidTableModel::Row> RowidTableModel::readRows(const QString& where, const QVariantList& values,
                                                            bool forward, int limit, int offset) const
{
    const bool ascending = forward == m_order.ascending;
    const QString side = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    QString sql = m_select;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ");
    if (m_orderColumn >= 0)
        sql += m_order.fieldText + QStringLiteral(" COLLATE NOCASE") + side + QStringLiteral(", ");
    sql += QStringLiteral("rowid") + side + QStringLiteral(" LIMIT ? OFFSET ?");
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    q.addBindValue(limit);
    q.addBindValue(offset);
    std::vector<Row> rows;
    if (!q.exec())
        return rows;
    const int fields = int(m_columns.size()) + 1;
    while (q.next()) {
        Row& r = rows.emplace_back(size_t(fields));
        for (int i = 0; i < fields; ++i)
            r[size_t(i)] = q.value(i);
    }
    return rows;
}

void RowidTableModel::keep(int start, std::vector<Row> rows, int expected, int near) const
{
    if (expected <= 0)
        return;
    // Rows gone since the count show empty, rather than being asked for again and again.
    rows.resize(size_t(expected), Row(m_columns.size() + 1));
    for (auto it = m_blocks.begin(); it != m_blocks.end();) {
        if (it->first < start + expected && it->first + int(it->second.size()) > start)
            it = m_blocks.erase(it);
        else
            ++it;
    }
    const auto kept = m_blocks.emplace(start, std::move(rows)).first;
    while (m_blocks.size() > kKeptBlocks) {
        auto farthest = m_blocks.end();
        for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
            if (it != kept && (farthest == m_blocks.end() || std::abs(it->first - near) > std::abs(farthest->first - near)))
                farthest = it;
        m_blocks.erase(farthest);
    }
}

QVariant RowidTableModel::raw(int row, int column) const
{
    const Row* r = rowAt(row);
    return r && column >= 0 && column < int(r->size()) ? (*r)[size_t(column)] : QVariant();
}

qint64 RowidTableModel::rowid(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return raw(row, int(m_columns.size())).toLongLong();
}

QString RowidTableModel::content(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= int(m_columns.size()))
        return {};
    return raw(row, column).toString();
}

int RowidTableModel::columnOfField(const QString& fieldText) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].fieldText == fieldText)
            return int(i);
    return -1;
}

Qt::ItemFlags RowidTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid() || index.column() >= int(m_columns.size()))
        return f;
    const TableColumn& c = m_columns[size_t(index.column())];
    if (c.modifiable && c.category == Category::Boolean)
        f |= Qt::ItemIsUserCheckable;
    else if (c.modifiable && c.category != Category::None)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant RowidTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool shown = role == Qt::DisplayRole || role == Qt::EditRole;
    if (index.column() >= int(m_columns.size()))
        return shown ? raw(index.row(), index.column()) : QVariant();
    const TableColumn& c = m_columns[size_t(index.column())];
    if (c.category == Category::Boolean) {
        // Any value but 0 is true: Jet stored true as -1.
        if (role == Qt::CheckStateRole)
            return raw(index.row(), index.column()).toLongLong() != 0 ? Qt::Checked : Qt::Unchecked;
        if (shown)
            return {};
    }
    if (c.category == Category::None || !shown)
        return {};
    return raw(index.row(), index.column());
}

QVariant RowidTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        if (const auto it = m_headers.find(section); it != m_headers.end())
            return it->second;
        if (section >= 0 && section < int(m_columns.size()))
            return m_columns[size_t(section)].fieldText;
        if (section == int(m_columns.size()))
            return QStringLiteral("rowid");
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool RowidTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_headers[section] = value;
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

QString RowidTableModel::cleanNumber(const QString& numberValue)
{
    QString cleaned;
    const QString t = numberValue.trimmed();
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('*') || ch == QLatin1Char(',')
            || ch == QLatin1Char('#') || (ch == QLatin1Char('+') && i == 0))
            cleaned += ch;
    }
    return cleaned == QLatin1String("+") ? QString() : cleaned;
}

QVariant RowidTableModel::storedValue(Category category, const QVariant& input)
{
    switch (category) {
    case Category::Boolean:
        return input.toInt() == Qt::Checked || (input.typeId() == QMetaType::Bool && input.toBool()) ? 1 : 0;
    case Category::Integer: {
        bool ok = false;
        const int n = input.toString().trimmed().toInt(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    case Category::Numero: {
        const QString n = cleanNumber(input.toString());
        return n.isEmpty() ? QVariant() : QVariant(n);
    }
    case Category::Texte:
    case Category::None:
        break;
    }
    const QString t = input.toString();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

bool RowidTableModel::reject(const QString& error)
{
    m_error = error.trimmed();
    Q_EMIT writeRefused(m_error);
    return false;
}

bool RowidTableModel::write(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        return reject(q.lastError().text());
    }
    return true;
}

bool RowidTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() >= int(m_columns.size()))
        return false;
    const TableColumn& c = m_columns[size_t(index.column())];
    const bool checked = c.category == Category::Boolean && role == Qt::CheckStateRole;
    if (!c.modifiable || c.category == Category::None || (!checked && role != Qt::EditRole))
        return false;
    const qint64 id = rowid(index.row());
    if (id == 0)
        return false;
    const QVariant stored = storedValue(c.category, value);
    if (!write(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(m_table, c.fieldText), {stored, id}))
        return false;
    refresh();
    return true;
}

qint64 RowidTableModel::addEntry(const QVariantMap& given)
{
    // A new row's check boxes are shown unticked, so they are stored as such: a column
    // without a default would otherwise stay null until its box is ticked.
    QVariantMap values = given;
    for (const TableColumn& c : m_columns)
        if (c.category == Category::Boolean && !values.contains(c.fieldText))
            values.insert(c.fieldText, false);
    QStringList fieldList;
    QVariantList bound;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int col = columnOfField(it.key());
        fieldList << it.key();
        bound << (col < 0 ? it.value() : storedValue(m_columns[size_t(col)].category, it.value()));
    }
    const QString sql = fieldList.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_table)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(m_table, fieldList.join(QStringLiteral(", ")),
                   QStringList(fieldList.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (const QVariant& v : bound)
        q.addBindValue(v);
    if (!q.exec()) {
        reject(q.lastError().text());
        return 0;
    }
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    refresh();
    return id;
}

bool RowidTableModel::deleteRows(const QList<int>& rows)
{
    QList<qint64> ids;
    for (int r : rows)
        if (const qint64 id = rowid(r))
            ids << id;
    return deleteRowids(ids);
}

bool RowidTableModel::deleteRowids(const QList<qint64>& rowids)
{
    if (rowids.isEmpty())
        return true;
    if (!m_db.transaction()) {
        return reject(m_db.lastError().text());
    }
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_table));
    for (qint64 id : rowids) {
        q.addBindValue(id);
        if (!q.exec()) {
            const QString error = q.lastError().text();
            q.finish();
            m_db.rollback();
            return reject(error);
        }
    }
    q.finish();
    if (!m_db.commit()) {
        const QString error = m_db.lastError().text();
        m_db.rollback();
        return reject(error);
    }
    refresh();
    return true;
}

} // namespace dalvora::history
