/*
 * Feeds agent and queue lines from the CTI server to the board over two sockets. start() binds UDP
 * and connects TCP; TCP bytes pass through the line cutter and the parser, while datagrams are
 * first checked against the server's known addresses. Both paths end in the same agentLine signal.
 * m_closing makes the end of the connection silent once close() or a fatal error has dealt with
 * it.
 */
#include "supervision/supervisionstream.h"

#include "foundation/logs.h"

#include <QHostInfo>
#include <QNetworkDatagram>

namespace dalvora::supervision {

namespace {

bool sameAddress(const QHostAddress& a, const QHostAddress& b)
{
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4 | QHostAddress::ConvertLocalHost);
}

} // namespace

SupervisionStream::SupervisionStream(const foundation::Logs& logs, QObject* parent)
    : QObject(parent), m_logs(logs)
{
    connect(&m_tcp, &QTcpSocket::connected, this, &SupervisionStream::onConnected);
    connect(&m_tcp, &QTcpSocket::readyRead, this, &SupervisionStream::onReadyRead);
    connect(&m_tcp, &QTcpSocket::disconnected, this, &SupervisionStream::onDisconnected);
    connect(&m_tcp, &QTcpSocket::errorOccurred, this, &SupervisionStream::onError);
    connect(&m_udp, &QUdpSocket::readyRead, this, &SupervisionStream::onDatagrams);
}

QByteArray SupervisionStream::greeting()
{
    return "\x02Version|" + QByteArray::number(DALVORA_VERSION_MAJOR) + '.' + QByteArray::number(DALVORA_VERSION_MINOR)
           + "|\r\n";
}

void SupervisionStream::start(const StreamEndpoint& endpoint)
{
    const QHostAddress local = endpoint.udpAddress.isNull() ? QHostAddress(QHostAddress::LocalHost) : endpoint.udpAddress;
    // A failed bind is only traced: the TCP connection is still tried, and m_localIp falls back to
    // the requested address so that there is one to announce.
    if (m_udp.bind(local, endpoint.udpPort))
        m_localIp = m_udp.localAddress().toString();
    else
        m_logs.TraceInfo(QStringLiteral(" WinsockSup_Bind : ") + local.toString() + QLatin1Char(':')
                         + QString::number(endpoint.udpPort) + QStringLiteral(" - ") + m_udp.errorString());
    if (m_localIp.isEmpty())
        m_localIp = local.toString();

    if (QHostAddress literal; literal.setAddress(endpoint.host)) {
        m_serverAddresses << literal;
    } else {
        // The answer comes later through the event loop. Until then, datagrams pass only if
        // onConnected() has already added the peer.
        QHostInfo::lookupHost(endpoint.host, this, [this](const QHostInfo& info) {
            m_serverAddresses << info.addresses();
        });
    }
    m_tcp.connectToHost(endpoint.host, endpoint.port);
}

void SupervisionStream::close()
{
    // Set before abort(), which can emit disconnected during the call; onDisconnected() would
    // otherwise report a loss.
    m_closing = true;
    m_tcp.abort();
    m_udp.close();
}

void SupervisionStream::onConnected()
{
    m_logs.TraceInfo(QStringLiteral(" WinsockReceiveSupVYL_Connect : "));
    // Done before connected() is emitted, because its receiver asks for supervision and datagrams
    // may follow.
    if (!m_serverAddresses.contains(m_tcp.peerAddress()))
        m_serverAddresses << m_tcp.peerAddress();
    Q_EMIT connected();
    m_tcp.write(greeting());
}

void SupervisionStream::onReadyRead()
{
    const QByteArray bytes = m_tcp.readAll();
    // Each view is valid only during its call, as it points into bytes or into the cutter's
    // buffer.
    m_cutter.append(bytes, [this](QByteArrayView line) { handleLine(line); });
    // One trace covers all the lines dropped in this read.
    if (m_cutter.droppedLines() != m_tooLong) {
        m_tooLong = m_cutter.droppedLines();
        m_logs.TraceInfo(QStringLiteral(" WinsockReceiveSupVYL : ligne sans fin ignorée au-delà de %1 octets")
                             .arg(LineCutter::kMaxLine));
    }
}

void SupervisionStream::handleLine(QByteArrayView line)
{
    // A line that is not one of the two kinds is dropped without a trace.
    const std::optional<StreamLine> parsed = parseStreamLine(line);
    if (!parsed)
        return;
    if (const auto* agent = std::get_if<AgentLine>(&*parsed))
        Q_EMIT agentLine(agent->agent, agent->state, agent->extension, agent->detail);
    else if (const auto* queue = std::get_if<QueueLine>(&*parsed))
        Q_EMIT queueLine(queue->queue, queue->value);
}

void SupervisionStream::onDisconnected()
{
    if (m_closing)
        return;
    m_logs.TraceInfo(QStringLiteral(" WinsockReceiveSupVYL_Close : "));
    Q_EMIT lost();
}

void SupervisionStream::onError(QAbstractSocket::SocketError error)
{
    // A close by the peer also raises disconnected, so onDisconnected() reports it and lost() is
    // emitted once.
    if (m_closing || error == QAbstractSocket::RemoteHostClosedError)
        return;
    m_logs.TraceInfo(QStringLiteral(" WinsockReceiveSupVYL_Error : ") + m_tcp.errorString());
    if (error == QAbstractSocket::ConnectionRefusedError)
        return; // 10061: the board stays, without its stream
    // Keeps the abort() below from emitting lost() a second time through onDisconnected().
    m_closing = true;
    m_tcp.abort();
    Q_EMIT lost();
}

void SupervisionStream::onDatagrams()
{
    // Drains the queue, because readyRead is not emitted again while a datagram is left unread.
    while (m_udp.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp.receiveDatagram();
        const QByteArray data = datagram.data();
        if (!fromServer(datagram.senderAddress())) {
            m_logs.TraceInfo(QStringLiteral(" WinsockSup : datagramme ignoré de ") + datagram.senderAddress().toString());
            continue;
        }
        const std::optional<AgentLine> agent = parseDatagram(data);
        if (!agent)
            continue;
        Q_EMIT agentLine(agent->agent, agent->state, agent->extension, agent->detail);
    }
}

bool SupervisionStream::fromServer(const QHostAddress& sender) const
{
    // With no known address yet, the loop finds nothing and the datagram is refused.
    for (const QHostAddress& server : m_serverAddresses)
        if (sameAddress(server, sender))
            return true;
    return false;
}

} // namespace dalvora::supervision
