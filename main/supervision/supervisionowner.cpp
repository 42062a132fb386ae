/*
 * Keeps at most one board session alive and funnels the openers and closers through ensure() and
 * unload(). ensure() builds a session, loads its cells, wires its stream and starts it; unload()
 * announces the end, saves the layout, closes the stream and schedules the deletion. Windows
 * follow through the signals.
 */
#include "supervision/supervisionowner.h"

#include "supervision/supervisionpeers.h"
#include "supervision/supervisionsettings.h"

#include "common/opcodes.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

namespace dalvora::supervision {

BoardSession::BoardSession(const SupervisionServices& s, const BoardMode& mode)
    : board({s.settings, s.texts, s.tabAcd, s.subscriberList, s.events}),
      stream(s.logs),
      interaction(board, mode, s)
{
}

SupervisionOwner::SupervisionOwner(Services services, QObject* parent) : QObject(parent), m_s(services) {}

// Deletes at once, without the opcode, the save or the signals of unload(). The pointer may be
// null.
SupervisionOwner::~SupervisionOwner() { delete m_board.data(); }

StreamEndpoint SupervisionOwner::endpoint() const
{
    StreamEndpoint e;
    e.host = m_s.settings.LireGestion(foundation::sections::kConnexion, keys::kNameServeur);
    // Text that is no number, or a number outside 1 to 65535, gives 4243. Without the range test
    // 70000 would wrap to 4464 in the cast.
    const std::optional<qint32> port =
        platform::toInt32(m_s.settings.LireGestion(foundation::sections::kConnexion, keys::kPortSupBcp));
    e.port = port && *port > 0 && *port <= 65535 ? quint16(*port) : defaults::kPortSupBcp;
    e.udpAddress = QHostAddress(m_s.context.LocalIP());
    e.udpPort = m_s.udpPort;
    return e;
}

BoardSession& SupervisionOwner::ensure()
{
    if (m_board)
        return *m_board;
    auto* session = new BoardSession(m_s, m_mode);
    m_board = session;
    // The cells get their tags here, before the stream starts, because incoming lines find their
    // cells by tag.
    session->board.load(m_s.context.Flag_HideSupAgent());
    SupervisionStream& stream = session->stream;
    connect(&stream, &SupervisionStream::agentLine, &session->board, &SupVyl::GestionAff);
    connect(&stream, &SupervisionStream::queueLine, &session->board, &SupVyl::GestionAffACD);
    connect(&stream, &SupervisionStream::connected, this,
            [this] { sendLocalIp(common::opcode::OPWS_DemandeSupervision); });
    // The stream's own signal is still running: the board goes once it has returned.
    connect(
        &stream, &SupervisionStream::lost, session,
        [this, session] {
            // The session may have been unloaded while this call was queued; the test keeps a late
            // call from closing its successor.
            if (m_board == session)
                unload();
        },
        Qt::QueuedConnection);
    Q_EMIT boardCreated(*session);
    stream.start(endpoint());
    return *session;
}

void SupervisionOwner::sendLocalIp(int opcode) const
{
    if (!m_board)
        return;
    if (foundation::FrameSink* sink = m_s.socket.ObjSocket())
        sink->SendSocket(opcode, m_board->stream.localIp());
}

QString SupervisionOwner::openFromSessionStart()
{
    m_mode.InitSupVYL = true;
    BoardSession& session = ensure();
    session.board.setDisplayMode();
    Q_EMIT boardShown(session);
    return session.stream.localIp();
}

QString SupervisionOwner::openForApplication()
{
    BoardSession& session = ensure();
    session.board.setDisplayMode();
    Q_EMIT boardShown(session);
    return session.stream.localIp();
}

void SupervisionOwner::openFromAgentMenu()
{
    // The old board goes first, so that ensure() builds a new one that setDisplayMode() has not
    // touched.
    m_mode.InitSupVYL = false;
    unload();
    BoardSession& session = ensure();
    Q_EMIT boardShown(session);
    sendLocalIp(common::opcode::OPWS_DemandeSupervision);
}

void SupervisionOwner::toggleFromTray()
{
    m_mode.InitSupVYL = true;
    if (m_board) {
        unload();
        return;
    }
    BoardSession& session = ensure();
    session.board.setDisplayMode();
    Q_EMIT boardShown(session);
}

void SupervisionOwner::unload()
{
    if (!m_board)
        return;
    BoardSession* session = m_board;
    // Must precede the clearing of m_board, since sendLocalIp() sends nothing without a board.
    sendLocalIp(common::opcode::OPWS_FinSupervision);
    session->board.saveOnUnload();
    // Cleared before the signal, so a receiver that calls unload() again returns at once.
    m_board = nullptr;
    Q_EMIT boardUnloading(*session);
    session->stream.close();
    // Deferred, because the caller may still be running inside one of the session's objects.
    session->deleteLater();
}

void SupervisionOwner::evtRingForPick(const QString& answer)
{
    if (m_board)
        m_board->interaction.evtRingForPick(answer);
}

} // namespace dalvora::supervision
