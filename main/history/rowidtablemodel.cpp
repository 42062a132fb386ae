/*
 * Shows one SQL table as an editable grid by holding the order of its rows in m_placed and their
 * values in blocks read on demand. selectEntries fills m_placed; data then goes through raw and
 * rowAt to readBlock, which fetches values by rowid. Edits, insertions and deletions change the
 * table first and, on success, patch m_placed and m_kept. That patching is required: the version
 * test does not see this connection's own writes, so an unpatched order would be taken as current.
 * m_blocks is keyed by row position and is emptied whenever positions shift.
 */
#include "rowidtablemodel.h"

#include <QSqlError>
#include <QSqlQuery>

#include "foundation/textorder.h"

#include <QCollatorSortKey>
#include <QSet>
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
    // A column without a field is read as NULL, so that a value's position in the result equals
    // its column number, with the rowid after the last one. Columns A, none and B give SELECT A,
    // NULL, B, rowid.
    QStringList fieldList;
    for (const TableColumn& c : m_columns)
        fieldList << (c.category == Category::None ? QStringLiteral("NULL") : c.fieldText);
    fieldList << QStringLiteral("rowid");
    m_select = QStringLiteral("SELECT %1 FROM %2").arg(fieldList.join(QStringLiteral(", ")), m_table);
}

bool RowidTableModel::selectEntries(const RowOrder& order)
{
    // The version is taken before the rows are read. A commit from elsewhere that lands between
    // the two leaves an older number in m_version, so the next selection reads again instead of
    // keeping the order.
    const std::optional<qint64> version = dataVersion();
    // A missing version counts as a change. The locale is compared as well as the pointer, because
    // the same TextOrder object may have come to sort in another language.
    const bool unchanged = m_selected && version && version == m_version && order.texts == m_order.texts
                           && (!order.texts || order.texts->locale() == m_locale);
    if (unchanged && order.fieldText == m_order.fieldText) {
        // The rows shown are read again when next asked for.
        m_blocks.clear();
        if (order.ascending != m_order.ascending)
            turnRound();
        return true;
    }
    // Kept orders are stale once the table or the language has changed. Otherwise the current one
    // is put aside now, while m_order still names its field and direction; a plain rowid order is
    // not kept.
    if (!unchanged)
        m_kept.clear();
    else if (m_orderColumn >= 0)
        keepOrder();
    beginResetModel();
    m_blocks.clear();
    m_placed.clear();
    m_selected = false;
    m_order = order;
    m_orderColumn = order.fieldText.isEmpty() ? -1 : columnOfField(order.fieldText);
    bool ok = false;
    if (!order.fieldText.isEmpty() && m_orderColumn < 0)
        m_error = QStringLiteral("no such column: ") + order.fieldText;
    else if (!order.fieldText.isEmpty() && !order.texts)
        m_error = QStringLiteral("no order for the texts of ") + order.fieldText;
    else if (const auto kept = m_kept.find(order.fieldText); kept != m_kept.end()) {
        m_placed = std::move(kept->second);
        m_kept.erase(kept);
        if (!order.ascending)
            std::reverse(m_placed.begin(), m_placed.end());
        ok = m_selected = true;
    } else {
        m_version = version;
        m_locale = order.texts ? order.texts->locale() : QLocale();
        ok = m_selected = readOrder();
    }
    endResetModel();
    return ok;
}

std::optional<qint64> RowidTableModel::dataVersion() const
{
    // It moves when another connection commits to the file, never for this one's own writes.
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA data_version")) || !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

void RowidTableModel::keepOrder()
{
    // Kept orders are stored ascending whatever the grid showed: placeAgain and placeNew search
    // them with before(), and selectEntries reverses them for a descending request.
    if (!m_order.ascending)
        std::reverse(m_placed.begin(), m_placed.end());
    m_kept[m_order.fieldText] = std::move(m_placed);
    m_placed.clear();
}

bool RowidTableModel::readOrder()
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    const bool byField = m_orderColumn >= 0;
    if (!q.exec(byField ? QStringLiteral("SELECT rowid, %1 FROM %2").arg(m_order.fieldText, m_table)
                        : QStringLiteral("SELECT rowid FROM %1").arg(m_table))) {
        m_error = q.lastError().text().trimmed();
        return false;
    }
    std::vector<Placed> read;
    while (q.next())
        read.push_back(byField ? Placed{q.value(0).toLongLong(), q.value(1).toString(), q.value(1).isNull()}
                               : Placed{q.value(0).toLongLong(), {}, false});
    if (!byField) {
        std::sort(read.begin(), read.end(), [this](const Placed& a, const Placed& b) { return precedes(a, b); });
        m_placed = std::move(read);
        return true;
    }
    // The texts are sorted once by their collation keys, far quicker than comparing them.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(read.size());
    for (const Placed& p : read)
        keys.push_back(m_order.texts->sortKey(p.text));
    // Positions are sorted instead of the rows, so that read[i] and keys[i] keep belonging
    // together.
    std::vector<size_t> place(read.size());
    for (size_t i = 0; i < place.size(); ++i)
        place[i] = i;
    // This must give the same order as before(), by which later edits search the list with
    // std::lower_bound; a difference would put rows in wrong places. A null with rowid 9 and two
    // equal texts with rowids 4 and 2 come out as 9, 2, 4.
    std::sort(place.begin(), place.end(), [&](size_t a, size_t b) {
        if (read[a].null != read[b].null)
            return read[a].null;
        if (const int c = read[a].null ? 0 : keys[a].compare(keys[b]); c != 0)
            return c < 0;
        return read[a].id < read[b].id;
    });
    // Rowids differ, so there are no ties and the plain reverse, 4, 2, 9 in that example, is the
    // order precedes() gives when descending.
    if (!m_order.ascending)
        std::reverse(place.begin(), place.end());
    m_placed.reserve(place.size());
    for (size_t i : place)
        m_placed.push_back(std::move(read[i]));
    return true;
}

bool RowidTableModel::before(const Placed& a, const Placed& b) const
{
    // Nulls first, then the texts in the language's order, equal texts by rowid.
    if (a.null != b.null)
        return a.null;
    if (const int c = a.null || !m_order.texts ? 0 : m_order.texts->compare(a.text, b.text); c != 0)
        return c < 0;
    return a.id < b.id;
}

bool RowidTableModel::precedes(const Placed& a, const Placed& b) const
{
    return m_order.ascending ? before(a, b) : before(b, a);
}

void RowidTableModel::turnRound()
{
    // A layout change, unlike a model reset, lets the view keep its selection and current cell
    // through the persistent indexes.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::reverse(m_placed.begin(), m_placed.end());
    m_order.ascending = !m_order.ascending;
    m_blocks.clear();
    const int last = rowCount() - 1;
    // Listed only after layoutAboutToBeChanged, since receivers may create persistent indexes in
    // answer to it. They still hold the old rows: of 10 rows, row 2 becomes 9 - 2 = 7.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from)
        to << index(last - i.row(), i.column());
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QVariantList RowidTableModel::storedFields(qint64 id, const QStringList& fields) const
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(fields.join(QStringLiteral(", ")), m_table));
    q.addBindValue(id);
    QVariantList values;
    if (q.exec() && q.next())
        for (int i = 0; i < fields.size(); ++i)
            values << q.value(i);
    return values;
}

void RowidTableModel::placeAgain(const QString& field, qint64 id, const QVariant& value)
{
    const Placed p{id, value.toString(), value.isNull()};
    if (const auto kept = m_kept.find(field); kept != m_kept.end()) {
        std::vector<Placed>& rows = kept->second;
        // The entry is found by rowid because its text there is still the old one. It is removed
        // before the search for the new place, and the list stays sorted without it.
        if (const auto it = std::find_if(rows.begin(), rows.end(), [id](const Placed& r) { return r.id == id; });
            it != rows.end())
            rows.erase(it);
        rows.insert(std::lower_bound(rows.begin(), rows.end(), p,
                                     [this](const Placed& a, const Placed& b) { return before(a, b); }),
                    p);
    }
    // m_placed holds only the texts of the order field, so an edit of another field moves nothing
    // in the grid.
    if (field != m_order.fieldText)
        return;
    const int row = rowOf(id);
    // Its place among the rows as they stand, its old self included; the view's current cell
    // and selection follow the contact there.
    const int at = int(std::lower_bound(m_placed.begin(), m_placed.end(), p,
                                        [this](const Placed& a, const Placed& b) { return precedes(a, b); })
                       - m_placed.begin());
    // at counts the rows as they stand before the move, which is what beginMoveRows expects; at ==
    // row or row + 1 means the same place, which it refuses. Row 2 with at = 5 ends at 4 once its
    // old entry is erased, while row 5 with at = 2 ends at 2.
    const bool moves = at != row && at != row + 1;
    if (moves)
        beginMoveRows({}, row, row, {}, at);
    // Done even when the row stays put, to renew the text that later searches compare.
    m_placed.erase(m_placed.begin() + row);
    m_placed.insert(m_placed.begin() + (at > row ? at - 1 : at), p);
    // What the view read meanwhile is held at the rows' old places.
    m_blocks.clear();
    if (moves)
        endMoveRows();
}

// The values are read back from the table rather than taken from addEntry, since defaults and
// column types can make them differ from what was given.
void RowidTableModel::placeNew(qint64 id)
{
    // The fields follow m_kept's order with the grid's own order field last; the loop below counts
    // i in the same order to pair them with their values.
    QStringList fields;
    for (const auto& [field, rows] : m_kept)
        fields << field;
    if (m_orderColumn >= 0)
        fields << m_order.fieldText;
    const QVariantList values = fields.isEmpty() ? QVariantList() : storedFields(id, fields);
    const auto placedBy = [&](int i) {
        return i < values.size() ? Placed{id, values[i].toString(), values[i].isNull()} : Placed{id, {}, true};
    };
    int i = 0;
    for (auto& [field, rows] : m_kept) {
        const Placed p = placedBy(i++);
        rows.insert(std::lower_bound(rows.begin(), rows.end(), p,
                                     [this](const Placed& a, const Placed& b) { return before(a, b); }),
                    p);
    }
    // Not null in a rowid order, like the entries readOrder makes; a null would sort ahead of them
    // when ascending.
    const Placed p = m_orderColumn >= 0 ? placedBy(i) : Placed{id, {}, false};
    const int at = int(std::lower_bound(m_placed.begin(), m_placed.end(), p,
                                        [this](const Placed& a, const Placed& b) { return precedes(a, b); })
                       - m_placed.begin());
    beginInsertRows({}, at, at);
    m_placed.insert(m_placed.begin() + at, p);
    m_blocks.clear();
    endInsertRows();
}

void RowidTableModel::removePlaced(const QList<qint64>& rowids)
{
    const QSet<qint64> gone(rowids.begin(), rowids.end());
    const auto isGone = [&gone](const Placed& p) { return gone.contains(p.id); };
    for (auto& [field, rows] : m_kept)
        rows.erase(std::remove_if(rows.begin(), rows.end(), isGone), rows.end());
    // Going from the end keeps the numbers of the rows still to be checked. With rows 2, 3 and 5
    // gone, row 5 is removed first, then 2 and 3 together, and the search goes on at row 1.
    for (int r = rowCount() - 1; r >= 0; --r) {
        if (!isGone(m_placed[size_t(r)]))
            continue;
        // Runs of neighbouring rows go in one removal.
        int first = r;
        while (first > 0 && isGone(m_placed[size_t(first - 1)]))
            --first;
        beginRemoveRows({}, first, r);
        m_placed.erase(m_placed.begin() + first, m_placed.begin() + r + 1);
        m_blocks.clear();
        endRemoveRows();
        r = first;
    }
}

int RowidTableModel::rowOf(qint64 id) const
{
    const auto it = std::find_if(m_placed.begin(), m_placed.end(), [id](const Placed& p) { return p.id == id; });
    return it == m_placed.end() ? -1 : int(it - m_placed.begin());
}

std::optional<int> RowidTableModel::firstStartingWith(const QString& beginning) const
{
    if (m_orderColumn < 0 || !m_order.ascending || beginning.isEmpty())
        return std::nullopt;
    // The rows that start with it, case and accents ignored, follow one another from the
    // first text not before its folded form.
    const QString bound = foundation::TextOrder::folded(beginning);
    // Nulls come first in this order and have no text to match, so the search starts after them.
    const auto texts = std::partition_point(m_placed.begin(), m_placed.end(), [](const Placed& p) { return p.null; });
    const auto first = std::lower_bound(texts, m_placed.end(), bound, [this](const Placed& p, const QString& b) {
        return m_order.texts->compare(p.text, b) < 0;
    });
    if (first == m_placed.end() || !foundation::TextOrder::startsWith(first->text, beginning))
        return std::nullopt;
    return int(first - m_placed.begin());
}

void RowidTableModel::fetchUntil(int row)
{
    for (int r = 0; r <= row && r < rowCount(); ++r)
        rowAt(r);
}

int RowidTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_placed.size()); }

int RowidTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

// The pointer lasts only until m_blocks is emptied or the block is dropped, so a caller must copy
// what it needs at once, as raw does.
const RowidTableModel::Row* RowidTableModel::rowAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    // Row 300 is in the block starting at 300 - 44 = 256, at position 44.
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
    // IN returns the rows in an order of SQLite's choosing, so each one is put back in its place
    // through its rowid.
    std::unordered_map<qint64, size_t> at;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(m_select + QStringLiteral(" WHERE rowid IN (%1)").arg(QStringList(count, QStringLiteral("?")).join(u',')));
    for (int i = 0; i < count; ++i) {
        const qint64 id = m_placed[size_t(start + i)].id;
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
        // The distance is measured from the block about to be added. With blocks 0 to 3840 held
        // and 4096 wanted, block 0 goes; 15 remain and the new one makes 16.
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

// A row held empty because it is gone from the table gives 0 as well, so setData and deleteRows
// pass over it.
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
    // A tick box is toggled through Qt::CheckStateRole and needs no editor, hence one flag or the
    // other. The rowid column has already returned with the base flags, so it stays read-only.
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
    // The same caption again changes nothing, and the columns are not fitted again for it.
    if (const auto it = m_headers.find(section); it != m_headers.end() && it->second == value)
        return true;
    m_headers[section] = value;
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

QString RowidTableModel::cleanNumber(const QString& numberValue)
{
    QString cleaned;
    // Trimming first lets a "+" after leading spaces count as the first character. "+1 (23)
    // 45-6,7#" becomes "+123456,7#", and "12+3" becomes "123".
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
        // A ticked cell arrives as Qt::Checked, which is 2, but a bool true converts to 1, the
        // value of Qt::PartiallyChecked; the type test lets it count as ticked.
        return input.toInt() == Qt::Checked || (input.typeId() == QMetaType::Bool && input.toBool()) ? 1 : 0;
    case Category::Integer: {
        bool ok = false;
        // Text that is no whole number, or is outside the range of int, becomes null without an
        // error: " 12 " gives 12, "12a" gives null.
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
    // Needed here because placeAgain returns without emptying the blocks when the field is not the
    // order's.
    m_blocks.clear();
    placeAgain(c.fieldText, id, stored);
    // The edit may have moved the row, so its number is looked up again instead of taken from
    // index.
    const int row = rowOf(id);
    Q_EMIT dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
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
        // A field the grid has no column for is bound as given; the others are converted as an
        // edit would be, so an empty text becomes null.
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
    // Read before finish(), after which the query no longer gives it. For SQLite it is the new
    // row's rowid, by which placeNew finds the row.
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    placeNew(id);
    return id;
}

bool RowidTableModel::deleteRows(const QList<int>& rows)
{
    // All rowids are collected before anything is deleted, because each removal shifts the row
    // numbers.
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
    // A rowid that is not in the table deletes nothing and is no error, so a repeated one does no
    // harm.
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
        // A failed COMMIT can leave the transaction open in SQLite; rolling back ends it, so that
        // a later one can begin.
        m_db.rollback();
        return reject(error);
    }
    // Rows leave the grid only now, after the commit, so a failure above leaves m_placed and
    // m_kept as they were.
    removePlaced(rowids);
    return true;
}

} // namespace dalvora::history
