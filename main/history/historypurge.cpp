/*
 * Deletes rows of the call history that are older than a limit, or all of them. purgeRows settles
 * the day count first, so a refused text returns before the database is opened, then checks that
 * the file exists and runs one DELETE. An engine error is logged and returned as DeletionFailed.
 */
#include "historypurge.h"

#include "agentdb.h"
#include "agentschema.h"
#include "foundation/logs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <optional>

namespace dalvora::history {

HistoryPurge::HistoryPurge(AgentDb& db, const foundation::Logs& logs) : m_db(db), m_logs(logs) {}

std::optional<int> HistoryPurge::daysFromText(const QString& content)
{
    const QString t = content.trimmed();
    bool ok = false;
    double n = QLocale().toDouble(t, &ok);
    if (!ok)
        n = QLocale::c().toDouble(t, &ok);
    // A negative number would put the limit in the future and delete today's rows too.
    if (!ok || !std::isfinite(n) || n < 0 || n > 1e6)
        return std::nullopt;
    // The cap of 1e6 above keeps this cast within int; 2.9 gives 2.
    return int(std::floor(n));
}

HistoryPurge::Resultat HistoryPurge::purgeRows(Choice choice, const QString& dayCount, const QDate& today) const
{
    std::optional<int> days = 0;
    if (choice == Choice::SinceDays) {
        days = daysFromText(dayCount);
        if (!days)
            return Resultat::InvalidDays;
    }
    const QString path = m_db.databasePath(18);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return Resultat::DatabaseUnavailable;
    // One statement: the engine deletes all of its rows or none.
    AgentDbSession session(m_db, path);
    if (!session.isOpen())
        return Resultat::DatabaseUnavailable;
    QSqlQuery q(session.database());
    if (choice == Choice::All) {
        q.prepare(QStringLiteral("DELETE FROM Historique"));
    } else {
        q.prepare(QStringLiteral("DELETE FROM Historique WHERE DateHisto < ?"));
        // With 7 days and today 15 March, the limit is 8 March at 00:00, so that day's rows stay.
        // Choice::Today uses 0 days.
        q.addBindValue(QDateTime(today.addDays(-*days), QTime(0, 0)).toString(schema::kDateFormat));
    }
    if (!q.exec()) {
        m_logs.LogErreur(QStringLiteral("FormDelHistorique"), q.lastError().text().trimmed());
        return Resultat::DeletionFailed;
    }
    return Resultat::Done;
}

} // namespace dalvora::history
