#include "rowidtablemodel.h"

#include <QSqlError>
#include <QSqlQuery>

namespace dalvora::history {

RowidTableModel::RowidTableModel(QSqlDatabase db, QString table, std::vector<TableColumn> columns, QObject* parent)
    : QSqlQueryModel(parent), m_db(std::move(db)), m_table(std::move(table)), m_columns(std::move(columns))
{
}

bool RowidTableModel::selectEntries(const QString& order)
{
    const int before = rowCount();
    m_order = order;
    QStringList fieldList;
    for (const TableColumn& c : m_columns)
        fieldList << (c.category == Category::None ? QStringLiteral("NULL") : c.fieldText);
    fieldList << QStringLiteral("rowid");
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(fieldList.join(QStringLiteral(", ")), m_table);
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    QSqlQuery q(m_db);
    q.setForwardOnly(false);
    if (!q.exec(sql)) {
        m_error = q.lastError().text().trimmed();
        clear();
        return false;
    }
    setQuery(std::move(q));
    fetchUntil(before - 1);
    return true;
}

void RowidTableModel::fetchUntil(int row)
{
    while (rowCount() <= row && canFetchMore())
        fetchMore();
}

QVariant RowidTableModel::raw(int row, int column) const
{
    return QSqlQueryModel::data(index(row, column), Qt::DisplayRole);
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
    Qt::ItemFlags f = QSqlQueryModel::flags(index);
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
    if (!index.isValid() || index.column() >= int(m_columns.size()))
        return QSqlQueryModel::data(index, role);
    const TableColumn& c = m_columns[size_t(index.column())];
    if (c.category == Category::Boolean) {
        // Any value but 0 is true: Jet stored true as -1.
        if (role == Qt::CheckStateRole)
            return raw(index.row(), index.column()).toLongLong() != 0 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return {};
    }
    if (c.category == Category::None && (role == Qt::DisplayRole || role == Qt::EditRole))
        return {};
    return QSqlQueryModel::data(index, role);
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
