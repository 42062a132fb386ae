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
    enum class Genre {
        Aucun,   // a column of no field (a button column)
        Texte,
        Numero,  // a telephone number: stored in its cleaned form
        Booleen, // a tick box
        Entier,
    };
    struct Colonne {
        QString champ; // empty for Genre::Aucun
        Genre genre = Genre::Texte;
        bool modifiable = true;
    };

    RowidTableModel(QSqlDatabase db, QString table, std::vector<Colonne> colonnes, QObject* parent = nullptr);

    // Selects every row again, in that order (a clause of the code's own, without ORDER BY),
    // then fetches as many rows as the view had; false with lastError() when it failed.
    bool selectionner(const QString& ordre = {});
    bool rafraichir() { return selectionner(m_ordre); }

    // The rowid of a row of the grid, 0 when there is none.
    qint64 rowid(int row) const;
    // The text of a cell, empty when null.
    QString texte(int row, int column) const;
    int colonneDuChamp(const QString& champ) const;
    const std::vector<Colonne>& colonnes() const { return m_colonnes; }
    QSqlDatabase& database() { return m_db; }
    // Fetches rows until the grid holds row, or none is left.
    void chargerJusqua(int row);

    // INSERT of one row with those fields (check boxes not given unticked, the others their
    // defaults); its rowid, 0 when it failed.
    qint64 ajouter(const QVariantMap& valeurs);
    // DELETE of those rows in one transaction; false (nothing deleted) when it failed.
    bool supprimer(const QList<qint64>& rowids);
    // The same for rows of the grid.
    bool supprimerLignes(const QList<int>& rows);
    // Why the last write or selection failed.
    const QString& erreur() const { return m_erreur; }

    // What an edit of a column stores: the cleaned number, null for an empty text.
    static QVariant valeurStockee(Genre genre, const QVariant& saisie);
    // A number as the directory dials and stores it: its digits and any "*", "," and "#",
    // in their order, and a leading "+", which dialling turns into the international prefix.
    static QString nettoyerNumero(const QString& numero);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // A write of the grid failed: the table keeps its rows as they were.
    void ecritureRefusee(const QString& erreur);

private:
    bool ecrire(const QString& sql, const QVariantList& valeurs);
    // Keeps the engine's error and tells the window; false.
    bool refuser(const QString& erreur);
    QVariant brut(int row, int column) const;

    QSqlDatabase m_db;
    QString m_table;
    std::vector<Colonne> m_colonnes;
    QString m_ordre;
    QString m_erreur;
};

} // namespace dalvora::history
