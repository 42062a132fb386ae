#include "rowidtablemodel.h"

#include <QSqlError>
#include <QSqlQuery>

#include "foundation/textorder.h"

#include <QCollatorSortKey>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace dalvora::history {

namespace {

// Rows read at a time, and blocks kept.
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
    m_ids.clear();
    m_keys.clear();
    m_nulls = 0;
    m_order = order;
    m_orderColumn = order.fieldText.isEmpty() ? -1 : columnOfField(order.fieldText);
    bool ok = false;
    if (!order.fieldText.isEmpty() && m_orderColumn < 0)
        m_error = QStringLiteral("no such column: ") + order.fieldText;
    else if (!order.fieldText.isEmpty() && !order.texts)
        m_error = QStringLiteral("no order for the texts of ") + order.fieldText;
    else
        ok = readOrder();
    endResetModel();
    return ok;
}

bool RowidTableModel::readOrder()
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    const bool byField = m_orderColumn >= 0;
    if (!q.exec(byField ? QStringLiteral("SELECT rowid, %1 FROM %2").arg(m_order.fieldText, m_table)
                        : QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(m_table))) {
        m_error = q.lastError().text().trimmed();
        return false;
    }
    std::vector<qint64> ids;
    std::vector<QString> texts;
    std::vector<bool> nulls;
    while (q.next()) {
        ids.push_back(q.value(0).toLongLong());
        if (byField) {
            const QVariant v = q.value(1);
            nulls.push_back(v.isNull());
            texts.push_back(v.toString());
        }
    }
    if (!byField) {
        m_ids = std::move(ids);
        if (!m_order.ascending)
            std::reverse(m_ids.begin(), m_ids.end());
        return true;
    }
    // Nulls first, then the texts in the language's order, equal texts by rowid; all turned
    // round for a descending order.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& t : texts)
        keys.push_back(m_order.texts->sortKey(t));
    std::vector<size_t> place(ids.size());
    for (size_t i = 0; i < place.size(); ++i)
        place[i] = i;
    std::sort(place.begin(), place.end(), [&](size_t a, size_t b) {
        if (nulls[a] != nulls[b])
            return bool(nulls[a]);
        if (const int c = nulls[a] ? 0 : keys[a].compare(keys[b]); c != 0)
            return c < 0;
        return ids[a] < ids[b];
    });
    if (!m_order.ascending)
        std::reverse(place.begin(), place.end());
    m_ids.reserve(place.size());
    m_keys.reserve(place.size());
    for (size_t i : place) {
        m_ids.push_back(ids[i]);
        m_keys.push_back(std::move(texts[i]));
        m_nulls += nulls[i] ? 1 : 0;
    }
    return true;
}

std::optional<int> RowidTableModel::firstStartingWith(const QString& beginning) const
{
    if (m_orderColumn < 0 || !m_order.ascending || beginning.isEmpty())
        return std::nullopt;
    // The rows that start with it, case and accents ignored, follow one another from the
    // first text not before its folded form.
    const QString bound = foundation::TextOrder::folded(beginning);
    const auto first = std::lower_bound(m_keys.begin() + m_nulls, m_keys.end(), bound,
                                        [this](const QString& text, const QString& b) {
                                            return m_order.texts->compare(text, b) < 0;
                                        });
    if (first == m_keys.end() || !foundation::TextOrder::startsWith(*first, beginning))
        return std::nullopt;
    return int(first - m_keys.begin());
}

void RowidTableModel::fetchUntil(int row)
{
    for (int r = 0; r <= row && r < rowCount(); ++r)
        rowAt(r);
}

int RowidTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_ids.size()); }

int RowidTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

const RowidTableModel::Row* RowidTableModel::rowAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    const int start = row - row % kBlockRows;
    auto block = m_blocks.find(start);
    if (block == m_blocks.end())
        block = readBlock(start);
    return &block->second[size_t(row - start)];
}

RowidTableModel::Blocks::iterator RowidTableModel::readBlock(int start) const
{
    const int count = std::min(kBlockRows, rowCount() - start);
    std::vector<Row> rows(size_t(count), Row(m_columns.size() + 1));
    std::unordered_map<qint64, size_t> at;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(m_select + QStringLiteral(" WHERE rowid IN (%1)").arg(QStringList(count, QStringLiteral("?")).join(u',')));
    for (int i = 0; i < count; ++i) {
        const qint64 id = m_ids[size_t(start + i)];
        at.emplace(id, size_t(i));
        q.addBindValue(id);
    }
    // A row gone since the selection shows empty, rather than being asked for again and again.
    if (q.exec()) {
        const int fields = int(m_columns.size()) + 1;
        while (q.next()) {
            const auto it = at.find(q.value(fields - 1).toLongLong());
            if (it == at.end())
                continue;
            Row& r = rows[it->second];
            for (int i = 0; i < fields; ++i)
                r[size_t(i)] = q.value(i);
        }
    }
    // A few screens above and below those shown are kept.
    while (m_blocks.size() >= kKeptBlocks) {
        auto farthest = m_blocks.begin();
        for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
            if (std::abs(it->first - start) > std::abs(farthest->first - start))
                farthest = it;
        m_blocks.erase(farthest);
    }
    return m_blocks.emplace(start, std::move(rows)).first;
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
    Q_EMIT rowsWritten();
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
    Q_EMIT rowsWritten();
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
    Q_EMIT rowsWritten();
    return true;
}

} // namespace dalvora::history
