#include "rowidtablemodel.h"

#include <QSqlError>
#include <QSqlQuery>

namespace dalvora::history {

RowidTableModel::RowidTableModel(QSqlDatabase db, QString table, std::vector<Colonne> colonnes, QObject* parent)
    : QSqlQueryModel(parent), m_db(std::move(db)), m_table(std::move(table)), m_colonnes(std::move(colonnes))
{
}

bool RowidTableModel::selectionner(const QString& ordre)
{
    const int avant = rowCount();
    m_ordre = ordre;
    QStringList champs;
    for (const Colonne& c : m_colonnes)
        champs << (c.genre == Genre::Aucun ? QStringLiteral("NULL") : c.champ);
    champs << QStringLiteral("rowid");
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(champs.join(QStringLiteral(", ")), m_table);
    if (!ordre.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordre;
    QSqlQuery q(m_db);
    q.setForwardOnly(false);
    if (!q.exec(sql)) {
        m_erreur = q.lastError().text().trimmed();
        clear();
        return false;
    }
    setQuery(std::move(q));
    chargerJusqua(avant - 1);
    return true;
}

void RowidTableModel::chargerJusqua(int row)
{
    while (rowCount() <= row && canFetchMore())
        fetchMore();
}

QVariant RowidTableModel::brut(int row, int column) const
{
    return QSqlQueryModel::data(index(row, column), Qt::DisplayRole);
}

qint64 RowidTableModel::rowid(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return brut(row, int(m_colonnes.size())).toLongLong();
}

QString RowidTableModel::texte(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= int(m_colonnes.size()))
        return {};
    return brut(row, column).toString();
}

int RowidTableModel::colonneDuChamp(const QString& champ) const
{
    for (size_t i = 0; i < m_colonnes.size(); ++i)
        if (m_colonnes[i].champ == champ)
            return int(i);
    return -1;
}

Qt::ItemFlags RowidTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QSqlQueryModel::flags(index);
    if (!index.isValid() || index.column() >= int(m_colonnes.size()))
        return f;
    const Colonne& c = m_colonnes[size_t(index.column())];
    if (c.modifiable && c.genre == Genre::Booleen)
        f |= Qt::ItemIsUserCheckable;
    else if (c.modifiable && c.genre != Genre::Aucun)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant RowidTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= int(m_colonnes.size()))
        return QSqlQueryModel::data(index, role);
    const Colonne& c = m_colonnes[size_t(index.column())];
    if (c.genre == Genre::Booleen) {
        // Any value but 0 is true: Jet stored true as -1.
        if (role == Qt::CheckStateRole)
            return brut(index.row(), index.column()).toLongLong() != 0 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return {};
    }
    if (c.genre == Genre::Aucun && (role == Qt::DisplayRole || role == Qt::EditRole))
        return {};
    return QSqlQueryModel::data(index, role);
}

QString RowidTableModel::nettoyerNumero(const QString& numero)
{
    QString propre;
    const QString t = numero.trimmed();
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('*') || ch == QLatin1Char(',')
            || ch == QLatin1Char('#') || (ch == QLatin1Char('+') && i == 0))
            propre += ch;
    }
    return propre == QLatin1String("+") ? QString() : propre;
}

QVariant RowidTableModel::valeurStockee(Genre genre, const QVariant& saisie)
{
    switch (genre) {
    case Genre::Booleen:
        return saisie.toInt() == Qt::Checked || (saisie.typeId() == QMetaType::Bool && saisie.toBool()) ? 1 : 0;
    case Genre::Entier: {
        bool ok = false;
        const int n = saisie.toString().trimmed().toInt(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    case Genre::Numero: {
        const QString n = nettoyerNumero(saisie.toString());
        return n.isEmpty() ? QVariant() : QVariant(n);
    }
    case Genre::Texte:
    case Genre::Aucun:
        break;
    }
    const QString t = saisie.toString();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

bool RowidTableModel::refuser(const QString& erreur)
{
    m_erreur = erreur.trimmed();
    Q_EMIT ecritureRefusee(m_erreur);
    return false;
}

bool RowidTableModel::ecrire(const QString& sql, const QVariantList& valeurs)
{
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (const QVariant& v : valeurs)
        q.addBindValue(v);
    if (!q.exec()) {
        return refuser(q.lastError().text());
    }
    return true;
}

bool RowidTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() >= int(m_colonnes.size()))
        return false;
    const Colonne& c = m_colonnes[size_t(index.column())];
    const bool coche = c.genre == Genre::Booleen && role == Qt::CheckStateRole;
    if (!c.modifiable || c.genre == Genre::Aucun || (!coche && role != Qt::EditRole))
        return false;
    const qint64 id = rowid(index.row());
    if (id == 0)
        return false;
    const QVariant stockee = valeurStockee(c.genre, value);
    if (!ecrire(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(m_table, c.champ), {stockee, id}))
        return false;
    rafraichir();
    return true;
}

qint64 RowidTableModel::ajouter(const QVariantMap& given)
{
    // A new row's check boxes are shown unticked, so they are stored as such: a column
    // without a default would otherwise stay null until its box is ticked.
    QVariantMap valeurs = given;
    for (const Colonne& c : m_colonnes)
        if (c.genre == Genre::Booleen && !valeurs.contains(c.champ))
            valeurs.insert(c.champ, false);
    QStringList champs;
    QVariantList liees;
    for (auto it = valeurs.cbegin(); it != valeurs.cend(); ++it) {
        const int col = colonneDuChamp(it.key());
        champs << it.key();
        liees << (col < 0 ? it.value() : valeurStockee(m_colonnes[size_t(col)].genre, it.value()));
    }
    const QString sql = champs.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_table)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(m_table, champs.join(QStringLiteral(", ")),
                   QStringList(champs.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (const QVariant& v : liees)
        q.addBindValue(v);
    if (!q.exec()) {
        refuser(q.lastError().text());
        return 0;
    }
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    rafraichir();
    return id;
}

bool RowidTableModel::supprimerLignes(const QList<int>& rows)
{
    QList<qint64> ids;
    for (int r : rows)
        if (const qint64 id = rowid(r))
            ids << id;
    return supprimer(ids);
}

bool RowidTableModel::supprimer(const QList<qint64>& rowids)
{
    if (rowids.isEmpty())
        return true;
    if (!m_db.transaction()) {
        return refuser(m_db.lastError().text());
    }
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_table));
    for (qint64 id : rowids) {
        q.addBindValue(id);
        if (!q.exec()) {
            const QString erreur = q.lastError().text();
            q.finish();
            m_db.rollback();
            return refuser(erreur);
        }
    }
    q.finish();
    if (!m_db.commit()) {
        const QString erreur = m_db.lastError().text();
        m_db.rollback();
        return refuser(erreur);
    }
    rafraichir();
    return true;
}

} // namespace dalvora::history
