/*
 * Brings the program up and takes it down again. load() first claims the single instance, so a
 * second copy leaves before it has touched a port. It then starts the listeners, loads the texts
 * and the connection window, and opens the simulated lines last. Listener errors are logged,
 * through note() and checkpoint() or directly, and do not stop the start. closeRequest() mixes
 * calls to the close peers with signals and ends with programEnd().
 */
#include "mainwindow.h"

#include "durations.h"
#include "handoffpoll.h"
#include "locallisteners.h"
#include "logs.h"
#include "mainwindowpeers.h"
#include "settings.h"
#include "singleinstance.h"
#include "texts.h"
#include "common/dialhandoff.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <QThread>
#include <limits>

namespace dalvora::foundation {

namespace {
const QString kDefaultPortTcp = QStringLiteral("2505");
} // namespace

Dalvora::Dalvora(Settings& settings, Logs& logs, Texts& texts, const Durations& durations,
                 Parts parts, Peers peers, Ports ports, QObject* parent)
    : QObject(parent), m_settings(settings), m_logs(logs), m_texts(texts), m_durations(durations),
      m_parts(parts), m_peers(peers), m_ports(ports)
{
}

QString Dalvora::handOffFile(const QString& windowsFolder)
{
    return windowsFolder + QLatin1Char('/') + QLatin1String(handoff::kFileName);
}

void Dalvora::note(const QString& error)
{
    if (error.isEmpty())
        return;
    if (!m_pendingError.isEmpty())
        m_pendingError += QStringLiteral(" - ");
    m_pendingError += error;
}

// Logs what note() has gathered as one line, then empties it so that no error is logged twice. Two
// failed listeners give "first - second".
void Dalvora::checkpoint(const QString& place)
{
    if (!m_pendingError.isEmpty())
        m_logs.LogErreur(place, m_pendingError);
    m_pendingError.clear();
}

bool Dalvora::load()
{
    if (!m_parts.instance.acquire())
        return false;
    note(m_parts.listeners.listenApplicationSend(m_ports.applicationSend));
    note(m_parts.listeners.listenApplicationReceive(m_ports.applicationReceive));
    m_peers.calls.InitTableCom();
    checkpoint(QStringLiteral("Dalvora Load 0"));
    m_texts.loadAtStart();
    checkpoint(QStringLiteral("Dalvora Load 1"));
    m_peers.connectWindow.loadConnectFRM();
    checkpoint(QStringLiteral("Dalvora Load 2"));
    m_parts.handOff.start(m_durations.handOffPoll);
    readSimulatedLineSettings();
    // The settings are read just above because m_portTcp is the fallback here. A port set in
    // m_ports wins, even 0, since value_or tests for presence and not for value.
    const QString listenError = m_parts.listeners.listenSimulatedLines(m_ports.simulatedLine.value_or(m_portTcp));
    if (!listenError.isEmpty())
        m_logs.LogErreur(QStringLiteral("Dalvora Load WinsockFictif"), listenError);
    return true;
}

void Dalvora::readSimulatedLineSettings()
{
    const qint64 nbTcp = platform::valInteger(m_settings.LireGestion(sections::kFictif, keys::kNbTcp));
    // Zero, negative numbers and values beyond int all become 5, so the cast cannot overflow.
    m_nbTcp = nbTcp > 0 && nbTcp <= std::numeric_limits<int>::max() ? int(nbTcp) : 5;
    const QString portText = m_settings.LireGestion(sections::kFictif, keys::kPortTcp).trimmed();
    const qint64 port = platform::valInteger(portText);
    // Zero writes the default back to the station file. A number out of range, such as 70000 or
    // -1, is logged and replaced by 2505 in memory only; the stored text stays.
    if (port == 0) {
        m_settings.EcrireGestion(sections::kFictif, keys::kPortTcp, kDefaultPortTcp);
        m_portTcp = 2505;
    } else if (port > 0 && port <= 65535) {
        m_portTcp = quint16(port);
    } else {
        m_logs.LogErreur(QStringLiteral("Dalvora Load WinsockFictif"),
                         QStringLiteral("PortTCP hors limites : ") + portText);
        m_portTcp = 2505;
    }
}

void Dalvora::closeRequest()
{
    // A request that comes once the end is on its way, a second SIGTERM, adds nothing to it.
    if (platform::ProgramEnd::asked())
        return;
    // A connection due within the close would begin once the end is asked.
    m_peers.close.stopConnecting();
    Q_EMIT hourglass();
    Q_EMIT unloadQualification();
    // Has to precede closeConnectionWindow(): the link close looks at this mark to leave out the
    // lost-link notice.
    m_peers.close.markDisconnectionRequested();
    m_peers.close.EnvoyerEvtVYLQuit();
    m_peers.close.closeConnectionWindow();
    Q_EMIT unloadOutlookFolder();
    // A plain wait, as the close has always had: no event runs any more.
    QThread::msleep(ulong(m_durations.quitPause));
    Q_EMIT unloadChatWindows();
    Q_EMIT unloadCallByName();
    Q_EMIT programEnd();
}

} // namespace dalvora::foundation
