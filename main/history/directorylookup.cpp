#include "directorylookup.h"

#include "agentdb.h"
#include "speeddialstore.h"
#include "subscribers.h"
#include "common/phonenumbers.h"
#include "foundation/logs.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace dalvora::history {

namespace {

// Equality only, on indexed columns (plain "=" terms keep every one on its index); NOCASE
// because the directory's own sort ignores case.
const QString kRequete = QStringLiteral(
    "SELECT Societe, Nom, Prenom FROM Annuaire WHERE Tel1 = ? OR Tel1 = ? OR Tel2 = ? OR Tel2 = ? "
    "OR Tel3 = ? OR Tel3 = ? ORDER BY Societe COLLATE NOCASE LIMIT 1");

} // namespace

DirectoryLookup::DirectoryLookup(AgentDb& db, const SpeedDialStore& speedDials, const ListeAbonnes& abonnes,
                                 const foundation::Logs& logs)
    : m_db(db), m_speedDials(speedDials), m_abonnes(abonnes), m_logs(logs)
{
}

QString DirectoryLookup::RechercheRépertoire(const QString& numero) const
{
    // Its trace lines reach the file together, in one write, when the lookup returns.
    const platform::AppendFile::Batch lines = m_logs.batchTrace();
    const QString path = m_db.CheminBase(13);
    m_logs.TraceInfo(QStringLiteral(" RechercheRépertoire : ") + numero);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};

    AgentDbSession session(m_db, path);
    if (!session.isOpen()) {
        m_logs.TraceInfo(QStringLiteral(" Erreur RechercheRépertoire : KO  ") + kRequete + QStringLiteral("\r\n")
                         + session.errorText());
        return {};
    }
    const QString affichage = common::FormaterAffichageTel(numero);
    bool trouve = false;
    QString nom;
    {
        QSqlQuery& q = session.query(kRequete);
        for (int i = 0; i < 3; ++i) {
            q.addBindValue(numero);
            q.addBindValue(affichage);
        }
        if (!q.exec()) {
            m_logs.TraceInfo(QStringLiteral(" Erreur RechercheRépertoire : KO  ") + kRequete + QStringLiteral("\r\n")
                             + q.lastError().text().trimmed());
            return {};
        }
        if (q.next()) {
            trouve = true;
            nom = q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString() + QStringLiteral("  ")
                  + q.value(2).toString();
        }
    }
    if (trouve) {
        m_logs.TraceInfo(QStringLiteral(" RechercheRépertoire : OK ") + numero + nom);
        return nom;
    }
    m_logs.TraceInfo(QStringLiteral(" RechercheRépertoire : KO  Requete ") + kRequete);
    return m_speedDials.LibelleDuNumero(numero);
}

QString LibelleAbonne(const ListeAbonnes& abonnes, const QString& numero)
{
    for (qsizetype k = 0; k < abonnes.NbAbonnes(); ++k) {
        const Abonne a = abonnes.abonne(k);
        if (a.Numero == numero)
            return a.Champ1 + QLatin1Char(' ') + a.Champ2;
    }
    return {};
}

QString DirectoryLookup::LibelleAbonne(const QString& numero) const { return history::LibelleAbonne(m_abonnes, numero); }

} // namespace dalvora::history
