/*
 * Accepts local text clients and turns their DIAL lines into requests to the CTI server. A client
 * holds one slot from onConnection() to onDisconnected(), and that number indexes m_table,
 * m_sockets and m_waiting alike. onReadyRead() feeds complete lines to AnalyseCommandeFictif(),
 * which sends the request with the slot in it. The answer returns through attachCall(), for a call
 * that was placed, and RepondreFictif(); callEnded() later writes the closing word to the slot
 * holding that call.
 */
#include "appinterface/simulatedlineserver.h"

#include "appinterface/simulatedlines.h"
#include "calls/numberformat.h"
#include "common/opcodes.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "link/winsockerror.h"
#include "platform/cp1252.h"
#include "platform/halfcloseconnection.h"
#include "session/acdpeers.h"
#include "session/agentprofile.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace dalvora::appinterface {

namespace {

const QString kResnko = QStringLiteral("RESNKO");
// The word for the end of a call. RepondreFictif() compares against it, because it finishes a
// request even while RefCom is set.
const QString kResnok = QStringLiteral("RESNOK");
// WSAEWOULDBLOCK, which the trace has always told apart beside a reset.
constexpr int kWouldBlock = 10035;

} // namespace

SimulatedLineServer::SimulatedLineServer(TabFictif& table, Services services, QTcpServer& listener, int nbTcp, QObject* parent)
    : QObject(parent), m_table(table), m_s(services), m_listener(listener), m_nbTcp(nbTcp)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &SimulatedLineServer::onConnection);
    connect(&m_listener, &QTcpServer::acceptError, this, &SimulatedLineServer::onListenError);
    // newConnection is not repeated for clients already queued on the listener, so they are
    // fetched by a call of our own, delayed until the constructor has returned.
    if (m_listener.hasPendingConnections())
        QMetaObject::invokeMethod(this, &SimulatedLineServer::onConnection, Qt::QueuedConnection);
}

SimulatedLineServer::~SimulatedLineServer()
{
    // The handlers capture this object and touch its members; cutting them here keeps a late
    // signal from reaching members already destroyed.
    for (platform::HalfCloseConnection* socket : m_sockets)
        if (socket)
            socket->disconnect(this);
}

void SimulatedLineServer::onConnection()
{
    // One call empties the listener's queue, however many clients were waiting in it.
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        m_s.logs.TraceFictif(QStringLiteral(" Demande de connexion de Socket   Index : 0 - requestID = ")
                             + QString::number(socket->socketDescriptor()));
        // The lower of the two limits wins: nbTcp at 6 gives slots 1 to 5 provided the table has
        // that many. Slot 0 is not given to a client, and callEnded() relies on 0 meaning that no
        // slot was found.
        const int last = std::min(m_nbTcp - 1, TabFictif::kSlotCount);
        int i = 1;
        while (i <= last && m_table[i].Occupe)
            ++i;
        if (i > last) {
            m_s.logs.TraceFictif(QStringLiteral(" Refus création de socket  : Nombre Max atteint = ")
                                 + QString::number(m_nbTcp));
            // A refused client takes no slot, and the loop goes on so that the others waiting are
            // answered too.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        FictifRecord& slot = m_table[i];
        // The slot is taken before any handler is connected, because the handlers ignore a slot
        // that is not Occupe.
        slot.Charge = slot.Occupe = true;
        m_waiting[std::size_t(i)] = false;
        // The end of a client's input is not its departure: it may wait for its answers.
        auto* connection = new platform::HalfCloseConnection(*socket, this);
        socket->deleteLater();
        // Replies are single words: a small buffer finds a client that never reads early.
        connection->setSendBufferSize(4096);
        m_sockets[std::size_t(i)] = connection;
        // Each handler is bound to the slot number alone, which is why onDisconnected() cuts the
        // signals before the slot can go to another client.
        connect(connection, &platform::HalfCloseConnection::readyRead, this, [this, i] { onReadyRead(i); });
        connect(connection, &platform::HalfCloseConnection::inputFinished, this, [this, i] { onInputEnded(i); });
        connect(connection, &platform::HalfCloseConnection::failed, this,
                [this, i](const QString& description) { onError(i, link::WinsockError::kAborted, description); });
        const QString address = connection->peerAddress().toString();
        m_s.logs.TraceFictif(address);
        m_s.logs.TraceFictif(QStringLiteral(" Acceptation et création de socket  :  ") + address);
        // Data that came in before the handler was connected might otherwise wait until the client
        // sends more.
        if (connection->bytesAvailable() > 0)
            onReadyRead(i);
    }
}

void SimulatedLineServer::onReadyRead(int i)
{
    platform::HalfCloseConnection* socket = m_sockets[std::size_t(i)];
    while (socket && socket->bytesAvailable() > 0) {
        // Tested on each round, since the work of the previous one may have freed the slot.
        if (!m_table[i].Occupe)
            return;
        if (!socket->isOpen()) {
            m_s.logs.TraceFictif(QStringLiteral("WinsockFictif_DataArrival : warning : etat de la socket close "));
            return;
        }
        const QByteArray received = socket->readAll();
        FictifRecord& slot = m_table[i];
        // Lines may arrive in pieces: "DIAL:1" and then "2,Bob,,\r" are joined in Tampon, and
        // AfterCr is kept in the slot for the same reason.
        slot.Tampon += received;
        m_s.logs.TraceFictif(QStringLiteral(" <== Reception Buffer = ")
                             + platform::fromCp1252(QByteArrayView(received).first(std::min(received.size(), kSimulatedLineMax))));
        QString line;
        LineCut d;
        while ((d = takeSimulatedLine(slot.Tampon, slot.AfterCr, line)) == LineCut::Complete) {
            AnalyseCommandeFictif(i, line);
            // After a command the slot may be free or have another owner; going on would cut lines
            // out of a buffer that is no longer this client's.
            if (!m_table[i].Occupe || m_sockets[std::size_t(i)] != socket)
                return;
        }
        if (d == LineCut::TooLong) {
            abandon(i, QStringLiteral("ligne sans fin de plus de %1 octets").arg(kSimulatedLineMax));
            return;
        }
    }
}

void SimulatedLineServer::AnalyseCommandeFictif(int i, const QString& line)
{
    FictifRecord& slot = m_table[i];
    const SimulatedLineCommand commandText = parseSimulatedLine(line);
    if (commandText.kind != SimulatedLineCommand::Kind::Dial) {
        m_s.logs.TraceFictif(QStringLiteral(" Réception message inconnu  : ") + line);
        write(i, kResnko);
        return;
    }
    m_s.logs.TraceFictif(QStringLiteral(" Réception Commande DIAL  : ") + line);
    // One call per connection: the number recorded by the first accepted DIAL stays in the slot
    // after its result, so a further DIAL is refused with RESNKO while any pending request keeps
    // its state.
    if (!slot.NumeroAppele.isEmpty()) {
        m_s.logs.TraceFictif(QStringLiteral(" Réception Commande DIAL  Call déja en cours "));
        write(i, kResnko);
        return;
    }
    // A number without its closing comma would dial nothing at all.
    if (commandText.number.trimmed().isEmpty()) {
        m_s.logs.TraceFictif(QStringLiteral(" Réception Commande DIAL  sans numero "));
        write(i, kResnko);
        return;
    }
    // A "|" of the client's number would add fields to the server's message.
    const QString compose = m_s.dialling.FormaterNumero(commandText.number).remove(u'|');
    // The client's own spelling of the number is kept for the traces, while compose, formatted and
    // without "|", is what gets dialled.
    slot.NumeroAppele = commandText.number;
    slot.TexteAppel = commandText.text;
    // For slot 2, name "B", extension "310" and compose "0456" the message is "2|B|310|2|0456|".
    const QString request = QStringLiteral("2|") + m_s.identity.nameBv() + u'|' + m_s.profile.Tel + u'|'
                            + QString::number(i) + u'|' + compose + u'|';
    m_s.logs.TraceFictif(QStringLiteral(" Send command DIAL : ") + request);
    // Must precede the send: if the result came back within EnvoyerData(), setting the flag
    // afterwards would leave the slot waiting for an answer already given.
    m_waiting[std::size_t(i)] = true;
    m_s.server.EnvoyerData(common::opcode::OPWS_Fictif, request);
}

void SimulatedLineServer::onInputEnded(int i)
{
    if (!m_table[i].Occupe)
        return;
    m_s.logs.TraceFictif(QStringLiteral(" WinsockFictif : fin des envois du client ") + QString::number(i));
    // Without a pending request no answer is owed and the slot is freed; otherwise
    // RepondreFictif() does it after the final word.
    if (!m_waiting[std::size_t(i)])
        onDisconnected(i);
}

void SimulatedLineServer::onDisconnected(int i)
{
    // Several paths lead here for one client (end of input, error, abandon, final word); the first
    // frees the slot and the later ones stop at this test.
    if (!m_table[i].Occupe)
        return;
    m_s.logs.TraceFictif(QStringLiteral(" Winsock_Close : ") + QString::number(i) + QStringLiteral(" Tel : ")
                         + m_table[i].NumeroAppele);
    if (platform::HalfCloseConnection* socket = m_sockets[std::size_t(i)]) {
        // Cleared before the connection is closed, so that neither write() nor a queued abandon
        // still finds this client in the slot.
        m_sockets[std::size_t(i)] = nullptr;
        socket->disconnect(this);
        // The last word written still reaches a client that waits for it.
        socket->closeAfterSending();
        socket->deleteLater();
    }
    m_waiting[std::size_t(i)] = false;
    // The trace above reads NumeroAppele, so the record is reset only now, and before the server
    // hears that the client is gone.
    m_table.reset(i);
    m_s.server.EnvoyerData(common::opcode::OPWS_Fictif, QStringLiteral("3|") + m_s.identity.nameBv() + u'|');
}

void SimulatedLineServer::onError(int i, int number, const QString& description)
{
    m_s.logs.TraceFictif(QStringLiteral(" ***** Winsock_Error : Index ") + QString::number(i));
    m_s.logs.TraceFictif(QStringLiteral(" Winsock_Error : ") + QString::number(number) + QStringLiteral(" ==> ")
                         + description + QStringLiteral(" SourceErr WinsockFictif"));
    // The signal from a connection brings only a description, so onConnection() supplies kAborted
    // and this extra trace is written for it.
    if (number == link::WinsockError::kAborted || number == kWouldBlock)
        m_s.logs.TraceFictif(QStringLiteral(" WinsockFictif_Error : ") + QString::number(number)
                             + QStringLiteral("\r\n Index : ") + QString::number(i) + QStringLiteral("\r\n"));
    onDisconnected(i);
}

void SimulatedLineServer::onListenError()
{
    m_s.logs.TraceFictif(QStringLiteral(" ***** Winsock_Error : Index 0"));
    m_s.logs.TraceFictif(QStringLiteral(" Winsock_Error : ") + m_listener.errorString()
                         + QStringLiteral(" SourceErr WinsockFictif"));
    // No client left: the listener alone is set up again.
    m_s.logs.TraceFictif(QStringLiteral(" Warning : Remettre la socket en ecoute "));
    if (!m_listener.isListening())
        m_listener.listen(m_listener.serverAddress(), m_listener.serverPort());
}

void SimulatedLineServer::abandon(int i, const QString& reason)
{
    m_s.logs.TraceFictif(QStringLiteral(" WinsockFictif : client %1 abandonné : ").arg(i) + reason);
    // Dropping a client takes the same path as a normal end: what was already written is still
    // sent, and the server gets its "3|" message.
    onDisconnected(i);
}

// The caller has to tell nullopt, no client on that slot, from an empty string, a client whose
// DIAL had no text.
std::optional<QString> SimulatedLineServer::attachCall(qint16 slot, qint32 refCom)
{
    if (!TabFictif::exists(slot))
        return std::nullopt;
    // The client that asked has left: a later client of the slot must not hear of this call.
    if (!m_table[slot].Occupe) {
        m_s.logs.TraceFictif(QStringLiteral(" ===> Appel perdu : instance : ") + QString::number(slot)
                             + QStringLiteral(" RefCom : ") + QString::number(refCom));
        return std::nullopt;
    }
    // A nonzero RefCom makes RepondreFictif() keep the request open after the result word, and it
    // is the key by which callEnded() finds the slot.
    m_table[slot].RefCom = refCom;
    return m_table[slot].TexteAppel;
}

void SimulatedLineServer::RepondreFictif(qint16 slot, const QString& word)
{
    // The slot number comes from outside this class, so its range is tested before it is used as
    // an index.
    if (!TabFictif::exists(slot) || !m_table[slot].Occupe) {
        m_s.logs.TraceFictif(QStringLiteral(" ===> Send Commande perdue : instance : ") + QString::number(slot)
                             + QStringLiteral(" Cmd : ") + word);
        return;
    }
    write(slot, word);
    // A result word ends the request unless its call was placed: then the call's end does.
    if (!m_table[slot].Occupe || (word != kResnok && m_table[slot].RefCom != 0))
        return;
    // Take a result word other than RESNOK: with RefCom 0 it gets here and ends the request, with
    // RefCom 7 it returned above and the flag stays up until callEnded().
    m_waiting[std::size_t(slot)] = false;
    platform::HalfCloseConnection* socket = m_sockets[std::size_t(slot)];
    // onInputEnded() has already run for this client and left the slot open for its answer, so the
    // closing falls to this line.
    if (socket && socket->inputEnded())
        onDisconnected(slot);
}

void SimulatedLineServer::write(int slot, const QString& word)
{
    const FictifRecord& r = m_table[slot];
    platform::HalfCloseConnection* socket = m_sockets[std::size_t(slot)];
    // The new word is not queued behind such a backlog: it is dropped and the client is abandoned
    // shortly after.
    if (socket && socket->bytesToWrite() > kWaitMax) {
        // Deferred: the reply may come from inside this client's own read.
        QMetaObject::invokeMethod(
            this,
            [this, slot, client = QPointer<platform::HalfCloseConnection>(socket)] {
                // Several of these calls can be pending for one client. The first empties the
                // slot, and the comparison stops the others even if a new client has taken it.
                if (client && m_sockets[std::size_t(slot)] == client)
                    abandon(slot, QStringLiteral("le client ne lit plus ses réponses"));
            },
            Qt::QueuedConnection);
        return;
    }
    if (socket)
        socket->write(platform::toCp1252(word) + '\r');
    m_s.logs.TraceFictif(QStringLiteral(" ===> Send Commande OK : instance : ") + QString::number(slot)
                         + QStringLiteral(" Cmd : ") + word + QStringLiteral(" Destinataire : ") + r.NumeroAppele
                         + u'-' + r.TexteAppel);
}

void SimulatedLineServer::callEnded(qint32 refCom)
{
    // The result 0 covers calls that no slot holds, for which there is no client to tell.
    if (const int i = m_table.slotOfCall(refCom)) {
        RepondreFictif(qint16(i), kResnok);
        // If the reply has just closed the slot this changes nothing of use; if the client is
        // still connected, it keeps the ended call from being found again.
        m_table[i].RefCom = 0;
    }
}

} // namespace dalvora::appinterface
