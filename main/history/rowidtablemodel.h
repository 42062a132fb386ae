#pragma once
// An editable grid over the rows of one table of the agent database. The tables have no key,
// so each row is known by SQLite's rowid: an edit is one bound UPDATE of that row, never a
// statement that names the row by its values (which would change every duplicate of it).
// The selection reads the rowids in the grid's order at once (with the order field's texts,
// sorted in the language's order); the grid then reads only the blocks of rows shown, each by
// its rowids, so a large table scrolls without reading the rows above the ones shown; no read
// stays open in between. The order is kept while the table is unchanged: a selection in the
// same order reads nothing, an order by a field read before is taken up again, the model's own
// writes move, add or remove just their rows, and only a change made through another
// connection reads the rows again.
#include <QAbstractTableModel>
#include <QLocale>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <map>
#include <optional>
#include <vector>

namespace dalvora::foundation { class TextOrder; }

namespace dalvora::history {

// The rows' order: by a field, its texts in the order of texts, nulls first, then by rowid in
// the same direction; by rowid alone without a field.
struct RowOrder {
    QString fieldText;
    bool ascending = true;
    const foundation::TextOrder* texts = nullptr; // needed with a field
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

    // The rows in that order; false with error() when it failed. The rows are read again only
    // when another connection changed the table since they were.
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
    // In an ascending order by a field: the first row whose field starts with beginning, case
    // and accents ignored; nullopt when none does or the order is another.
    std::optional<int> firstStartingWith(const QString& beginning) const;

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
    // A row's place in the order: its rowid and, in an order by a field, the field's text.
    struct Placed {
        qint64 id = 0;
        QString text;
        bool null = false;
    };

    bool write(const QString& sql, const QVariantList& values);
    // Keeps the engine's error and tells the window; false.
    bool reject(const QString& error);
    std::optional<qint64> dataVersion() const;
    // The rowids in the order, with the order field's texts.
    bool readOrder();
    // Keeps the current order by a field for when it is asked again.
    void keepOrder();
    // a comes before b in the ascending order; in the current order.
    bool before(const Placed& a, const Placed& b) const;
    bool precedes(const Placed& a, const Placed& b) const;
    int rowOf(qint64 id) const;
    void turnRound();
    // The model's own writes: a row's new value of a field, a new row, rows gone.
    void placeAgain(const QString& field, qint64 id, const QVariant& value);
    void placeNew(qint64 id);
    void removePlaced(const QList<qint64>& rowids);
    QVariantList storedFields(qint64 id, const QStringList& fields) const;
    // The row read, nullptr when there is none; reads its block when it is not held.
    const Row* rowAt(int row) const;
    Blocks::iterator readBlock(int start) const;
    QVariant raw(int row, int column) const;

    QSqlDatabase m_db;
    QString m_table;
    std::vector<TableColumn> m_columns;
    QString m_select;
    RowOrder m_order;
    int m_orderColumn = -1;
    bool m_selected = false;
    // The file's version and the language the order was read in.
    std::optional<qint64> m_version;
    QLocale m_locale;
    std::vector<Placed> m_placed;
    // The orders by the other fields read since, ascending, while the file is unchanged.
    std::map<QString, std::vector<Placed>> m_kept;
    QString m_error;
    std::map<int, QVariant> m_headers;
    mutable Blocks m_blocks;
};

} // namespace dalvora::history
