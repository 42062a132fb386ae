#pragma once
// An editable grid over the rows of one table of the agent database. The tables have no key,
// so each row is known by SQLite's rowid: an edit is one bound UPDATE of that row, never a
// statement that names the row by its values (which would change every duplicate of it).
// The grid counts its rows at once and reads only blocks of rows around those shown, each
// block by its place after or before a block already read, so a large table opens and
// scrolls without reading the rows above the ones shown; no read stays open in between.
#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <map>
#include <vector>

namespace dalvora::history {

// The rows' order: by a field, case ignored as the engine's NOCASE collation ignores it,
// then by rowid in the same direction; by rowid alone without a field.
struct RowOrder {
    QString fieldText;
    bool ascending = true;
};

class RowidTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Category {
        None,   // a column of no field (a button column)
        Texte,
        Numero,  // a telephone number: stored in its cleaned form
        Boolean, // a tick box
        Integer,
    };
    struct TableColumn {
        QString fieldText; // empty for Genre::Aucun
        Category category = Category::Texte;
        bool modifiable = true;
    };

    RowidTableModel(QSqlDatabase db, QString table, std::vector<TableColumn> columns, QObject* parent = nullptr);

    // Selects every row again, in that order; false with error() when it failed.
    bool selectEntries(const RowOrder& order = {});
    bool refresh() { return selectEntries(m_order); }

    // The rowid of a row of the grid, 0 when there is none.
    qint64 rowid(int row) const;
    // The text of a cell, empty when null.
    QString content(int row, int column) const;
    int columnOfField(const QString& fieldText) const;
    const std::vector<TableColumn>& columns() const { return m_columns; }
    QSqlDatabase& database() { return m_db; }
    // Reads the rows up to row at once (a small table read whole).
    void fetchUntil(int row);
    // The row of that rowid, whose order field holds key, stands at row of the order: the
    // rows from there on are read after it, none of those above.
    void seek(int row, qint64 rowid, const QVariant& key);

    // INSERT of one row with those fields (check boxes not given unticked, the others their
    // defaults); its rowid, 0 when it failed.
    qint64 addEntry(const QVariantMap& values);
    // DELETE of those rows in one transaction; false (nothing deleted) when it failed.
    bool deleteRowids(const QList<qint64>& rowids);
    // The same for rows of the grid.
    bool deleteRows(const QList<int>& rows);
    // Why the last write or selection failed.
    const QString& error() const { return m_error; }

    // What an edit of a column stores: the cleaned number, null for an empty text.
    static QVariant storedValue(Category category, const QVariant& input);
    // A number as the directory dials and stores it: its digits and any "*", "," and "#",
    // in their order, and a leading "+", which dialling turns into the international prefix.
    static QString cleanNumber(const QString& numberValue);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

Q_SIGNALS:
    // A write of the grid failed: the table keeps its rows as they were.
    void writeRefused(const QString& error);

private:
    // The fields of a row, then its rowid.
    using Row = std::vector<QVariant>;
    using Blocks = std::map<int, std::vector<Row>>;

    bool write(const QString& sql, const QVariantList& values);
    // Keeps the engine's error and tells the window; false.
    bool reject(const QString& error);
    // The row read, nullptr when there is none; reads its block when it is not held.
    const Row* rowAt(int row) const;
    void readBlockAt(int row) const;
    // Up to limit rows that follow the row (key, id) in the order, or precede it when not
    // forward; all from the first when there is no such row. Gaps are filled with empty rows.
    std::vector<Row> readAfter(const Row* from, bool forward, int limit) const;
    std::vector<Row> readOffset(int offset, int limit) const;
    std::vector<Row> readRows(const QString& where, const QVariantList& values, bool forward, int limit,
                              int offset) const;
    void keep(int start, std::vector<Row> rows, int expected, int near) const;
    QVariant raw(int row, int column) const;

    QSqlDatabase m_db;
    QString m_table;
    std::vector<TableColumn> m_columns;
    QString m_select;
    RowOrder m_order;
    int m_orderColumn = -1;
    int m_rowCount = 0;
    QString m_error;
    std::map<int, QVariant> m_headers;
    mutable Blocks m_blocks;
};

} // namespace dalvora::history
