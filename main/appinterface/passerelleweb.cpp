/*
 * Keeps one outgoing TCP link on which commands arrive as lines and are answered.
 * ConnecterWebService() renews the attempts and viser() opens the socket with the retry timer
 * already running; connecte() stops that timer and announces the agent. lire() cuts the input at
 * CR LF and passes the STX lines to analyser(), which acknowledges each with 2001T or 2001F.
 * ferme() drops the link and rearms the timer, and tic() tries again while attempts remain.
 */
#include "appinterface/passerelleweb.h"
#include "appinterface/tramesappli.h"

#include "agent/agentevents.h"
#include "appinterface/decodeurcde.h"
#include "appinterface/evenementsappli.h"
#include "appinterface/interfacetrace.h"
#include "appinterface/socketsappli.h"
#include "common/fields.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "session/agentprofile.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"

#include <QSignalBlocker>

namespace dalvora::appinterface {

namespace {
constexpr char kStx = '\x02';
const QString kCleHote = QStringLiteral("NAMESERVEUR_WEB");
const QString kClePort = QStringLiteral("NUMSOCKET_WEB");
const QString kPortDefaut = QStringLiteral("4241");
} // namespace

PasserelleWeb::PasserelleWeb(Services services, Agent agent, QObject* parent)
    : QObject(parent), m_s(services), m_agent(agent)
{
    connect(&m_socket, &QTcpSocket::connected, this, &PasserelleWeb::connecte);
    connect(&m_socket, &QTcpSocket::readyRead, this, &PasserelleWeb::lire);
    connect(&m_socket, &QTcpSocket::disconnected, this, &PasserelleWeb::ferme);
    // A close by the peer is left to disconnected, which runs ferme() anyway. Other errors, such
    // as a refused connection, may come without disconnected, so the retry has to be armed from
    // here.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError)
            return;
        m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_Error : ") + m_socket.errorString());
        m_tampon.clear();
        ferme();
    });
    connect(&m_timer, &QTimer::timeout, this, &PasserelleWeb::tic);
}

PasserelleWeb::~PasserelleWeb()
{
    // The socket is destroyed after this object: it must not call back into it.
    m_socket.disconnect(this);
}

void PasserelleWeb::viser()
{
    QString hote = m_s.settings.LireGestion(foundation::sections::kConnexion, kCleHote);
    if (hote.isEmpty() || hote == QLatin1String("0"))
        hote = m_s.settings.LireGestion(foundation::sections::kConnexion, QStringLiteral("NAMESERVEUR"));
    QString port = m_s.settings.LireGestion(foundation::sections::kConnexion, kClePort);
    if (port.isEmpty()) {
        port = kPortDefaut;
        m_s.settings.EcrireGestion(foundation::sections::kConnexion, kClePort, port);
    }
    {
        // abort() on an open socket emits disconnected, which would run ferme() in the middle of a
        // new attempt. The blocker ends with this scope, before connectToHost(), so the new
        // connection's signals get through.
        const QSignalBlocker silence(m_socket);
        m_socket.abort();
    }
    m_socket.connectToHost(hote, quint16(platform::valInteger(port)));
    // Runs during the attempt itself: one that neither succeeds nor fails is replaced at the next
    // tic().
    m_timer.start(m_s.durations.webServiceRetry);
    m_s.logs.TraceInfo(QStringLiteral("Request CNX WebServices IP / Port ") + hote + QStringLiteral(" / ") + port);
}

void PasserelleWeb::ConnecterWebService()
{
    // This first try is not counted: with kTentatives at 5, tic() can launch five more before it
    // gives up, six in all.
    m_tentatives = kTentatives;
    viser();
}

void PasserelleWeb::FermerWebService()
{
    m_timer.stop();
    m_connecte = false;
    m_tampon.clear();
    // The abort is silent because ferme(), run by disconnected, would start the timer again and
    // reopen a link closed on request.
    const QSignalBlocker silence(m_socket);
    m_socket.abort();
}

QString PasserelleWeb::identite() const
{
    return EvenementsAppli::texteLogonAgent(m_agent.profil.NomAgent, m_agent.nameBv, m_agent.profil.Tel);
}

void PasserelleWeb::connecte()
{
    m_tampon.clear();
    m_timer.stop();
    // A successful connection restores the full allowance, so only failures in a row use it up.
    m_tentatives = kTentatives;
    m_connecte = true;
    m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_Connect "));
    EnvoyerWebService(identite());
    m_s.evenements.EnvoyerEvtAgentACD(qint16(m_agent.etat.AgentACD()));
}

void PasserelleWeb::EnvoyerWebService(const QString& texte)
{
    const QByteArray trame = kStx + ServeurSocketsAppli::trameEvenement(texte);
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        m_socket.write(trame);
    m_s.logs.TraceInfo(QStringLiteral("SendWebService : ") + platform::fromCp1252(trame));
}

void PasserelleWeb::AckWebService(const QByteArray& ack)
{
    const QByteArray trame = kStx + ack + "\r\n";
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        m_socket.write(trame);
    m_s.logs.TraceInfo(QStringLiteral("SendWebService : ") + platform::fromCp1252(trame));
}

void PasserelleWeb::lire()
{
    m_tampon += m_socket.readAll();
    // Complete lines first; the cap bounds only what waits for its CR LF.
    qsizetype fin;
    while ((fin = m_tampon.indexOf("\r\n")) >= 0) {
        // The line leaves m_tampon before it is handled, so a handler that clears the buffer does
        // not disturb this loop.
        const QByteArray ligne = m_tampon.left(fin);
        m_tampon.remove(0, fin + 2);
        const QString texte = platform::fromCp1252(ligne);
        // The code of a log-in sits in the frame's payload, after STX, the type and the length.
        const qsizetype entete = ligne.startsWith(kStx) ? 5 : 0;
        m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_DataArrival < -- ") + texte.left(entete)
                           + DecodeurCdeAppli::masquerCode(texte.mid(entete)));
        // A line without STX is traced but neither decoded nor acknowledged.
        if (ligne.startsWith(kStx))
            analyser(texte.mid(1));
        // Both ferme() and FermerWebService() lower m_connecte; if handling the line closed the
        // link, nothing more is to be read from it.
        if (!m_connecte)
            return;
    }
    if (m_tampon.size() > kTamponMax) {
        m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_DataArrival !!! Buffer Full *********************** "));
        m_tampon.clear();
        ferme();
    }
}

void PasserelleWeb::analyser(const QString& ligne)
{
    const auto [longueur, payload] = decouperCommandeWeb(ligne);
    const QString masque = DecodeurCdeAppli::masquerCode(payload);
    m_s.logs.TraceInfo(QStringLiteral("AnalyseMsgWebServices : ") + ligne.left(4) + masque);
    m_s.trace.TraceSocketEntree(ligne.left(1) + QString::number(longueur) + masque);
    // A copy, because the extraction works on its argument and the decoder below needs the payload
    // whole.
    QString reste = payload;
    // A first field of 3 asks the agent to identify itself: the reply is the acknowledgement, then
    // the same two announcements as connecte(), and the decoder is not called.
    if (longueur > 0 && platform::val(common::ExtraireChamp(reste)) == 3.0) {
        AckWebService("2001T");
        m_s.trace.TraceSocketSortie(QStringLiteral("Ack : 2001T"));
        EnvoyerWebService(identite());
        m_s.evenements.EnvoyerEvtAgentACD(qint16(m_agent.etat.AgentACD()));
        return;
    }
    QString commande = payload;
    if (m_s.decodeur.DecoderCdeAppli(commande, source::kAutomation)) {
        AckWebService("2001T");
        m_s.trace.TraceSocketSortie(QStringLiteral("Ack WebServices: 2001T"));
    } else {
        AckWebService("2001F");
        m_s.trace.TraceSocketSortie(QStringLiteral("Erreur WebServices : 2001F"));
    }
}

void PasserelleWeb::ferme()
{
    m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_Close  "));
    {
        // When the overflow in lire() leads here the socket is still open, and an audible abort()
        // would enter ferme() a second time.
        const QSignalBlocker silence(m_socket);
        m_socket.abort();
    }
    m_connecte = false;
    m_tampon.clear();
    m_timer.start(m_s.durations.webServiceRetry);
}

void PasserelleWeb::tic()
{
    // Attempts used up: the link stays down until ConnecterWebService() is called again.
    if (m_tentatives <= 0) {
        m_timer.stop();
        return;
    }
    --m_tentatives;
    viser();
}

} // namespace dalvora::appinterface
