#include "frmwinsock.h"
#include "foundation/waits.h"

#include "ctilink.h"
#include "linkflags.h"
#include "linklog.h"
#include "linkservices.h"
#include "linksettings.h"
#include "messagetrace.h"
#include "common/opcodes.h"
#include "winsockcls.h"
#include "winsockerror.h"

#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "foundation/textids.h"
#include "foundation/userquestions.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"

#include <QAbstractEventDispatcher>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace dalvora::link {
namespace {

constexpr int CT_AgentIndisponible = 0;
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

FrmWinsock::FrmWinsock(CtiLink& link, WinsockCls& owner)
    : QObject(&owner), m_link(link), m_owner(owner), m_socket(this), m_decoder(this)
{
    const foundation::Durations& d = m_link.durations();
    m_timerSynchroSocket.setInterval(d.keepAlivePeriod);
    m_timerEchecSynchro.setSingleShot(true);
    m_timerEchecSynchro.setInterval(d.keepAliveWatch);
    m_timerReconnexion.setSingleShot(true);
    m_reconnectDelay = d.reconnectFirst;
    m_socket.setCloseFlushTimeout(d.linkCloseFlush);
    connect(&m_timerSynchroSocket, &QTimer::timeout, this, &FrmWinsock::keepAliveTick);
    connect(&m_timerEchecSynchro, &QTimer::timeout, this, &FrmWinsock::watchExpired);
    connect(&m_timerReconnexion, &QTimer::timeout, this, &FrmWinsock::reconnectNow);
    connect(&m_socket, &TcpLink::connected, this, &FrmWinsock::onConnected);
    connect(&m_socket, &TcpLink::dataArrived, this, &FrmWinsock::onData);
    connect(&m_socket, &TcpLink::closedByPeer, this, &FrmWinsock::onPeerClosed);
    connect(&m_socket, &TcpLink::failed, this, &FrmWinsock::onFailed);
    // A handler that waits (a modal box, a pause) writes out the lines held so far first. A
    // dispatch already posted keeps the loop from waiting: the read's lines wait for it.
    if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance(thread()))
        connect(events, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!m_dispatchPosted)
                m_readLines.reset();
        });
}

FrmWinsock::~FrmWinsock() = default;

QString FrmWinsock::versionText()
{
    return QStringLiteral("%1.%2").arg(DALVORA_VERSION_MAJOR).arg(DALVORA_VERSION_MINOR);
}

void FrmWinsock::setEtatSock(const QString& text)
{
    m_etatSock = text;
    emit etatSockChanged(text);
}

void FrmWinsock::setEtatConnection(int state)
{
    if (m_etatConnection == state)
        return;
    m_etatConnection = state;
    emit etatConnectionChanged(state);
}

void FrmWinsock::setDebugVisible(bool visible)
{
    m_debugVisible = visible;
    emit debugVisibleChanged(visible);
}

void FrmWinsock::load()
{
    m_timerSynchroSocket.start();
    const foundation::Settings& settings = m_link.settings();
    m_host = settings.LireGestion(foundation::sections::kConnexion, foundation::keys::kNameServeur);
    const QString portText = settings.LireGestion(foundation::sections::kConnexion, foundation::keys::kNumSocket);
    const qint64 port = portText.isEmpty() ? keys::kDefaultPort : platform::valInteger(portText);
    if (port < 1 || port > 65535) {
        m_link.log().LogErreur(QStringLiteral(" FrmWinsock : Load "),
                               QStringLiteral("port invalide : ") + portText);
        setEtatSock(QStringLiteral("Déconnection"));
        // The log-in waits while the state is 0: a load that cannot connect must say so.
        setEtatConnection(1);
        return;
    }
    m_port = quint16(port);
    setEtatConnection(0);
    m_link.log().TraceInfo(QStringLiteral("Form_Load : Winsock.Connect "));
    m_socket.connectToHost(m_host, m_port);
}

void FrmWinsock::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_readLines.reset();
    m_socket.close();
    m_link.flags().connectionDown();
    m_timerSynchroSocket.stop();
    m_timerEchecSynchro.stop();
    m_timerReconnexion.stop();
    m_queue.clear();
    m_socket.setReadingPaused(false);
    QPointer<FrmWinsock> alive(this);
    platform::pumpEvents(waits::kLinkUnloadPause, 0);
    if (alive)
        platform::pumpEvents(waits::kLinkUnloadPause, m_link.durations().unloadPause);
    if (!alive)
        return;
    m_link.closeObserver().unloadLinkWindows();
    if (!alive)
        return;
    emit unloaded();
    m_owner.windowUnloaded(this);
}

bool FrmWinsock::write(const QByteArray& bytes) { return m_socket.write(bytes); }

bool FrmWinsock::EnvoyerData(int opcode, const QString& strData)
{
    const QByteArray payload = platform::toCp1252(strData);
    EncodeRefusal refusal = EncodeRefusal::None;
    const std::optional<QByteArray> frame = FrameEncoder::encode(opcode, payload, &refusal);
    if (!frame) {
        m_link.log().LogErreur(QStringLiteral(" FrmWinsock : EnvoyerData "),
                               refusal == EncodeRefusal::OpcodeOutOfRange
                                   ? QStringLiteral("opcode hors limites : %1").arg(opcode)
                                   : QStringLiteral("opcode %1 : message trop long : %2 octets")
                                         .arg(opcode).arg(payload.size()));
        return false;
    }
    if (!write(*frame)) {
        m_link.trace().traceLost(opcode, strData);
        return false;
    }
    m_link.trace().TraceMsgOPWS(MessageTrace::kSend, opcode, strData);
    return true;
}

bool FrmWinsock::SendFrames(const QString& frames)
{
    if (!write(platform::toCp1252(frames))) {
        m_link.trace().traceLost(common::opcode::OPWS_ComputerName, frames);
        return false;
    }
    m_link.trace().TraceMsgOPWS(MessageTrace::kSend, common::opcode::OPWS_ComputerName, frames);
    return true;
}

void FrmWinsock::decoderNotice(const QString& text) { m_link.log().TraceInfo(text); }

void FrmWinsock::frameBeginning(int opcode, QByteArrayView payload)
{
    m_link.trace().traceBeginning(opcode, platform::fromCp1252(payload.first(std::min<qsizetype>(payload.size(), 50))));
}

void FrmWinsock::onConnected() { enqueue(LinkQueue::Kind::Connected); }

void FrmWinsock::onData(const QByteArray& chunk)
{
    const platform::ChangeWatch::Hold logsHeld = m_link.log().holdChanges();
    // Any arrival answers the keep-alive.
    m_timerEchecSynchro.stop();
    // The lines of the read, its frames' and then its handlers', reach the trace log in
    // one write (see runQueued).
    if (!m_readLines)
        m_readLines.emplace(m_link.log().batchTrace());
    std::vector<CtiFrameView> frames = m_queue.spareFrames();
    const bool sound = m_decoder.feed(chunk, frames);
    if (m_link.log().tracing()) {
        MessageTrace& trace = m_link.trace();
        for (const CtiFrameView& frame : frames)
            trace.traceReceived(frame.opcode, frame.payload);
    }
    m_queue.pushFrames(std::move(frames), chunk);
    // Handlers that lag stop the reading: the server is slowed by TCP, not the queue grown.
    if (m_queue.size() >= kMaxQueuedFrames || m_queue.chars() >= kMaxQueuedChars)
        m_socket.setReadingPaused(true);
    if (!sound) {
        // A header that is not ten digits leaves no way to find the next frame.
        m_link.log().LogErreur(QStringLiteral(" FrmWinsock : DataArrival "),
                               QStringLiteral("en-tête de trame invalide : ")
                                   + QString::fromLatin1(m_decoder.badHeader().toHex(' ')));
        m_socket.close();
        m_link.flags().connectionDown();
        m_decoder.reset();
        m_queue.push(LinkQueue::Kind::ProtocolError);
    }
    if (m_queue.empty())
        m_readLines.reset();
    postDispatch();
}

// The connection is over once its socket is: a handler that holds it sees so at once, before
// the close's turn in the stream.
void FrmWinsock::onPeerClosed()
{
    m_link.flags().connectionDown();
    m_decoder.reset();
    enqueue(LinkQueue::Kind::PeerClosed);
}

void FrmWinsock::onFailed(int number, const QString& description)
{
    m_link.flags().connectionDown();
    m_decoder.reset();
    enqueue(LinkQueue::Kind::Error, number, description);
}

LinkQueue::Event FrmWinsock::takeQueued()
{
    LinkQueue::Event event = m_queue.take();
    if (m_socket.readingPaused() && m_queue.size() <= kMaxQueuedFrames / 2 && m_queue.chars() <= kMaxQueuedChars / 2)
        m_socket.setReadingPaused(false);
    return event;
}

void FrmWinsock::enqueue(LinkQueue::Kind kind, int number, const QString& text)
{
    m_queue.push(kind, number, text);
    postDispatch();
}

void FrmWinsock::postDispatch()
{
    if (m_dispatchPosted || m_queue.empty())
        return;
    m_dispatchPosted = true;
    QMetaObject::invokeMethod(this, &FrmWinsock::runQueued, Qt::QueuedConnection);
}

// Socket events reach their handlers here, in stream order and outside the socket's own
// signal, one at a time (link.h). A handler that waits with events running finds the next
// event posted: that turn, run inside the wait, hands nothing on and the handler's own loop
// goes on once it returns. A handler that waits for the server or the agent lets the stream
// go on inside the wait. After a slice the rest waits for its posted turn: what the handlers
// posted meanwhile (window updates and exposures) runs first, so that a backlog of thousands
// of frames does not pile up as many events waiting in memory, and the windows and timers
// keep working under load.
void FrmWinsock::runQueued()
{
    m_dispatchPosted = false;
    if (m_handling > 0 && platform::NestedWaits::depth() > m_handlerWaits
        && !platform::NestedWaits::innermostLetsArrivalsIn())
        return;
    QPointer<FrmWinsock> alive(this);
    const qint64 sliceEnd = platform::coarseMonotonicMs() + kDispatchSliceMs;
    // The frames' texts, one after the other in the same room; a dispatch nested in a
    // handler finds no spare and has its own.
    QString text = std::exchange(m_spareText, QString());
    while (!m_queue.empty() && !m_unloaded) {
        const LinkQueue::Event event = takeQueued();
        postDispatch();
        const int outerWaits = std::exchange(m_handlerWaits, platform::NestedWaits::depth());
        ++m_handling;
        handle(event, text);
        if (!alive)
            return;
        --m_handling;
        m_handlerWaits = outerWaits;
        if (platform::coarseMonotonicMs() >= sliceEnd)
            break;
    }
    if (text.capacity() <= kSpareTextRoom)
        m_spareText = std::move(text);
    // A turn taken inside the handler's wait may have used the posted one.
    postDispatch();
    // A slice's lines are written when it ends: a backlog holds no more than one slice's.
    m_readLines.reset();
}

void FrmWinsock::handle(const LinkQueue::Event& event, QString& text)
{
    // One event of the link sees one state of the logs (the decoder holds the settings for
    // its events; other handlers put settings files in place by copying).
    const platform::ChangeWatch::Hold logsHeld = m_link.log().holdChanges();
    switch (event.kind) {
    case LinkQueue::Kind::Connected:
        connectPrologue();
        break;
    case LinkQueue::Kind::Frame:
        // The payload is made text before anything can touch the queue again.
        platform::fromCp1252(event.payload, text);
        dispatchFrame(event.number, text);
        break;
    case LinkQueue::Kind::PeerClosed:
    case LinkQueue::Kind::ProtocolError:
        closeSequence();
        break;
    case LinkQueue::Kind::Error:
        socketError(event.number, event.text);
        break;
    }
}

void FrmWinsock::dispatchFrame(int opcode, const QString& data)
{
    FrameDispatcherFactory* factory = m_link.dispatcherFactory();
    if (!factory) {
        m_link.log().LogErreur(QStringLiteral(" FrmWinsock : reception "),
                               QStringLiteral("pas de répartiteur : trame %1 ignorée").arg(opcode));
        return;
    }
    try {
        std::unique_ptr<FrameDispatcher> dispatcher = factory->createDispatcher(m_link);
        if (dispatcher)
            dispatcher->reception(opcode, data);
    } catch (const std::exception& e) {
        m_link.log().LogErreur(QStringLiteral(" FrmWinsock : reception "), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        m_link.log().LogErreur(QStringLiteral(" FrmWinsock : reception "), QStringLiteral("erreur inconnue"));
    }
}

void FrmWinsock::connectPrologue()
{
    m_link.flags().connectionUp();
    setEtatSock(QStringLiteral("Connection sur ") + m_host);
    m_reconnexion = false;
    m_timerEchecSynchro.stop();
    m_nbEchecSynchro = 0;
    m_reconnectDelay = m_link.durations().reconnectFirst;
    emit m_link.socketConnected(*this);
}

void FrmWinsock::keepAliveTick()
{
    if (!m_socket.isConnected())
        return;
    EnvoyerData(common::opcode::OPWS_SYNCHRO_VYL, versionText());
    if (!m_timerEchecSynchro.isActive())
        m_timerEchecSynchro.start(m_link.durations().keepAliveWatch);
}

void FrmWinsock::watchExpired()
{
    LinkLog& log = m_link.log();
    log.LogErreur(QStringLiteral(" TimerEchecSynchro_Timer"), QStringLiteral(" Pas de Synchro"));
    m_timerEchecSynchro.stop();
    ++m_nbEchecSynchro;
    if (m_nbEchecSynchro < 2) {
        EnvoyerData(common::opcode::OPWS_SYNCHRO_VYL, versionText());
        m_timerEchecSynchro.start(m_link.durations().keepAliveWatch);
        return;
    }
    const QString count = QString::number(m_nbEchecSynchro);
    log.LogErreur(QStringLiteral("VYL : Timer Echec Synchro "), QStringLiteral(" NbEchecSynchro%: ") + count);
    LinkFlags& flags = m_link.flags();
    flags.endSessions();
    // A close made here raises no close event: the window and its state stay.
    m_socket.close();
    flags.connectionDown();
    m_decoder.reset();
    QPointer<FrmWinsock> alive(this);
    platform::pumpEvents(waits::kWatchClosePause, 0);
    if (alive)
        platform::pumpEvents(waits::kWatchClosePause, m_link.durations().closePause);
    if (!alive || m_unloaded)
        return;
    log.TraceInfo(QStringLiteral("VYL : Timer Echec Synchro   NbEchecSynchro%: ") + count);
    const LinkTexts& texts = m_link.texts();
    const bool yes = m_link.questions().yesNoQuestion(waits::kReconnectQuestion, texts.ReadString(textids::kLinkToCTIServerIs) + kCrLf + texts.ReadString(textids::kDoYouWantToReconnect),
                                                       texts.ReadString(textids::kMainCaption));
    if (!alive || m_unloaded)
        return;
    if (yes) {
        m_reconnexion = true;
        m_socket.connectToHost(m_host, m_port);
        log.TraceInfo(QStringLiteral("TimerEchecSynchro_Timer 3 : Winsock.Connect "));
    } else {
        closeSequence();
    }
}

void FrmWinsock::socketError(int number, const QString& description)
{
    setEtatSock(description);
    setEtatConnection(1);
    m_errorSocket = number;
    LinkLog& log = m_link.log();
    log.LogErreur(QStringLiteral(" FrmWinsock:Winsock_Error :  ") + QString::number(number), description);
    log.TraceInfo(QStringLiteral(" FrmWinsock:Winsock_Error : ") + QString::number(number) + description);
    const LinkFlags& flags = m_link.flags();
    switch (number) {
    case WinsockError::kAborted:
        if (!flags.Flag_InitConnexion()) {
            m_reconnexion = true;
            scheduleReconnect(QStringLiteral("Winsock_Error 1 10053 : Winsock.Connect "), true);
        } else if (flags.EtatACDPrecedent()) {
            m_reconnexion = true;
            scheduleReconnect(QStringLiteral("Winsock_Error 2 10053 : Winsock.Connect "), false);
        } else {
            closeSequence();
        }
        break;
    case WinsockError::kTimedOut:
        if (m_reconnexion)
            scheduleReconnect(QStringLiteral("Winsock_Error  10060 : Winsock.Connect "), false);
        break;
    case WinsockError::kRefused:
        if (m_reconnexion) {
            emit m_link.agentACDRequested(CT_AgentIndisponible);
            scheduleReconnect(QStringLiteral("Winsock_Error  10061 : Winsock.Connect "), false);
        }
        break;
    default:
        break;
    }
}

// Attempts are spaced, the delay doubling up to its cap: a refused connection fails at
// once, and back-to-back attempts would spin and flood the logs.
void FrmWinsock::scheduleReconnect(const QString& trace, bool traceAfterConnect)
{
    if (m_unloaded || m_closing)
        return;
    setEtatSock(QStringLiteral("Connection en cours sur "));
    setEtatConnection(0);
    m_socket.close();
    m_decoder.reset();
    m_pendingReconnectTrace = trace;
    m_traceAfterConnect = traceAfterConnect;
    m_timerReconnexion.start(m_reconnectDelay);
    const foundation::Durations& d = m_link.durations();
    m_reconnectDelay = std::min(std::max(m_reconnectDelay, 1) * 2, d.reconnectMax);
}

void FrmWinsock::reconnectNow()
{
    if (!m_traceAfterConnect)
        m_link.log().TraceInfo(m_pendingReconnectTrace);
    m_socket.connectToHost(m_host, m_port);
    if (m_traceAfterConnect)
        m_link.log().TraceInfo(m_pendingReconnectTrace);
}

void FrmWinsock::WinsockClose()
{
    QPointer<FrmWinsock> alive(this);
    closeSequence();
    if (alive)
        setEtatConnection(1);
}

void FrmWinsock::closeSequence()
{
    // The release of the connection object inside this sequence closes the link again;
    // one pass does it all.
    if (m_closing || m_unloaded)
        return;
    m_closing = true;
    // The close waits for the socket to drain: what the read's handlers traced goes first.
    m_readLines.reset();
    QPointer<FrmWinsock> alive(this);
    CtiLink& link = m_link;
    LinkCloseObserver& observer = link.closeObserver();
    LinkFlags& flags = link.flags();
    observer.unloadSoftphone();
    flags.setEtatACDPrecedent(false);
    m_timerEchecSynchro.stop();
    m_timerReconnexion.stop();
    m_link.log().TraceInfo(QStringLiteral("Winsock_Close : Fermeture de la socket"));
    setEtatSock(QStringLiteral("déconnection"));
    setEtatConnection(3);
    m_socket.close();
    flags.connectionDown();
    m_decoder.reset();
    flags.endSessions();
    m_link.settings().resetToStation();
    m_link.identity().clear();
    observer.FermerWebService();
    if (!flags.Flag_DemandeDeconnexion())
        observer.showLostLink();
    flags.setFlag_DemandeDeconnexion(false);
    observer.FermerFicheAutoAcd();
    observer.showDisconnected(m_link.texts().ReadString(textids::kDisconnectedFromCTIServer));
    flags.setFlag_CnxAcceptee(false);
    observer.unloadVoiceMailSession();
    m_link.releaseObjSocket();
    unload();
    // The observer's calls below do not need this object, which may be gone by now.
    observer.unloadSessionWindows();
    if (observer.closeIdentificationWindow())
        link.log().TraceInfo(QStringLiteral(" Deconnexion pendant demande de Log"));
    if (alive)
        m_closing = false;
}

} // namespace dalvora::link
