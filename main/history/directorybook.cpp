#include "directorybook.h"

#include "agentdb.h"
#include "historykeys.h"
#include "foundation/logs.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace dalvora::history {

namespace {

using Genre = RowidTableModel::Genre;

const std::vector<RowidTableModel::Colonne>& colonnesAnnuaire()
{
    static const std::vector<RowidTableModel::Colonne> c = {
        {QStringLiteral("Societe"), Genre::Texte},
        {QStringLiteral("Nom"), Genre::Texte},
        {QStringLiteral("Prenom"), Genre::Texte},
        {QString(), Genre::Aucun, false},
        {QStringLiteral("Tel1"), Genre::Numero},
        {QString(), Genre::Aucun, false},
        {QStringLiteral("Tel2"), Genre::Numero},
        {QString(), Genre::Aucun, false},
        {QStringLiteral("Tel3"), Genre::Numero},
    };
    return c;
}

// The last character the engine orders: every text that starts with p sorts before p and it.
const QString kApresTout = QString::fromUcs4(U"\U0010FFFF", 1);

} // namespace

DirectoryBook::DirectoryBook(AgentDb& db, foundation::Settings& settings, const foundation::Logs& logs,
                             foundation::Dialler& dialler, QObject* parent)
    : QObject(parent), m_db(db), m_settings(settings), m_logs(logs), m_dialler(dialler)
{
}

DirectoryBook::~DirectoryBook() { fermer(); }

bool DirectoryBook::ouvrir()
{
    fermer();
    if (const QString path = m_db.CheminBase(7); path.isEmpty() || !QFileInfo::exists(path))
        m_db.InitBaseDonnees();
    m_connexion = AgentDbWindowConnection::open(m_db, 8, m_logs, QStringLiteral("FormAnnuaireVYL"));
    if (!m_connexion)
        return false;
    m_model = std::make_unique<RowidTableModel>(m_connexion->database(), QStringLiteral("Annuaire"),
                                                colonnesAnnuaire());
    connect(m_model.get(), &RowidTableModel::ecritureRefusee, this, [this](const QString& e) {
        m_logs.LogErreur(QStringLiteral("FormAnnuaireVYL"), e);
        Q_EMIT ecritureRefusee(e);
    });
    m_colonneTri = kSociete;
    cliquerEntete(kSociete);
    return true;
}

void DirectoryBook::fermer()
{
    m_model.reset();
    m_connexion.reset();
}

QString DirectoryBook::ordre() const
{
    const QString sens = m_croissant ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    return colonnesAnnuaire()[size_t(m_colonneTri)].champ + QStringLiteral(" COLLATE NOCASE") + sens
           + QStringLiteral(", rowid") + sens;
}

void DirectoryBook::trier(int colonne, bool croissant)
{
    if (!m_model)
        return;
    m_colonneTri = colonne;
    m_croissant = croissant;
    if (!m_model->selectionner(ordre()))
        m_logs.LogErreur(QStringLiteral("FormAnnuaireVYL"), m_model->erreur());
    Q_EMIT lignesChangees();
}

void DirectoryBook::cliquerEntete(int colonne)
{
    if (colonne < 0 || colonne >= kColonnes || colonnesAnnuaire()[size_t(colonne)].genre == Genre::Aucun)
        return;
    trier(colonne, !m_croissant);
}

std::optional<int> DirectoryBook::chercher(int colonne, const QString& texte)
{
    if (!m_model || colonne < 0 || colonne >= kColonnes || colonnesAnnuaire()[size_t(colonne)].genre == Genre::Aucun)
        return std::nullopt;
    trier(colonne, true);
    QString s = texte;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    const QString champ = colonnesAnnuaire()[size_t(colonne)].champ;
    QSqlQuery q(m_model->database());
    q.setForwardOnly(true);
    for (qsizetype k = texte.size(); k >= 1; --k) {
        const QString p = s.left(k);
        if (p.isEmpty())
            continue;
        q.prepare(QStringLiteral("SELECT %1, rowid FROM Annuaire WHERE %1 COLLATE NOCASE >= ? AND %1 COLLATE NOCASE < ? "
                                 "ORDER BY %1 COLLATE NOCASE, rowid LIMIT 1")
                      .arg(champ));
        q.addBindValue(p);
        q.addBindValue(p + kApresTout);
        if (!q.exec() || !q.next())
            continue;
        const QString valeur = q.value(0).toString();
        const qint64 id = q.value(1).toLongLong();
        q.finish();
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM Annuaire WHERE %1 IS NULL OR %1 COLLATE NOCASE < ? "
                                 "OR (%1 COLLATE NOCASE = ? AND rowid < ?)")
                      .arg(champ));
        q.addBindValue(valeur);
        q.addBindValue(valeur);
        q.addBindValue(id);
        if (!q.exec() || !q.next())
            return std::nullopt;
        const int row = q.value(0).toInt();
        q.finish();
        m_model->chargerJusqua(row);
        if (m_model->rowid(row) != id)
            return std::nullopt;
        return row;
    }
    return std::nullopt;
}

int DirectoryBook::colonneNumero(int colonneBouton)
{
    switch (colonneBouton) {
    case kBouton1:
        return kTel1;
    case kBouton2:
        return kTel2;
    case kBouton3:
        return kTel3;
    default:
        return -1;
    }
}

bool DirectoryBook::composerNumero(const QString& numero)
{
    const QString n = RowidTableModel::nettoyerNumero(numero);
    if (n.isEmpty())
        return false;
    m_dialler.ComposerNumero(n);
    return true;
}

bool DirectoryBook::composer(int row, int colonne)
{
    if (!m_model || (colonne != kTel1 && colonne != kTel2 && colonne != kTel3))
        return false;
    return composerNumero(m_model->texte(row, colonne));
}

QStringList DirectoryBook::numeros(int row) const
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return {};
    return {m_model->texte(row, kTel1).trimmed(), m_model->texte(row, kTel2).trimmed(),
            m_model->texte(row, kTel3).trimmed()};
}

bool DirectoryBook::ajouterContact(const Contact& c)
{
    if (!m_model)
        return false;
    if (c.Societe.trimmed().isEmpty() && c.Nom.trimmed().isEmpty() && c.Prenom.trimmed().isEmpty())
        return false;
    const qint64 id = m_model->ajouter({{QStringLiteral("Societe"), c.Societe},
                                        {QStringLiteral("Nom"), c.Nom},
                                        {QStringLiteral("Prenom"), c.Prenom},
                                        {QStringLiteral("Tel1"), c.Tel1},
                                        {QStringLiteral("Tel2"), c.Tel2},
                                        {QStringLiteral("Tel3"), c.Tel3}});
    Q_EMIT lignesChangees();
    return id != 0;
}

bool DirectoryBook::supprimerLignes(const QList<int>& rows)
{
    if (!m_model)
        return false;
    const bool ok = m_model->supprimerLignes(rows);
    Q_EMIT lignesChangees();
    return ok;
}

bool DirectoryBook::creationFicheAuto() const
{
    return m_settings.LireParam(keys::kSectionRepertoire, keys::kCreateFicheAuto) == keys::kOui;
}

void DirectoryBook::setCreationFicheAuto(bool oui)
{
    m_settings.EcrireParam(keys::kSectionRepertoire, keys::kCreateFicheAuto, oui ? keys::kOui : keys::kNon);
}

void DirectoryBook::setAjoutNumeroFinCommunication(bool oui)
{
    m_settings.EcrireParam(foundation::sections::kVyl, keys::kAddAutoAnnuaire, oui ? keys::kOui : keys::kNon);
}

QRect DirectoryBook::positionEnregistree() const
{
    const auto lire = [this](const QString& key) {
        return int(platform::valInteger(m_settings.LireParam(keys::kSectionRepertoire, key)));
    };
    const int left = std::max(0, lire(keys::kLeft));
    const int top = std::max(0, lire(keys::kTop));
    return QRect(left, top, std::max(0, lire(keys::kWidth)), std::max(0, lire(keys::kHeight)));
}

void DirectoryBook::enregistrerPosition(const QRect& t)
{
    m_settings.EcrireParam(keys::kSectionRepertoire, keys::kLeft, QString::number(t.left()));
    m_settings.EcrireParam(keys::kSectionRepertoire, keys::kTop, QString::number(t.top()));
    m_settings.EcrireParam(keys::kSectionRepertoire, keys::kWidth, QString::number(t.width()));
    m_settings.EcrireParam(keys::kSectionRepertoire, keys::kHeight, QString::number(t.height()));
}

} // namespace dalvora::history
