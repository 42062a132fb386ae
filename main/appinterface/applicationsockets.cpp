/*
 * Serves local applications that each open two connections, one for their commands and one for the
 * program's answers and events. The two halves are paired in a numbered slot; command bytes are
 * buffered there, cut into frames and handled one at a time, and the replies leave on the other
 * half. Pauses during registration or a command can let the slot be closed and taken again under a
 * method still at work. Each slot therefore has a generation, raised when it is reset, which such
 * a method compares before it touches the slot again. Losing either half closes both.
 */
#include "appinterface/applicationsockets.h"
#include "foundation/waits.h"
#include "appinterface/clientframes.h"

#include "agent/agentevents.h"
#include "appinterface/api.h"
#include "appinterface/commanddecoder.h"
#include "appinterface/applicationevents.h"
#include "appinterface/interfacetrace.h"
#include "common/fields.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "session/agentprofile.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace dalvora::appinterface {

namespace {
// A frame holds at most 1 + 3 + 999 bytes; more than this pending while a frame is being
// handled is a client that floods.
constexpr qsizetype kBufferMax = 64 * 1024;
// Laid out like the event frames: a type character, a length on three digits, then the text. Here
// that is 2, 001 and one letter; acknowledge adds the line end.
const QByteArray kAckYes = QByteArrayLiteral("2001T");
const QByteArray kAckNo = QByteArrayLiteral("2001F");

bool isRegistration(const QString& payload)
{
    // ExtraireChamp takes the field it returns off its argument, so the test works on a copy and
    // leaves the payload whole for handleFrame.
    QString rest = payload;
    return platform::val(common::ExtraireChamp(rest)) == 3.0;
}
} // namespace

SendResult APISockCls::SendOCX(const QString& message) { return m_server.sendEvent(m_index, message); }

ApplicationSocketServer::ApplicationSocketServer(Services services, Agent agent, QTcpServer& receive, QTcpServer& send,
                                         QObject* parent)
    : QObject(parent), m_s(services), m_agent(agent), m_receive(receive), m_send(send)
{
    connect(&m_receive, &QTcpServer::newConnection, this, &ApplicationSocketServer::onReceiveConnection);
    connect(&m_send, &QTcpServer::newConnection, this, &ApplicationSocketServer::onSendConnection);
    connect(&m_receive, &QTcpServer::acceptError, this,
            [this](QAbstractSocket::SocketError) { onError(0, false, m_receive.errorString()); });
    connect(&m_send, &QTcpServer::acceptError, this,
            [this](QAbstractSocket::SocketError) { onError(0, true, m_send.errorString()); });
    // Connections that arrived before this server existed.
    if (m_receive.hasPendingConnections())
        QMetaObject::invokeMethod(this, &ApplicationSocketServer::onReceiveConnection, Qt::QueuedConnection);
    // Their newConnection signal has already gone by, so they are fetched explicitly. The call is
    // queued to run from the event loop once the constructor has returned; made directly, the
    // registration's pause would fall inside construction.
    if (m_send.hasPendingConnections())
        QMetaObject::invokeMethod(this, &ApplicationSocketServer::onSendConnection, Qt::QueuedConnection);
}

ApplicationSocketServer::~ApplicationSocketServer()
{
    // The sockets are detached first, so that none of their signals can enter the closing methods
    // while the slots are being taken down.
    for (Slot& slot : m_slots) {
        for (QTcpSocket* socket : {slot.receive.data(), slot.send.data()})
            if (socket)
                socket->disconnect(this);
        // The client table shares ownership of the listener, which sends through this server. Left
        // registered, it would outlive the server and call into it at the next event.
        if (slot.NumClient != 0)
            m_s.api.DeconnexionInformatique(slot.NumClient);
    }
}

QByteArray ApplicationSocketServer::eventFrame(const QString& message)
{
    // The length counts the encoded bytes and leaves out the line end: the message 14 becomes
    // 100214 followed by CR LF.
    const QByteArray text = platform::toCp1252(message);
    return '1' + QByteArray::number(text.size()).rightJustified(3, '0') + text + "\r\n";
}

qint32 ApplicationSocketServer::slotFor(bool Slot::*waiting, bool& partner) const
{
    // Pairing follows arrival order alone: the lowest slot whose other half waits, else the
    // lowest free one.
    qint32 i = 1;
    // With slot 1 complete, slot 2 holding only a command connection and slot 3 free, a new answer
    // connection gets 2 with partner true, and a new command connection gets 3 with partner false.
    // When nothing fits the result is kSlotCount + 1, which the callers must test before using it
    // as an index.
    while (i <= kSlotCount && !(m_slots[i].Occupe && m_slots[i].*waiting))
        ++i;
    partner = i <= kSlotCount;
    if (!partner) {
        i = 1;
        while (i <= kSlotCount && m_slots[i].Occupe)
            ++i;
    }
    return i;
}

// Puts a new connection in slot i, as its command (receive) or answer (send) side; the slot
// waits for the other side unless its partner was already there.
void ApplicationSocketServer::takeSocket(qint32 i, QTcpSocket* socket, bool send, bool partner)
{
    Slot& slot = m_slots[i];
    slot.Occupe = slot.Charge = true;
    (send ? slot.AttenteReceive : slot.AttenteSend) = !partner;
    (send ? slot.AttenteSend : slot.AttenteReceive) = false;
    (send ? slot.send : slot.receive) = socket;
    // A pending connection belongs to the listening server by default; from here on it belongs to
    // this object.
    socket->setParent(this);
    // Run through inSignal because the closing methods give up the very socket whose signal is
    // being handled.
    connect(socket, &QTcpSocket::disconnected, this, [this, i, socket, send] {
        inSignal(socket, [&] { send ? closeSend(i) : closeReceive(i); });
    });
    // A close by the other side is left to the disconnected signal, which closes the slot without
    // logging an error.
    connect(socket, &QTcpSocket::errorOccurred, this, [this, i, socket, send](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError)
            inSignal(socket, [&] { onError(i, send, socket->errorString()); });
    });
}

void ApplicationSocketServer::onReceiveConnection()
{
    // Loops because several connections may be pending by the time the signal is handled.
    while (QTcpSocket* socket = m_receive.nextPendingConnection()) {
        m_s.trace.TraceSocketEntree(QStringLiteral("WinsockInformatiqueReceive_ConnectionRequest : 0"));
        bool partner = false;
        const qint32 i = slotFor(&Slot::AttenteReceive, partner);
        if (i > kSlotCount) {
            m_s.trace.TraceSocketEntree(
                QStringLiteral("WinsockInformatiqueReceive_ConnectionRequest : pas trouvé de socket "));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        takeSocket(i, socket, false, partner);
        connect(socket, &QTcpSocket::readyRead, this, [this, i, socket] { inSignal(socket, [&] { readReceive(i); }); });
        m_s.trace.TraceSocketEntree(QStringLiteral("**==>  Connexion Socket WinsockInformatiqueReceive %1").arg(i));
        // Bytes that came before readyRead was connected have had their signal already; without
        // this read they would wait until the client wrote again.
        if (socket->bytesAvailable() > 0)
            readReceive(i);
    }
}

void ApplicationSocketServer::onSendConnection()
{
    while (QTcpSocket* socket = m_send.nextPendingConnection()) {
        m_s.trace.TraceSocketEntree(QStringLiteral("WinsockInformatiqueSend_ConnectionRequest : 0"));
        bool partner = false;
        const qint32 i = slotFor(&Slot::AttenteSend, partner);
        if (i > kSlotCount) {
            m_s.trace.TraceSocketEntree(QStringLiteral("plus d'instance VYL de libre. "));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        takeSocket(i, socket, true, partner);
        Slot& slot = m_slots[i];
        // What the client writes on its answer connection is not read: drop it unbuffered.
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        slot.ObjSock = std::make_shared<APISockCls>(*this);
        // Numbered before it is registered, since from then on the table may send it events, and
        // sendEvent finds the socket by this number.
        slot.ObjSock->Numero_socket(i);
        m_s.trace.TraceSocketEntree(QStringLiteral("**==>  Connexion Socket WinsockInformatiqueSend %1").arg(i));
        const quint32 generation = slot.generation;
        const qint32 number = m_s.api.ConnexionInformatiqueSock(slot.ObjSock);
        // The closing ran before NumClient was set and could not give back the table slot that has
        // only now been obtained, so it is released here.
        if (slot.generation != generation) {
            // The client left during the registration's pause.
            m_s.api.DeconnexionInformatique(number);
            continue;
        }
        // A full table gives 0. The connection then stays open and its commands are still run and
        // acknowledged, but the fan-out does not reach it.
        slot.NumClient = number;
        m_s.trace.TraceSocketEntree(QStringLiteral("NumOcxClient : %1").arg(number));
    }
}

void ApplicationSocketServer::readReceive(qint32 i)
{
    Slot& slot = m_slots[i];
    if (!slot.receive)
        return;
    slot.buffer += slot.receive->readAll();
    // A call that comes in while a frame is being handled only stores its bytes. The outer loop
    // cuts them when the frame is done, so commands run one after the other in the order they
    // came.
    if (slot.inProgress) {
        if (slot.buffer.size() > kBufferMax) {
            m_s.trace.TraceSocketEntree(
                QStringLiteral("WinsockInformatiqueReceive : tampon plein, %1 octets abandonnés").arg(slot.buffer.size()));
            slot.buffer.clear();
        }
        return;
    }
    slot.inProgress = true;
    const quint32 generation = slot.generation;
    ClientFrame frame;
    for (;;) {
        const FrameCut cut = takeClientFrame(slot.buffer, frame);
        // With a bad length there is no telling where the next frame starts, so all the pending
        // bytes go, and the test below ends the loop.
        if (cut == FrameCut::InvalidLength) {
            m_s.trace.TraceSocketEntree(
                QStringLiteral("WinsockInformatiqueReceive : longueur invalide, %1 octets abandonnés").arg(slot.buffer.size()));
            slot.buffer.clear();
        }
        if (cut != FrameCut::Complete)
            break;
        handleFrame(i, frame.type, frame.length, platform::fromCp1252(frame.payload));
        // After a change of generation the slot has been reset and may already serve another
        // client. Even inProgress is left alone, because it is no longer this call's flag.
        if (slot.generation != generation)
            return;
        // The socket tells of no new bytes while its read signal is still being handled: what
        // came during the frame's pauses is taken here, or it would wait for the next write.
        if (slot.receive && slot.buffer.size() <= kBufferMax)
            slot.buffer += slot.receive->readAll();
    }
    slot.inProgress = false;
}

bool ApplicationSocketServer::handleFrame(qint32 i, char type, const QByteArray& length, const QString& payload)
{
    Slot& slot = m_slots[i];
    const quint32 generation = slot.generation;
    m_s.trace.TraceSocketEntree(platform::fromCp1252(QByteArrayView(&type, 1)) + QString::fromLatin1(length) +
                                ApplicationCommandDecoder::maskCode(payload));
    // Without the answer half there is no listener yet, so the command is not run; its frame is
    // used up all the same.
    if (!slot.ObjSock) {
        acknowledge(i, false, QStringLiteral("Erreur : "));
        return true;
    }
    if (isRegistration(payload)) {
        QString rest = payload;
        // Two fields are skipped, the code 3 and the one after it; the third is the event level. A
        // payload of 3|x|1| thus sets level 1.
        common::ExtraireChamp(rest);
        common::ExtraireChamp(rest);
        m_s.clients.setLevel(slot.NumClient, qint16(platform::valInteger(common::ExtraireChamp(rest))));
        acknowledge(i, true, QStringLiteral("Ack : "));
        // Goes straight to this client's listener, so the others do not see another logon event.
        // The agent's state further down is sent through the broadcast and reaches all of them.
        slot.ObjSock->SendOCX(
            ApplicationEventSender::logonAgentText(m_agent.profile.NomAgent, m_agent.nameBv, m_agent.profile.Tel));
        // Events are let through once here, so the client may disconnect during the pause; hence
        // the check that follows.
        platform::pumpOnceThenSleep(waits::kSocketRegistrationLevelPause, m_s.durations.appLevelEventsPause);
        if (slot.generation != generation)
            return false;
        m_s.events.EnvoyerEvtAgentACD(qint16(m_agent.etat.AgentACD()));
    } else {
        QString message = payload;
        m_s.api.MessageOCXVYL(message);
        // Without this check the acknowledgement could reach a client that took over the slot
        // while the command ran.
        if (slot.generation != generation)
            return false;
        acknowledge(i, true, QStringLiteral("Ack : "));
    }
    return slot.generation == generation;
}

void ApplicationSocketServer::acknowledge(qint32 i, bool accepted, const QString& label)
{
    const QByteArray& ack = accepted ? kAckYes : kAckNo;
    write(i, ack + "\r\n");
    m_s.trace.TraceSocketSortie(label + QString::fromLatin1(ack));
    m_s.logs.TraceKit(QStringLiteral("==> Ack : ") + QString::fromLatin1(ack));
}

void ApplicationSocketServer::write(qint32 i, const QByteArray& bytes)
{
    QTcpSocket* socket = m_slots[i].send;
    // Bytes for a half that is absent or no longer connected are dropped without an error.
    if (socket && socket->state() == QAbstractSocket::ConnectedState)
        socket->write(bytes);
}

SendResult ApplicationSocketServer::sendEvent(qint32 index, const QString& message)
{
    if (index <= 0 || index > kSlotCount) {
        m_s.trace.TraceSocketSortie(QStringLiteral("Pas de socket en emission"));
        return {};
    }
    const QByteArray frame = eventFrame(message);
    const QString text = platform::fromCp1252(frame);
    m_s.trace.TraceSocketSortie(text.chopped(2) + QStringLiteral(" =>%1").arg(index));
    QTcpSocket* socket = m_slots[index].send;
    // The backlog is tested before writing, so a client that stopped reading cannot make the
    // socket's queue grow without end. The event at hand is not queued, and the Failed result
    // makes the table drop the listener.
    if (socket && socket->bytesToWrite() > kWaitMax) {
        // A client that never reads: it is dropped by the fan-out, and its pair closed once
        // the fan-out is done with the table.
        QMetaObject::invokeMethod(this, [this, index] { closeSend(index); }, Qt::QueuedConnection);
        return {SendResult::Issue::Failed, QStringLiteral("client socket %1 ne lit plus").arg(index)};
    }
    write(index, frame);
    m_s.logs.TraceKit(QStringLiteral("==> ") + text);
    return {};
}

template <typename F>
void ApplicationSocketServer::inSignal(QTcpSocket* socket, F&& f)
{
    // A stack of the sockets whose signals are being handled. One socket is listed twice if, say,
    // its disconnected signal arrives during the pause of a frame read from it.
    m_inSignal.push_back(socket);
    f();
    m_inSignal.erase(std::find(m_inSignal.begin(), m_inSignal.end(), socket));
    const auto waiting = std::find(m_toRemove.begin(), m_toRemove.end(), socket);
    // Only the outermost level deletes. In the nested case the inner call still finds one entry
    // left and leaves the socket waiting, so the read handler never returns into a destroyed
    // socket.
    if (waiting != m_toRemove.end() && std::find(m_inSignal.begin(), m_inSignal.end(), socket) == m_inSignal.end()) {
        m_toRemove.erase(waiting);
        // Posted from the signal's own level: taken when the signal has returned.
        socket->deleteLater();
    }
}

void ApplicationSocketServer::remove(QTcpSocket* socket)
{
    // Detached before the close, which would otherwise emit disconnected and enter the closing
    // methods a second time.
    socket->disconnect(this);
    socket->close();
    if (std::find(m_inSignal.begin(), m_inSignal.end(), socket) == m_inSignal.end())
        socket->deleteLater();
    else if (std::find(m_toRemove.begin(), m_toRemove.end(), socket) == m_toRemove.end())
        m_toRemove.push_back(socket);
}

void ApplicationSocketServer::closeReceive(qint32 i)
{
    Slot& slot = m_slots[i];
    m_s.trace.TraceSocketEntree(QStringLiteral("**==>  DeConnexion Socket  WinsockInformatiqueReceive%1").arg(i));
    if (QTcpSocket* socket = slot.receive) {
        slot.receive = nullptr;
        remove(socket);
    }
    slot.buffer.clear();
    // closeSend resets the slot for both halves. As receive is already null, it does not call back
    // here.
    if (slot.send) {
        closeSend(i);
    } else if (slot.Occupe) {
        // The count is carried across the reset: starting again from the initial value, it could
        // match one remembered by a method still in progress.
        const quint32 generation = slot.generation + 1;
        slot = Slot{};
        slot.Charge = true;
        slot.generation = generation;
    }
}

void ApplicationSocketServer::closeSend(qint32 i)
{
    Slot& slot = m_slots[i];
    // The slot may be free by now, for instance when the call queued by sendEvent runs after the
    // client has disconnected by itself.
    if (!slot.Occupe)
        return;
    m_s.trace.TraceSocketEntree(QStringLiteral("**==>  DeConnexion Socket WinsockInformatiqueSend %1").arg(i));
    if (QTcpSocket* socket = slot.send) {
        slot.send = nullptr;
        remove(socket);
    }
    // Must come before the reset, which wipes the number the listener was registered under.
    if (slot.ObjSock)
        m_s.api.DeconnexionInformatique(slot.NumClient);
    const bool receiveOpen = slot.receive != nullptr;
    // Kept aside and put back after the reset so that closeReceive can still close it. By then the
    // slot no longer counts as occupied, so the generation rises once for the pair and not twice.
    QPointer<QTcpSocket> receive = slot.receive;
    const quint32 generation = slot.generation + 1;
    slot = Slot{};
    slot.Charge = true;
    slot.generation = generation;
    slot.receive = receive;
    if (receiveOpen)
        closeReceive(i);
}

void ApplicationSocketServer::onError(qint32 i, bool send, const QString& description)
{
    const QString text = QStringLiteral(" Index: %1 -- ").arg(i) + description;
    if (send) {
        m_s.trace.TraceSocketEntree(QStringLiteral("WinsockInformatiqueSend_Error :") + text);
        m_s.logs.LogErreur(QStringLiteral("WinsockInformatiqueSend_Error : "), text);
    } else {
        m_s.logs.LogErreur(QStringLiteral("WinsockInformatiqueReceive_Error : "), text);
        m_s.trace.TraceSocketEntree(QStringLiteral("WinsockInformatiqueReceive_Error : ") + text);
    }
    // Index 0 stands for the listening servers, which own no slot: their errors are only logged.
    if (i == 0)
        return;
    // For an occupied slot this already closes both halves, and the second call then finds no
    // socket left to close.
    closeSend(i);
    closeReceive(i);
}

} // namespace dalvora::appinterface
