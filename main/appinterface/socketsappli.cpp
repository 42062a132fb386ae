/*
 * Joins two connections, one for commands and one for answers, into one slot of m_slots, then cuts
 * the bytes of the first into frames and writes acks and events on the second. A command goes from
 * lireReceive to traiterTrame and on to the Api; its ack and the events leave through ecrire.
 * Handling a frame or registering a client can let other events run, so the slot may be freed
 * meanwhile: code that resumes compares the slot's generation with the one it noted before.
 * Closing either half closes the other and frees the slot for the next pair.
 */
#include "appinterface/socketsappli.h"
#include "appinterface/tramesappli.h"

#include "agent/agentevents.h"
#include "appinterface/api.h"
#include "appinterface/decodeurcde.h"
#include "appinterface/evenementsappli.h"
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
constexpr qsizetype kTamponMax = 64 * 1024;
// An ack has the layout of an event frame with "2" in front: length 001, then one letter, T or F.
// acquitter adds the CR LF.
const QByteArray kAckOui = QByteArrayLiteral("2001T");
const QByteArray kAckNon = QByteArrayLiteral("2001F");

// True when the first field is worth 3. Extraction takes the field off its argument, hence the
// copy: the caller still needs the whole payload.
bool estEnregistrement(const QString& payload)
{
    QString reste = payload;
    return platform::val(common::ExtraireChamp(reste)) == 3.0;
}
} // namespace

ResultatEnvoi ApiSockCls::SendOCX(const QString& message) { return m_serveur.envoyerEvenement(m_index, message); }

ServeurSocketsAppli::ServeurSocketsAppli(Services services, Agent agent, QTcpServer& receive, QTcpServer& send,
                                         QObject* parent)
    : QObject(parent), m_s(services), m_agent(agent), m_receive(receive), m_send(send)
{
    // Index 0 in the accept errors below stands for the listener itself: erreur logs it and closes
    // no slot.
    connect(&m_receive, &QTcpServer::newConnection, this, &ServeurSocketsAppli::connexionReceive);
    connect(&m_send, &QTcpServer::newConnection, this, &ServeurSocketsAppli::connexionSend);
    connect(&m_receive, &QTcpServer::acceptError, this,
            [this](QAbstractSocket::SocketError) { erreur(0, false, m_receive.errorString()); });
    connect(&m_send, &QTcpServer::acceptError, this,
            [this](QAbstractSocket::SocketError) { erreur(0, true, m_send.errorString()); });
    // Connections that arrived before this server existed.
    if (m_receive.hasPendingConnections())
        QMetaObject::invokeMethod(this, &ServeurSocketsAppli::connexionReceive, Qt::QueuedConnection);
    // newConnection will not be emitted again for connections already pending. The queued call
    // runs from the event loop, once the constructor has returned.
    if (m_send.hasPendingConnections())
        QMetaObject::invokeMethod(this, &ServeurSocketsAppli::connexionSend, Qt::QueuedConnection);
}

// The sockets are children of this object and are deleted after m_slots is gone. Cutting their
// signals first keeps their closing from calling fermerReceive or fermerSend on a dead table.
ServeurSocketsAppli::~ServeurSocketsAppli()
{
    for (Slot& slot : m_slots) {
        for (QTcpSocket* socket : {slot.receive.data(), slot.send.data()})
            if (socket)
                socket->disconnect(this);
        if (slot.NumClient != 0)
            m_s.api.DeconnexionInformatique(slot.NumClient);
    }
}

// The length counts the cp1252 bytes of the text, without the CR LF: "AB" gives "1002AB" and CR
// LF. Padding doesn't truncate, so a text of 1200 bytes gets a four-digit length.
QByteArray ServeurSocketsAppli::trameEvenement(const QString& message)
{
    const QByteArray texte = platform::toCp1252(message);
    return '1' + QByteArray::number(texte.size()).rightJustified(3, '0') + texte + "\r\n";
}

// attente names the half that the new connection brings. With slot 1 complete and slot 2 waiting
// for its command half, a command connection gets 2 and partenaire true; an answer connection gets
// 3 and false. When the table is full the result is 101, which is past the end of m_slots, so
// callers test it before indexing.
qint32 ServeurSocketsAppli::slotPour(bool Slot::*attente, bool& partenaire) const
{
    // Pairing follows arrival order alone: the lowest slot whose other half waits, else the
    // lowest free one.
    qint32 i = 1;
    while (i <= kNbSlots && !(m_slots[i].Occupe && m_slots[i].*attente))
        ++i;
    partenaire = i <= kNbSlots;
    if (!partenaire) {
        i = 1;
        while (i <= kNbSlots && m_slots[i].Occupe)
            ++i;
    }
    return i;
}

void ServeurSocketsAppli::connexionReceive()
{
    // One newConnection signal may stand for several pending connections, so the queue is emptied.
    while (QTcpSocket* socket = m_receive.nextPendingConnection()) {
        m_s.trace.TraceSocketEntree(QStringLiteral("WinsockInformatiqueReceive_ConnectionRequest : 0"));
        bool partenaire = false;
        const qint32 i = slotPour(&Slot::AttenteReceive, partenaire);
        if (i > kNbSlots) {
            m_s.trace.TraceSocketEntree(
                QStringLiteral("WinsockInformatiqueReceive_ConnectionRequest : pas trouvé de socket "));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Slot& slot = m_slots[i];
        slot.Occupe = slot.Charge = true;
        // A connection that found no partner leaves the slot waiting for its other half; one that
        // did completes the pair.
        slot.AttenteSend = !partenaire;
        slot.AttenteReceive = false;
        slot.receive = socket;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, i, socket] { dansSignal(socket, [&] { lireReceive(i); }); });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, i, socket] { dansSignal(socket, [&] { fermerReceive(i); }); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, i, socket](QAbstractSocket::SocketError e) {
            if (e != QAbstractSocket::RemoteHostClosedError)
                dansSignal(socket, [&] { erreur(i, false, socket->errorString()); });
        });
        m_s.trace.TraceSocketEntree(QStringLiteral("**==>  Connexion Socket WinsockInformatiqueReceive %1").arg(i));
        // Bytes received before readyRead was connected would not be signalled again, so they are
        // read now.
        if (socket->bytesAvailable() > 0)
            lireReceive(i);
    }
}

void ServeurSocketsAppli::connexionSend()
{
    while (QTcpSocket* socket = m_send.nextPendingConnection()) {
        m_s.trace.TraceSocketEntree(QStringLiteral("WinsockInformatiqueSend_ConnectionRequest : 0"));
        bool partenaire = false;
        const qint32 i = slotPour(&Slot::AttenteSend, partenaire);
        if (i > kNbSlots) {
            m_s.trace.TraceSocketEntree(QStringLiteral("plus d'instance VYL de libre. "));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Slot& slot = m_slots[i];
        slot.Occupe = slot.Charge = true;
        slot.AttenteReceive = !partenaire;
        slot.AttenteSend = false;
        slot.send = socket;
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, this,
                [this, i, socket] { dansSignal(socket, [&] { fermerSend(i); }); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, i, socket](QAbstractSocket::SocketError e) {
            if (e != QAbstractSocket::RemoteHostClosedError)
                dansSignal(socket, [&] { erreur(i, true, socket->errorString()); });
        });
        // What the client writes on its answer connection is not read: drop it unbuffered.
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        // The listener must know its slot before it is registered: with m_index still 0,
        // envoyerEvenement would trace its events and write nothing.
        slot.ObjSock = std::make_shared<ApiSockCls>(*this);
        slot.ObjSock->Numero_socket(i);
        m_s.trace.TraceSocketEntree(QStringLiteral("**==>  Connexion Socket WinsockInformatiqueSend %1").arg(i));
        const quint32 generation = slot.generation;
        const qint32 numero = m_s.api.ConnexionInformatiqueSock(slot.ObjSock);
        // fermerSend ran while NumClient was still 0, so it could not withdraw this number; it is
        // withdrawn here. The slot may already belong to another pair and must not be written to.
        if (slot.generation != generation) {
            // The client left during the registration's pause.
            m_s.api.DeconnexionInformatique(numero);
            continue;
        }
        slot.NumClient = numero;
        m_s.trace.TraceSocketEntree(QStringLiteral("NumOcxClient : %1").arg(numero));
    }
}

// Only one call at a time cuts frames for a slot. A call that comes in while a frame is being
// handled just appends its bytes and leaves them to the loop already running, which keeps commands
// in order.
void ServeurSocketsAppli::lireReceive(qint32 i)
{
    Slot& slot = m_slots[i];
    if (!slot.receive)
        return;
    slot.tampon += slot.receive->readAll();
    if (slot.enCours) {
        if (slot.tampon.size() > kTamponMax) {
            m_s.trace.TraceSocketEntree(
                QStringLiteral("WinsockInformatiqueReceive : tampon plein, %1 octets abandonnés").arg(slot.tampon.size()));
            slot.tampon.clear();
        }
        return;
    }
    slot.enCours = true;
    const quint32 generation = slot.generation;
    TrameClient trame;
    for (;;) {
        const Decoupe decoupe = prendreTrameClient(slot.tampon, trame);
        // With a bad length the start of the next frame can't be found, so all pending bytes go.
        // The test below then ends the loop.
        if (decoupe == Decoupe::LongueurInvalide) {
            m_s.trace.TraceSocketEntree(
                QStringLiteral("WinsockInformatiqueReceive : longueur invalide, %1 octets abandonnés").arg(slot.tampon.size()));
            slot.tampon.clear();
        }
        if (decoupe != Decoupe::Complete)
            break;
        traiterTrame(i, trame.type, trame.longueur, platform::fromCp1252(trame.payload));
        // Freeing the slot has already reset enCours. Clearing it here could let a second loop
        // start on the slot's next client.
        if (slot.generation != generation)
            return;
        // The socket tells of no new bytes while its read signal is still being handled: what
        // came during the frame's pauses is taken here, or it would wait for the next write.
        if (slot.receive && slot.tampon.size() <= kTamponMax)
            slot.tampon += slot.receive->readAll();
    }
    slot.enCours = false;
}

// A registration is acked first, then gets the agent's logon event and, after a pause, the agent's
// state. Any other payload goes to the Api and is acked once that call returns, so T means the
// command was handled and says nothing of its outcome.
bool ServeurSocketsAppli::traiterTrame(qint32 i, char type, const QByteArray& longueur, const QString& payload)
{
    Slot& slot = m_slots[i];
    const quint32 generation = slot.generation;
    m_s.trace.TraceSocketEntree(platform::fromCp1252(QByteArrayView(&type, 1)) + QString::fromLatin1(longueur) +
                                DecodeurCdeAppli::masquerCode(payload));
    // ObjSock exists from the arrival of the answer connection on. Before that the command isn't
    // run, and ecrire has no socket, so the refusal shows only in the traces.
    if (!slot.ObjSock) {
        acquitter(i, false, QStringLiteral("Erreur : "));
        return true;
    }
    if (estEnregistrement(payload)) {
        QString reste = payload;
        // The first two fields are skipped and the third is the level: fields 3, x, 2 set level 2.
        common::ExtraireChamp(reste);
        common::ExtraireChamp(reste);
        m_s.clients.setNiveau(slot.NumClient, qint16(platform::valInteger(common::ExtraireChamp(reste))));
        acquitter(i, true, QStringLiteral("Ack : "));
        slot.ObjSock->SendOCX(
            EvenementsAppli::texteLogonAgent(m_agent.profil.NomAgent, m_agent.nameBv, m_agent.profil.Tel));
        // Events run during this pause, so the client may be gone when it ends.
        platform::pumpEvents(m_s.durations.appLevelEventsPause);
        if (slot.generation != generation)
            return false;
        m_s.evenements.EnvoyerEvtAgentACD(qint16(m_agent.etat.AgentACD()));
    } else {
        QString message = payload;
        m_s.api.MessageOCXVYL(message);
        if (slot.generation != generation)
            return false;
        acquitter(i, true, QStringLiteral("Ack : "));
    }
    return slot.generation == generation;
}

void ServeurSocketsAppli::acquitter(qint32 i, bool accepte, const QString& libelle)
{
    const QByteArray& ack = accepte ? kAckOui : kAckNon;
    ecrire(i, ack + "\r\n");
    m_s.trace.TraceSocketSortie(libelle + QString::fromLatin1(ack));
    m_s.logs.TraceKit(QStringLiteral("==> Ack : ") + QString::fromLatin1(ack));
}

// Bytes for a slot whose answer connection is absent or closing are dropped without a word to the
// caller.
void ServeurSocketsAppli::ecrire(qint32 i, const QByteArray& octets)
{
    QTcpSocket* socket = m_slots[i].send;
    if (socket && socket->state() == QAbstractSocket::ConnectedState)
        socket->write(octets);
}

ResultatEnvoi ServeurSocketsAppli::envoyerEvenement(qint32 index, const QString& message)
{
    if (index <= 0 || index > kNbSlots) {
        m_s.trace.TraceSocketSortie(QStringLiteral("Pas de socket en emission"));
        return {};
    }
    const QByteArray trame = trameEvenement(message);
    const QString texte = platform::fromCp1252(trame);
    m_s.trace.TraceSocketSortie(texte.chopped(2) + QStringLiteral(" =>%1").arg(index));
    QTcpSocket* socket = m_slots[index].send;
    // bytesToWrite counts earlier events still buffered, so the one that crosses 1048576 bytes is
    // still accepted and the next one is refused.
    if (socket && socket->bytesToWrite() > kAttenteMax) {
        // A client that never reads: it is dropped by the fan-out, and its pair closed once
        // the fan-out is done with the table.
        QMetaObject::invokeMethod(this, [this, index] { fermerSend(index); }, Qt::QueuedConnection);
        return {ResultatEnvoi::Issue::Echec, QStringLiteral("client socket %1 ne lit plus").arg(index)};
    }
    ecrire(index, trame);
    m_s.logs.TraceKit(QStringLiteral("==> ") + texte);
    return {};
}

// Signals of one socket can nest: if disconnected arrives while readyRead waits, m_enSignal holds
// the socket twice. The inner return removes one entry, and only the outer one, finding none left,
// deletes the socket.
template <typename F>
void ServeurSocketsAppli::dansSignal(QTcpSocket* socket, F&& f)
{
    m_enSignal.push_back(socket);
    f();
    m_enSignal.erase(std::find(m_enSignal.begin(), m_enSignal.end(), socket));
    const auto attente = std::find(m_aSupprimer.begin(), m_aSupprimer.end(), socket);
    if (attente != m_aSupprimer.end() && std::find(m_enSignal.begin(), m_enSignal.end(), socket) == m_enSignal.end()) {
        m_aSupprimer.erase(attente);
        // Posted from the signal's own level: taken when the signal has returned.
        socket->deleteLater();
    }
}

void ServeurSocketsAppli::retirer(QTcpSocket* socket)
{
    // Disconnecting comes before close(), whose disconnected signal would otherwise call the
    // closing methods again.
    socket->disconnect(this);
    socket->close();
    if (std::find(m_enSignal.begin(), m_enSignal.end(), socket) == m_enSignal.end())
        socket->deleteLater();
    else if (std::find(m_aSupprimer.begin(), m_aSupprimer.end(), socket) == m_aSupprimer.end())
        m_aSupprimer.push_back(socket);
}

// With an answer half open, fermerSend does the freeing; alone, the command half frees the slot
// here.
void ServeurSocketsAppli::fermerReceive(qint32 i)
{
    Slot& slot = m_slots[i];
    m_s.trace.TraceSocketEntree(QStringLiteral("**==>  DeConnexion Socket  WinsockInformatiqueReceive%1").arg(i));
    if (QTcpSocket* socket = slot.receive) {
        slot.receive = nullptr;
        retirer(socket);
    }
    slot.tampon.clear();
    if (slot.send) {
        fermerSend(i);
    } else if (slot.Occupe) {
        // The generation survives the reset, one higher. Restarting it at 0 could make a handler
        // still waiting take the next client for its own.
        const quint32 generation = slot.generation + 1;
        slot = Slot{};
        slot.Charge = true;
        slot.generation = generation;
    }
}

void ServeurSocketsAppli::fermerSend(qint32 i)
{
    Slot& slot = m_slots[i];
    // A slot already freed is left alone, which ends the mutual calls with fermerReceive and makes
    // a late queued close harmless on a free slot.
    if (!slot.Occupe)
        return;
    m_s.trace.TraceSocketEntree(QStringLiteral("**==>  DeConnexion Socket WinsockInformatiqueSend %1").arg(i));
    if (QTcpSocket* socket = slot.send) {
        slot.send = nullptr;
        retirer(socket);
    }
    // The client is withdrawn before the reset below wipes its number.
    if (slot.ObjSock)
        m_s.api.DeconnexionInformatique(slot.NumClient);
    const bool receiveOuverte = slot.receive != nullptr;
    QPointer<QTcpSocket> receive = slot.receive;
    const quint32 generation = slot.generation + 1;
    slot = Slot{};
    slot.Charge = true;
    slot.generation = generation;
    // The command socket is put back into the emptied slot so that fermerReceive can find and
    // close it. Occupe is now false, so the generation isn't raised twice.
    slot.receive = receive;
    if (receiveOuverte)
        fermerReceive(i);
}

void ServeurSocketsAppli::erreur(qint32 i, bool send, const QString& description)
{
    const QString texte = QStringLiteral(" Index: %1 -- ").arg(i) + description;
    if (send) {
        m_s.trace.TraceSocketEntree(QStringLiteral("WinsockInformatiqueSend_Error :") + texte);
        m_s.logs.LogErreur(QStringLiteral("WinsockInformatiqueSend_Error : "), texte);
    } else {
        m_s.logs.LogErreur(QStringLiteral("WinsockInformatiqueReceive_Error : "), texte);
        m_s.trace.TraceSocketEntree(QStringLiteral("WinsockInformatiqueReceive_Error : ") + texte);
    }
    if (i == 0)
        return;
    // For an occupied slot this closes both halves; the call after it then finds no socket and
    // adds its trace line.
    fermerSend(i);
    fermerReceive(i);
}

} // namespace dalvora::appinterface
