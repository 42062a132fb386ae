/*
 * Keeps one outgoing connection to the web-services gateway, runs the commands that arrive on it
 * and sends back acknowledgements and events. aim starts an attempt on the socket, and onConnected
 * hands the connection to m_link, through which all later reads and writes pass. readPending
 * splits the bytes into lines and gives the framed ones to parse. A lost link goes through
 * onClosed, which arms the timer whose tick tries again while attempts remain.
 */
#include "appinterface/webgateway.h"
#include "appinterface/clientframes.h"

#include "agent/agentevents.h"
#include "appinterface/commanddecoder.h"
#include "appinterface/applicationevents.h"
#include "appinterface/interfacetrace.h"
#include "appinterface/applicationsockets.h"
#include "common/fields.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "session/agentprofile.h"
#include "platform/cp1252.h"
#include "platform/halfcloseconnection.h"
#include "platform/numbers.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace dalvora::appinterface {

namespace {
constexpr char kStx = '\x02';
const QString kHostKey = QStringLiteral("NAMESERVEUR_WEB");
const QString kPortKey = QStringLiteral("NUMSOCKET_WEB");
const QString kDefaultPort = QStringLiteral("4241");
} // namespace

WebGateway::WebGateway(Services services, Agent agent, QObject* parent)
    : QObject(parent), m_s(services), m_agent(agent)
{
    connect(&m_socket, &QTcpSocket::connected, this, &WebGateway::onConnected);
    connect(&m_socket, &QTcpSocket::disconnected, this, &WebGateway::onClosed);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // Qt follows this error with disconnected, which already leads to onClosed; handling both
        // would close twice.
        if (e == QAbstractSocket::RemoteHostClosedError)
            return;
        m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_Error : ") + m_socket.errorString());
        m_buffer.clear();
        onClosed();
    });
    connect(&m_timer, &QTimer::timeout, this, &WebGateway::tick);
}

WebGateway::~WebGateway()
{
    // The sockets are destroyed after this object: they must not call back into it.
    m_socket.disconnect(this);
    if (m_link)
        m_link->disconnect(this);
}

void WebGateway::closeLink(bool sendPending)
{
    // A close that waited for the lines in hand belonged to this link.
    m_closeWhenRead = false;
    {
        // abort() can emit disconnected at once, which would run onClosed from inside this close
        // and arm the timer again.
        const QSignalBlocker silence(m_socket);
        m_socket.abort();
    }
    if (!m_link)
        return;
    // The member is emptied before the link is touched, so a nested call finds no link to close a
    // second time.
    platform::HalfCloseConnection* link = std::exchange(m_link, nullptr);
    link->disconnect(this);
    if (sendPending)
        link->closeAfterSending();
    else
        link->abort();
    // It may be inside one of its own signals.
    link->deleteLater();
}

void WebGateway::aim()
{
    QString host = m_s.settings.LireGestion(foundation::sections::kConnexion, kHostKey);
    // An empty name or "0" means that no separate gateway is set, and the general server name is
    // used.
    if (host.isEmpty() || host == QLatin1String("0"))
        host = m_s.settings.LireGestion(foundation::sections::kConnexion, foundation::keys::kNameServeur);
    QString port = m_s.settings.LireGestion(foundation::sections::kConnexion, kPortKey);
    if (port.isEmpty()) {
        port = kDefaultPort;
        // The default is stored, so the setting exists from the next read on.
        m_s.settings.EcrireGestion(foundation::sections::kConnexion, kPortKey, port);
    }
    closeLink(false);
    m_socket.connectToHost(host, quint16(platform::valInteger(port)));
    // The timer runs from the start of the attempt, so one that neither connects nor fails is
    // replaced at the next tick.
    m_timer.start(m_s.durations.webServiceRetry);
    m_s.logs.TraceInfo(QStringLiteral("Request CNX WebServices IP / Port ") + host + QStringLiteral(" / ") + port);
}

void WebGateway::ConnecterWebService()
{
    // The first attempt is not counted: with kAttempts at 5, a gateway that never answers is tried
    // once here and five times by tick.
    m_attempts = kAttempts;
    aim();
}

void WebGateway::FermerWebService()
{
    // Stopping the timer is what makes this close final, unlike onClosed, which starts it.
    m_timer.stop();
    m_connected = false;
    m_buffer.clear();
    closeLink(false);
}

QString WebGateway::identity() const
{
    return ApplicationEventSender::logonAgentText(m_agent.profile.NomAgent, m_agent.nameBv, m_agent.profile.Tel);
}

void WebGateway::onConnected()
{
    {
        // QTcpSocket would end the whole connection at the end of the gateway's input.
        const QSignalBlocker silence(m_socket);
        m_link = new platform::HalfCloseConnection(m_socket, this);
    }
    connect(m_link, &platform::HalfCloseConnection::readyRead, this, &WebGateway::readPending);
    connect(m_link, &platform::HalfCloseConnection::inputFinished, this, &WebGateway::onInputEnded);
    connect(m_link, &platform::HalfCloseConnection::failed, this, &WebGateway::onClosed);
    m_buffer.clear();
    m_timer.stop();
    // A successful connection restores the full count, so each later loss gets all its retries.
    m_attempts = kAttempts;
    m_connected = true;
    m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_Connect "));
    // The gateway learns who the agent is before it receives the agent's state.
    EnvoyerWebService(identity());
    m_s.events.EnvoyerEvtAgentACD(qint16(m_agent.etat.AgentACD()));
}

void WebGateway::EnvoyerWebService(const QString& text)
{
    const QByteArray frame = kStx + ApplicationSocketServer::eventFrame(text);
    if (m_link)
        m_link->write(frame);
    m_s.logs.TraceInfo(QStringLiteral("SendWebService : ") + platform::fromCp1252(frame));
}

void WebGateway::AckWebService(const QByteArray& ack)
{
    // The line ending is added here, so callers pass the bare code, such as "2001T".
    const QByteArray frame = kStx + ack + "\r\n";
    if (m_link)
        m_link->write(frame);
    m_s.logs.TraceInfo(QStringLiteral("SendWebService : ") + platform::fromCp1252(frame));
}

void WebGateway::readPending()
{
    if (!m_link)
        return;
    m_buffer += m_link->readAll();
    // A command that waits with events running lets more bytes in: the loop below takes
    // their lines in turn.
    if (m_reading)
        return;
    const QScopedValueRollback<bool> reading(m_reading, true);
    // Complete lines first; the cap bounds only what waits for its CR LF.
    qsizetype finish;
    while ((finish = m_buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = m_buffer.left(finish);
        m_buffer.remove(0, finish + 2);
        const QString text = platform::fromCp1252(line);
        // The code of a log-in sits in the frame's payload, after STX, the type and the length.
        const qsizetype header = line.startsWith(kStx) ? 5 : 0;
        m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_DataArrival < -- ") + text.left(header)
                           + ApplicationCommandDecoder::maskCode(text.mid(header)));
        // A line without STX is logged and then dropped without an answer.
        if (line.startsWith(kStx))
            parse(text.mid(1));
        // Handling a command can run events that close the link; the remaining lines then belong
        // to a connection that is gone.
        if (!m_connected)
            return;
    }
    if (m_buffer.size() > kBufferMax) {
        m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_DataArrival !!! Buffer Full *********************** "));
        m_buffer.clear();
        onClosed();
    } else if (m_closeWhenRead) {
        onClosed();
    }
}

void WebGateway::onInputEnded()
{
    if (m_reading)
        m_closeWhenRead = true;
    else
        onClosed();
}

void WebGateway::parse(const QString& line)
{
    const auto [length, payload] = splitWebCommand(line);
    const QString mask = ApplicationCommandDecoder::maskCode(payload);
    m_s.logs.TraceInfo(QStringLiteral("AnalyseMsgWebServices : ") + line.left(4) + mask);
    m_s.trace.TraceSocketEntree(line.left(1) + QString::number(length) + mask);
    QString rest = payload;
    // Code 3 is answered here and never reaches the decoder: an acknowledgement, then identity and
    // state as after connecting. The field is taken from a copy, so the decoder still gets the
    // full payload for other codes.
    if (length > 0 && platform::val(common::ExtraireChamp(rest)) == 3.0) {
        AckWebService("2001T");
        m_s.trace.TraceSocketSortie(QStringLiteral("Ack : 2001T"));
        EnvoyerWebService(identity());
        m_s.events.EnvoyerEvtAgentACD(qint16(m_agent.etat.AgentACD()));
        return;
    }
    QString commandText = payload;
    const bool accepted = m_s.decoder.DecoderCdeAppli(commandText, source::kAutomation);
    // Once the decoder is stopping, neither acknowledgement is sent.
    if (m_s.decoder.stopping())
        return;
    if (accepted) {
        AckWebService("2001T");
        m_s.trace.TraceSocketSortie(QStringLiteral("Ack WebServices: 2001T"));
    } else {
        AckWebService("2001F");
        m_s.trace.TraceSocketSortie(QStringLiteral("Erreur WebServices : 2001F"));
    }
}

void WebGateway::onClosed()
{
    m_s.logs.TraceInfo(QStringLiteral(" Sck_WebServices_Close  "));
    // Pending bytes are sent first, so an answer already written still reaches a gateway that has
    // finished sending.
    closeLink(true);
    m_connected = false;
    m_buffer.clear();
    m_timer.start(m_s.durations.webServiceRetry);
}

void WebGateway::tick()
{
    // With no attempts left the timer stops, and the link stays down until ConnecterWebService is
    // called again.
    if (m_attempts <= 0) {
        m_timer.stop();
        return;
    }
    --m_attempts;
    aim();
}

} // namespace dalvora::appinterface
