#pragma once
// An editable grid over the rows of one table of the agent database. The tables have no key,
// so each row is known by SQLite's rowid: an edit is one bound UPDATE of that row, never a
// statement that names the row by its values (which would change every duplicate of it).
// Rows come in lazily, as the view scrolls, so a large table opens at once.
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace dalvora::history {

class RowidTableModel : public QSqlQueryModel {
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

    // Selects every row again, in that order (a clause of the code's own, without ORDER BY),
    // then fetches as many rows as the view had; false with lastError() when it failed.
    bool selectEntries(const QString& order = {});
    bool refresh() { return selectEntries(m_order); }

    // The rowid of a row of the grid, 0 when there is none.
    qint64 rowid(int row) const;
    // The text of a cell, empty when null.
    QString content(int row, int column) const;
    int columnOfField(const QString& fieldText) const;
    const std::vector<TableColumn>& columns() const { return m_columns; }
    QSqlDatabase& database() { return m_db; }
    // Fetches rows until the grid holds row, or none is left.
    void fetchUntil(int row);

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

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // A write of the grid failed: the table keeps its rows as they were.
    void writeRefused(const QString& error);

private:
    bool write(const QString& sql, const QVariantList& values);
    // Keeps the engine's error and tells the window; false.
    bool reject(const QString& error);
    QVariant raw(int row, int column) const;

    QSqlDatabase m_db;
    QString m_table;
    std::vector<TableColumn> m_columns;
    QString m_order;
    QString m_error;
};

} // namespace dalvora::history
