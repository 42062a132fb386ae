#include "filterengine.h"

#include "agentdb.h"
#include "subscribers.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimerEvent>
#include <limits>

namespace dalvora::history {

namespace {

const QString kPlace = QStringLiteral("TestFiltrageAppel Err :");
// The engine's number and text for a rule field read while it holds no value.
const QString kErrNull = QStringLiteral("94");
const QString kErrNullText = QStringLiteral("Utilisation incorrecte de Null");
// Numbers up to this length are first looked up over all their prefixes at once.
constexpr qsizetype kPrefixesPerQuery = 32;

// A Tempo of 0, empty, unreadable or outside the 16-bit field means the default delay.
qint32 readTempo(const QVariant& v)
{
    bool ok = false;
    const qint64 t = v.toLongLong(&ok);
    if (!ok || t <= 0 || t > std::numeric_limits<qint16>::max())
        return FilterEngine::kDefaultTempo;
    return qint32(t);
}

} // namespace

FilterEngine::FilterEngine(AgentDb& db, const foundation::Settings& settings, const foundation::Logs& logs,
                           foundation::ServerSender& sender, const CallTable& callList,
                           const ListeAbonnes& subscriberList, const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_db(db), m_settings(settings), m_logs(logs), m_sender(sender), m_callList(callList),
      m_subscribers(subscriberList), m_durations(durations)
{
}

void FilterEngine::redirect(qint32 refCom, const QString& device, const QString& destination)
{
    common::FieldString payload;
    payload.add(u"09").add(refCom).add(device).add(destination);
    m_sender.EnvoyerServeur(common::opcode::CDE_CSTA, payload.text());
}

void FilterEngine::TestFiltrageAppel(const CurrentCall& callInfo, bool PosteLibre)
{
    const QString station = m_settings.LireParam(foundation::sections::kTelephone, foundation::keys::kTel).trimmed();
    const QString externalForwarding =
        m_settings.LireParam(foundation::sections::kVyl, foundation::keys::kRenvoiVYLExt).trimmed();
    const QString internalForwarding =
        m_settings.LireParam(foundation::sections::kVyl, foundation::keys::kRenvoiVYLInt).trimmed();
    // Internal numbers are as long as the agent's own; a call without a number is external.
    const bool internal = !callInfo.Numero.isEmpty() && callInfo.Numero.size() == station.size();
    if (!externalForwarding.isEmpty() && !internal) {
        redirect(callInfo.RefCom, callInfo.DeviceCom, externalForwarding);
        return;
    }
    if (!internalForwarding.isEmpty() && internal) {
        redirect(callInfo.RefCom, callInfo.DeviceCom, internalForwarding);
        return;
    }
    filterByRules(callInfo, PosteLibre);
}

void FilterEngine::filterByRules(const CurrentCall& callInfo, bool posteLibre)
{
    const QString numberValue = callInfo.Numero.isEmpty() ? QStringLiteral("*") : callInfo.Numero;
    const QString path = m_db.databasePath(12);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // One transaction: every rule and exception is read from the same state of the file.
    AgentDbSession session(m_db, path, true);
    if (!session.isOpen()) {
        if (!session.failureReported())
            m_logs.LogErreur(kPlace + session.errorNumber(), session.errorText());
        return;
    }
    const auto fail = [&](const QSqlQuery& q) {
        m_logs.LogErreur(kPlace + q.lastError().nativeErrorCode(), q.lastError().text().trimmed());
    };

    QString destination;
    QVariant immediate;
    QVariant tempo;
    {
        const QString excluded = posteLibre ? kPosteOccupe : kPosteLibre;
        const qsizetype length = numberValue.size();
        // Most calls meet no rule: one look over all the prefixes spares a query per digit.
        if (length <= kPrefixesPerQuery) {
            QStringList placeholders(length, QStringLiteral("?"));
            QSqlQuery& one = session.query(QStringLiteral("SELECT 1 FROM Redirection WHERE Typevia <> ? AND "
                                                          "Telephone IN (%1) LIMIT 1")
                                               .arg(placeholders.join(QLatin1Char(','))));
            one.addBindValue(excluded);
            for (qsizetype i = 1; i <= length; ++i)
                one.addBindValue(numberValue.left(i));
            if (!one.exec()) {
                fail(one);
                return;
            }
            const bool ruleFound = one.next();
            one.finish();
            if (!ruleFound)
                return;
        }
        // Longest prefix first; a null Typevia never differs from the excluded word.
        QSqlQuery& q = session.query(QStringLiteral("SELECT DISTINCT Telephone, Destination, Typevia, Commentaire, "
                                                    "Immediat, Tempo, Numero FROM Redirection "
                                                    "WHERE Telephone = ? AND Typevia <> ?"));
        qsizetype matchedRule = 0;
        QVariant ruleNumber;
        for (qsizetype i = 1; i <= length && matchedRule == 0; ++i) {
            q.addBindValue(numberValue.left(length - i + 1));
            q.addBindValue(excluded);
            if (!q.exec()) {
                fail(q);
                return;
            }
            if (q.next()) {
                matchedRule = i;
                immediate = q.value(4);
                tempo = q.value(5);
                ruleNumber = q.value(6);
            }
            q.finish();
        }
        if (matchedRule == 0)
            return;

        // An exception protects the caller when it is at least as long as the rule's prefix.
        QSqlQuery& e = session.query(QStringLiteral("SELECT 1 FROM Exceptions WHERE Telephone = ? LIMIT 1"));
        for (qsizetype j = 1; j <= matchedRule; ++j) {
            e.addBindValue(numberValue.left(length - j + 1));
            if (!e.exec()) {
                fail(e);
                return;
            }
            const bool exception = e.next();
            e.finish();
            if (exception)
                return;
        }
        if (ruleNumber.isNull()) {
            m_logs.LogErreur(kPlace + kErrNull, kErrNullText);
            return;
        }
        destination = ruleNumber.toString();
    }
    if (destination.isEmpty())
        return;
    for (qsizetype k = 0; k < m_subscribers.NbAbonnes(); ++k) {
        const Subscriber a = m_subscribers.subscriberAt(k);
        if (a.Numero == destination) {
            destination = a.ReachNumber;
            break;
        }
    }
    // A rule whose box was never ticked may hold no value in an older file: it is a delayed
    // rule, as its unticked box shows, not one that silently never applies.
    if (immediate.toLongLong() != 0)
        redirect(callInfo.RefCom, callInfo.DeviceCom, destination);
    else
        ArmerTempoRedirection(callInfo.RefCom, destination, readTempo(tempo));
}

qsizetype FilterEngine::pendingTempoRedirections() const
{
    return std::count_if(m_tempoRedirections.begin(), m_tempoRedirections.end(), [](const TempoRedirection& e) { return e.IdTimer != 0; });
}

void FilterEngine::freeEntry(TempoRedirection& entry)
{
    killTimer(entry.IdTimer);
    entry.IdTimer = 0;
    entry.RefCom = 0;
    entry.Destination.clear();
}

void FilterEngine::ArmerTempoRedirection(qint32 RefCom, const QString& Destination, qint32 Tempo)
{
    cancelTempoRedirection(RefCom);
    if (m_tempoRedirections.empty())
        m_tempoRedirections.resize(kInitialSize);
    auto idleSlot = std::find_if(m_tempoRedirections.begin(), m_tempoRedirections.end(), [](const TempoRedirection& e) { return e.IdTimer == 0; });
    if (idleSlot == m_tempoRedirections.end()) {
        m_tempoRedirections.emplace_back();
        idleSlot = std::prev(m_tempoRedirections.end());
    }
    const qint64 secs = Tempo > 0 ? Tempo : kDefaultTempo;
    const qint64 ms = std::min<qint64>(secs * m_durations.redirectionSecond, std::numeric_limits<int>::max());
    const int id = startTimer(int(ms));
    if (id == 0)
        return;
    idleSlot->IdTimer = id;
    idleSlot->RefCom = RefCom;
    idleSlot->Destination = Destination;
}

void FilterEngine::timerEvent(QTimerEvent* event)
{
    TempoRedirectionProc(event->timerId());
}

void FilterEngine::TempoRedirectionProc(int idEvent)
{
    const auto entry =
        std::find_if(m_tempoRedirections.begin(), m_tempoRedirections.end(), [idEvent](const TempoRedirection& e) { return e.IdTimer == idEvent; });
    if (entry == m_tempoRedirections.end())
        return;
    const qint32 refCom = entry->RefCom;
    const QString destination = entry->Destination;
    freeEntry(*entry);
    // Only a call that still rings or waits is deflected: an answered call stays with the agent.
    const std::optional<CurrentCall> callInfo = m_callList.ChercherComParRefCom(refCom);
    if (callInfo && (callInfo->Etat == 4 || callInfo->Etat == 5))
        redirect(callInfo->RefCom, callInfo->DeviceCom, destination);
}

void FilterEngine::ArreterTemposRedirection()
{
    for (TempoRedirection& e : m_tempoRedirections) {
        if (e.IdTimer != 0)
            freeEntry(e);
    }
}

void FilterEngine::cancelTempoRedirection(qint32 RefCom)
{
    for (TempoRedirection& e : m_tempoRedirections) {
        if (e.IdTimer != 0 && e.RefCom == RefCom)
            freeEntry(e);
    }
}

} // namespace dalvora::history
