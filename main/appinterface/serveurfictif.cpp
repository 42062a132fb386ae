/*
 * Serves local text clients, each on a numbered slot, and relays their calls to the CTI server.
 * connexion() gives a client the lowest free slot, lecture() cuts its bytes into lines, and
 * AnalyseCommandeFictif() sends a valid DIAL on with the slot number. attacherAppel() then ties
 * the placed call to the slot, RepondreFictif() writes the result word, and finAppel() finds the
 * slot again by the call's reference. m_table, m_sockets and m_attente share one index, and
 * fermeture() clears all three together.
 */
#include "appinterface/serveurfictif.h"

#include "appinterface/lignesfictif.h"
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
// Written by finAppel() when a call ends; RepondreFictif() also tests for it, as the one word that
// ends a request whose call was placed.
const QString kResnok = QStringLiteral("RESNOK");
// WSAEWOULDBLOCK, which the trace has always told apart beside a reset.
constexpr int kWouldBlock = 10035;

} // namespace

ServeurFictif::ServeurFictif(TabFictif& table, Services services, QTcpServer& ecoute, int nbTcp, QObject* parent)
    : QObject(parent), m_table(table), m_s(services), m_ecoute(ecoute), m_nbTcp(nbTcp)
{
    connect(&m_ecoute, &QTcpServer::newConnection, this, &ServeurFictif::connexion);
    connect(&m_ecoute, &QTcpServer::acceptError, this, &ServeurFictif::erreurEcoute);
    // Clients that arrived before the connect() above announced themselves to no one here. The
    // queued call fetches them from the event loop, once construction is over.
    if (m_ecoute.hasPendingConnections())
        QMetaObject::invokeMethod(this, &ServeurFictif::connexion, Qt::QueuedConnection);
}

ServeurFictif::~ServeurFictif()
{
    // The slots connected in connexion() use this object's members, so they are cut while those
    // members still exist. A null entry is a free slot.
    for (platform::HalfCloseConnection* socket : m_sockets)
        if (socket)
            socket->disconnect(this);
}

void ServeurFictif::connexion()
{
    // Takes every waiting client, since the constructor's single queued call may stand for
    // several.
    while (QTcpSocket* socket = m_ecoute.nextPendingConnection()) {
        m_s.logs.TraceFictif(QStringLiteral(" Demande de connexion de Socket   Index : 0 - requestID = ")
                             + QString::number(socket->socketDescriptor()));
        // Clients use slots from 1 up: nbTcp at 4 allows slots 1 to 3, and nbTcp at 1 gives
        // dernier 0, so each client is refused.
        const int dernier = std::min(m_nbTcp - 1, TabFictif::kNbSlots);
        int i = 1;
        while (i <= dernier && m_table[i].Occupe)
            ++i;
        if (i > dernier) {
            m_s.logs.TraceFictif(QStringLiteral(" Refus création de socket  : Nombre Max atteint = ")
                                 + QString::number(m_nbTcp));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        FictifRecord& slot = m_table[i];
        slot.Charge = slot.Occupe = true;
        m_attente[std::size_t(i)] = false;
        // The end of a client's input is not its departure: it may wait for its answers.
        auto* connection = new platform::HalfCloseConnection(*socket, this);
        // The QTcpSocket served only to build the connection object and is not used after this.
        socket->deleteLater();
        // Replies are single words: a small buffer finds a client that never reads early.
        connection->setSendBufferSize(4096);
        m_sockets[std::size_t(i)] = connection;
        // The handlers know the slot number, not the client. fermeture() must therefore disconnect
        // them before the slot is given away, or an old connection's signal would act on its
        // successor.
        connect(connection, &platform::HalfCloseConnection::readyRead, this, [this, i] { lecture(i); });
        connect(connection, &platform::HalfCloseConnection::inputFinished, this, [this, i] { finEntree(i); });
        connect(connection, &platform::HalfCloseConnection::failed, this,
                [this, i](const QString& description) { erreur(i, link::WinsockError::kAborted, description); });
        const QString adresse = connection->peerAddress().toString();
        m_s.logs.TraceFictif(adresse);
        m_s.logs.TraceFictif(QStringLiteral(" Acceptation et création de socket  :  ") + adresse);
        // Bytes already received before readyRead was connected may bring no further signal, so
        // they are read now.
        if (connection->bytesAvailable() > 0)
            lecture(i);
    }
}

void ServeurFictif::lecture(int i)
{
    // Kept to be compared with m_sockets after each command: a difference means the slot no longer
    // belongs to this client.
    platform::HalfCloseConnection* socket = m_sockets[std::size_t(i)];
    while (socket && socket->bytesAvailable() > 0) {
        if (!m_table[i].Occupe)
            return;
        if (!socket->isOpen()) {
            m_s.logs.TraceFictif(QStringLiteral("WinsockFictif_DataArrival : warning : etat de la socket close "));
            return;
        }
        const QByteArray lu = socket->readAll();
        FictifRecord& slot = m_table[i];
        // What is left after the last CR stays in the slot for the next read: "DIAL:12,Bob,,\rDI"
        // yields one line and leaves "DI".
        slot.Tampon += lu;
        m_s.logs.TraceFictif(QStringLiteral(" <== Reception Buffer = ")
                             + platform::fromCp1252(QByteArrayView(lu).first(std::min(lu.size(), kLigneFictifMax))));
        QString ligne;
        DecoupeLigne d;
        while ((d = prendreLigneFictif(slot.Tampon, slot.ApresCr, ligne)) == DecoupeLigne::Complete) {
            AnalyseCommandeFictif(i, ligne);
            // A command's handling may have closed the slot; its buffer then no longer holds this
            // client's bytes and must not be cut further.
            if (!m_table[i].Occupe || m_sockets[std::size_t(i)] != socket)
                return;
        }
        if (d == DecoupeLigne::TropLongue) {
            abandonner(i, QStringLiteral("ligne sans fin de plus de %1 octets").arg(kLigneFictifMax));
            return;
        }
    }
}

void ServeurFictif::AnalyseCommandeFictif(int i, const QString& ligne)
{
    FictifRecord& slot = m_table[i];
    const CommandeFictif commande = analyserLigneFictif(ligne);
    if (commande.genre != CommandeFictif::Genre::Dial) {
        m_s.logs.TraceFictif(QStringLiteral(" Réception message inconnu  : ") + ligne);
        ecrire(i, kResnko);
        return;
    }
    m_s.logs.TraceFictif(QStringLiteral(" Réception Commande DIAL  : ") + ligne);
    // NumeroAppele is set by the first accepted DIAL and is not cleared when the result comes, so
    // a second DIAL on the same connection gets RESNKO. These refusals leave m_attente alone: an
    // earlier request may still be waiting.
    if (!slot.NumeroAppele.isEmpty()) {
        m_s.logs.TraceFictif(QStringLiteral(" Réception Commande DIAL  Call déja en cours "));
        ecrire(i, kResnko);
        return;
    }
    // A number without its closing comma would dial nothing at all.
    if (commande.numero.trimmed().isEmpty()) {
        m_s.logs.TraceFictif(QStringLiteral(" Réception Commande DIAL  sans numero "));
        ecrire(i, kResnko);
        return;
    }
    // A "|" of the client's number would add fields to the server's message.
    const QString compose = m_s.numerotation.FormaterNumero(commande.numero).remove(u'|');
    // The slot keeps the number as the client sent it, for the traces; only the formatted one goes
    // to the server.
    slot.NumeroAppele = commande.numero;
    slot.TexteAppel = commande.texte;
    // Slot 3, name "A", extension "200" and a formatted number "0123" give "2|A|200|3|0123|".
    const QString demande = QStringLiteral("2|") + m_s.identite.nameBv() + u'|' + m_s.profil.Tel + u'|'
                            + QString::number(i) + u'|' + compose + u'|';
    m_s.logs.TraceFictif(QStringLiteral(" Send command DIAL : ") + demande);
    // Raised before the send, so that a result arriving during EnvoyerData() would lower it and
    // not be overwritten.
    m_attente[std::size_t(i)] = true;
    m_s.serveur.EnvoyerData(common::opcode::OPWS_Fictif, demande);
}

void ServeurFictif::finEntree(int i)
{
    if (!m_table[i].Occupe)
        return;
    m_s.logs.TraceFictif(QStringLiteral(" WinsockFictif : fin des envois du client ") + QString::number(i));
    // With a request pending the slot stays open, and RepondreFictif() closes it once the final
    // word is written.
    if (!m_attente[std::size_t(i)])
        fermeture(i);
}

void ServeurFictif::fermeture(int i)
{
    // Makes a second close of the same slot do nothing, so the server gets a single "3|" message
    // for each client.
    if (!m_table[i].Occupe)
        return;
    m_s.logs.TraceFictif(QStringLiteral(" Winsock_Close : ") + QString::number(i) + QStringLiteral(" Tel : ")
                         + m_table[i].NumeroAppele);
    if (platform::HalfCloseConnection* socket = m_sockets[std::size_t(i)]) {
        // The entry is emptied and the signals cut before the socket closes, so the closing cannot
        // come back into this slot.
        m_sockets[std::size_t(i)] = nullptr;
        socket->disconnect(this);
        // The last word written still reaches a client that waits for it.
        socket->closeAfterSending();
        socket->deleteLater();
    }
    m_attente[std::size_t(i)] = false;
    // Comes after the trace above, which still needs NumeroAppele, and before the send, so the
    // slot is already free when the server is told.
    m_table.reset(i);
    m_s.serveur.EnvoyerData(common::opcode::OPWS_Fictif, QStringLiteral("3|") + m_s.identite.nameBv() + u'|');
}

// Failures of a connection come here from connexion() with kAborted, because the signal carries a
// text but no number. Whatever the number, the slot is closed.
void ServeurFictif::erreur(int i, int numero, const QString& description)
{
    m_s.logs.TraceFictif(QStringLiteral(" ***** Winsock_Error : Index ") + QString::number(i));
    m_s.logs.TraceFictif(QStringLiteral(" Winsock_Error : ") + QString::number(numero) + QStringLiteral(" ==> ")
                         + description + QStringLiteral(" SourceErr WinsockFictif"));
    if (numero == link::WinsockError::kAborted || numero == kWouldBlock)
        m_s.logs.TraceFictif(QStringLiteral(" WinsockFictif_Error : ") + QString::number(numero)
                             + QStringLiteral("\r\n Index : ") + QString::number(i) + QStringLiteral("\r\n"));
    fermeture(i);
}

void ServeurFictif::erreurEcoute()
{
    m_s.logs.TraceFictif(QStringLiteral(" ***** Winsock_Error : Index 0"));
    m_s.logs.TraceFictif(QStringLiteral(" Winsock_Error : ") + m_ecoute.errorString()
                         + QStringLiteral(" SourceErr WinsockFictif"));
    // No client left: the listener alone is set up again.
    m_s.logs.TraceFictif(QStringLiteral(" Warning : Remettre la socket en ecoute "));
    if (!m_ecoute.isListening())
        m_ecoute.listen(m_ecoute.serverAddress(), m_ecoute.serverPort());
}

void ServeurFictif::abandonner(int i, const QString& raison)
{
    m_s.logs.TraceFictif(QStringLiteral(" WinsockFictif : client %1 abandonné : ").arg(i) + raison);
    fermeture(i);
}

// nullopt means there is no client to attach to; an empty text is a valid answer, from a DIAL
// whose text field was empty.
std::optional<QString> ServeurFictif::attacherAppel(qint16 slot, qint32 refCom)
{
    if (!TabFictif::existe(slot))
        return std::nullopt;
    // The client that asked has left: a later client of the slot must not hear of this call.
    if (!m_table[slot].Occupe) {
        m_s.logs.TraceFictif(QStringLiteral(" ===> Appel perdu : instance : ") + QString::number(slot)
                             + QStringLiteral(" RefCom : ") + QString::number(refCom));
        return std::nullopt;
    }
    // From here RepondreFictif() knows the call was placed, so this has to come before the result
    // word: with RefCom still 0 that word would end the request.
    m_table[slot].RefCom = refCom;
    return m_table[slot].TexteAppel;
}

void ServeurFictif::RepondreFictif(qint16 slot, const QString& word)
{
    if (!TabFictif::existe(slot) || !m_table[slot].Occupe) {
        m_s.logs.TraceFictif(QStringLiteral(" ===> Send Commande perdue : instance : ") + QString::number(slot)
                             + QStringLiteral(" Cmd : ") + word);
        return;
    }
    ecrire(slot, word);
    // A result word ends the request unless its call was placed: then the call's end does.
    if (!m_table[slot].Occupe || (word != kResnok && m_table[slot].RefCom != 0))
        return;
    // Reached by RESNOK, or by any word while RefCom is 0. With RefCom 42, another word is written
    // but the slot goes on waiting for the call's end.
    m_attente[std::size_t(slot)] = false;
    platform::HalfCloseConnection* socket = m_sockets[std::size_t(slot)];
    // The client had already finished sending and finEntree() left the slot open for this word;
    // nothing else would close it now.
    if (socket && socket->inputEnded())
        fermeture(slot);
}

void ServeurFictif::ecrire(int slot, const QString& word)
{
    const FictifRecord& r = m_table[slot];
    platform::HalfCloseConnection* socket = m_sockets[std::size_t(slot)];
    if (socket && socket->bytesToWrite() > kAttenteMax) {
        // Deferred: the reply may come from inside this client's own read.
        QMetaObject::invokeMethod(
            this,
            [this, slot, client = QPointer<platform::HalfCloseConnection>(socket)] {
                // By the time this runs the slot may be free or have a new client, who must not be
                // dropped for the old one's backlog.
                if (client && m_sockets[std::size_t(slot)] == client)
                    abandonner(slot, QStringLiteral("le client ne lit plus ses réponses"));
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

void ServeurFictif::finAppel(qint32 refCom)
{
    // slotDeAppel() giving 0 means no slot holds this call, and nothing is written.
    if (const int i = m_table.slotDeAppel(refCom)) {
        RepondreFictif(qint16(i), kResnok);
        // Cleared so that the same call ending twice does not send a second RESNOK.
        m_table[i].RefCom = 0;
    }
}

} // namespace dalvora::appinterface
