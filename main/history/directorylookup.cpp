#include "directorylookup.h"

#include "agentdb.h"
#include "speeddialstore.h"
#include "subscribers.h"
#include "common/phonenumbers.h"
#include "foundation/logs.h"

#include <QSqlError>
#include <QSqlQuery>

namespace dalvora::history {

namespace {

// Equality only, on indexed columns (plain "=" terms keep every one on its index); NOCASE
// because the directory's own sort ignores case.
const QString kQuery = QStringLiteral(
    "SELECT Societe, Nom, Prenom FROM Annuaire WHERE Tel1 = ? OR Tel1 = ? OR Tel2 = ? OR Tel2 = ? "
    "OR Tel3 = ? OR Tel3 = ? ORDER BY Societe COLLATE NOCASE LIMIT 1");

} // namespace

DirectoryLookup::DirectoryLookup(AgentDb& db, const SpeedDialStore& speedDials, const ListeAbonnes& subscriberList,
                                 const foundation::Logs& logs)
    : m_db(db), m_speedDials(speedDials), m_subscribers(subscriberList), m_logs(logs)
{
}

QString DirectoryLookup::RechercheRépertoire(const QString& numberValue) const
{
    // One state of the settings and logs for the whole lookup: the kernel is asked once, not
    // at each of the twenty speed-dial reads of a miss.
    const platform::ChangeWatch::Hold held = m_logs.holdChanges();
    // Its trace lines reach the file together, in one write, when the lookup returns.
    const platform::AppendFile::Batch lines = m_logs.batchTrace();
    const QString path = m_db.databasePath(13);
    m_logs.TraceInfo(QStringLiteral(" RechercheRépertoire : ") + numberValue);
    AgentDbSession session(m_db, path, AgentDbSession::ReadsOnly{});
    if (session.missing())
        return {};
    if (!session.isOpen()) {
        m_logs.TraceInfo(QStringLiteral(" Erreur RechercheRépertoire : KO  ") + kQuery + QStringLiteral("\r\n")
                         + session.errorText());
        return {};
    }
    const QString displayForm = common::FormaterAffichageTel(numberValue);
    bool found = false;
    QString nameText;
    {
        QSqlQuery& q = session.query(kQuery);
        for (int i = 0; i < 3; ++i) {
            q.addBindValue(numberValue);
            q.addBindValue(displayForm);
        }
        if (!q.exec()) {
            m_logs.TraceInfo(QStringLiteral(" Erreur RechercheRépertoire : KO  ") + kQuery + QStringLiteral("\r\n")
                             + q.lastError().text().trimmed());
            return {};
        }
        if (q.next()) {
            found = true;
            nameText = q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString() + QStringLiteral("  ")
                  + q.value(2).toString();
        }
    }
    if (found) {
        m_logs.TraceInfo(QStringLiteral(" RechercheRépertoire : OK ") + numberValue + nameText);
        return nameText;
    }
    m_logs.TraceInfo(QStringLiteral(" RechercheRépertoire : KO  Requete ") + kQuery);
    return m_speedDials.labelOfNumber(numberValue);
}

QString LibelleAbonne(const ListeAbonnes& subscriberList, const QString& numberValue)
{
    for (qsizetype k = 0; k < subscriberList.NbAbonnes(); ++k) {
        const Subscriber a = subscriberList.subscriberAt(k);
        if (a.Numero == numberValue)
            return a.Field1 + QLatin1Char(' ') + a.Field2;
    }
    return {};
}

QString DirectoryLookup::LibelleAbonne(const QString& numberValue) const { return history::LibelleAbonne(m_subscribers, numberValue); }

} // namespace dalvora::history
