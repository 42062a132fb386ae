/*
 * Runs on the calling thread's event loop: the waits turn it, new connections are adopted, and
 * readyRead appends to m_received, from which expect() consumes at the front. One client is
 * current at a time, and a newer connection replaces it.
 */
#include "fakectiserver.h"

#include "ctiframes.h"
#include "eventwait.h"


#include <sys/socket.h>

namespace dalvora::test {

FakeCtiServer::FakeCtiServer(QObject* parent) : FakeCtiServer(OnPort{0}, parent) {}

FakeCtiServer::FakeCtiServer(OnPort port, QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeCtiServer::onNewConnection);
    m_server.listen(QHostAddress::LocalHost, port.port);
    // Kept because the listener reports port 0 once closed, while listenAgain() needs the same
    // number.
    m_port = m_server.serverPort();
}

FakeCtiServer::~FakeCtiServer()
{
    // The socket is a child, deleted only after this class's members are gone, so it is closed
    // while they still exist.
    if (m_client)
        m_client->abort();
}

void FakeCtiServer::onNewConnection()
{
    // One signal may stand for several pending connections; the last one adopted stays current.
    while (QTcpSocket* socket = m_server.nextPendingConnection())
        adopt(socket);
}

void FakeCtiServer::adopt(QTcpSocket* socket)
{
    if (m_client) {
        m_client->abort();
        m_client->deleteLater();
    }
    m_client = socket;
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_received.clear();
    ++m_accepted;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        // A replaced socket lives until its deferred deletion, and its bytes must not mix with the
        // new client's.
        if (socket == m_client)
            m_received += socket->readAll();
    });
}

bool FakeCtiServer::waitForConnection(int timeoutMs)
{
    const int wanted = m_waitedFor + 1;
    if (!runEventsUntil([&] { return m_accepted >= wanted; }, timeoutMs)) {
        m_error = QStringLiteral("no connection within %1 ms").arg(timeoutMs);
        return false;
    }
    // Takes in all connections so far: if two came before the first wait, that wait succeeds at
    // once and the next one needs a third.
    m_waitedFor = m_accepted;
    return true;
}

bool FakeCtiServer::isClientConnected() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

bool FakeCtiServer::waitForBytes(qsizetype n, int timeoutMs)
{
    return runEventsUntil([&] { return m_received.size() >= n; }, timeoutMs);
}

bool FakeCtiServer::waitForClose(int timeoutMs)
{
    return runEventsUntil([this] { return !isClientConnected(); }, timeoutMs);
}

bool FakeCtiServer::expect(const QByteArray& bytes, int timeoutMs)
{
    const bool arrived = waitForBytes(bytes.size(), timeoutMs);
    const QByteArray head = m_received.left(bytes.size());
    // On a mismatch nothing is consumed. With "ABC" received, expecting "AB" leaves "C".
    if (head != bytes) {
        m_error = QStringLiteral("expected \"%1\", %2 \"%3\"")
                      .arg(QString::fromLatin1(bytes.toPercentEncoding(" |.@:-")),
                           arrived ? QStringLiteral("got") : QStringLiteral("timed out with"),
                           QString::fromLatin1(m_received.toPercentEncoding(" |.@:-")));
        return false;
    }
    m_received.remove(0, bytes.size());
    return true;
}

bool FakeCtiServer::expectSilence(int ms)
{
    const qsizetype before = m_received.size();
    // The condition never holds, so events run for the full time; bytes already waiting do not
    // count.
    runEventsUntil([] { return false; }, ms);
    if (m_received.size() != before) {
        m_error = QStringLiteral("unexpected \"%1\"").arg(QString::fromLatin1(m_received.mid(before)));
        return false;
    }
    return true;
}

QByteArray FakeCtiServer::takeReceived()
{
    QByteArray out;
    out.swap(m_received);
    return out;
}

void FakeCtiServer::send(const QByteArray& bytes)
{
    if (!m_client)
        return;
    m_client->write(bytes);
    m_client->flush();
}

qint64 FakeCtiServer::unsentBytes() const
{
    return m_client ? m_client->bytesToWrite() : 0;
}

void FakeCtiServer::sendFrame(int opcode, const QByteArray& payload) { send(ctiFrame(opcode, payload)); }

void FakeCtiServer::sendSplit(const QByteArray& bytes, const QList<qsizetype>& cuts, int pauseMs)
{
    qsizetype from = 0;
    QList<qsizetype> ends = cuts;
    ends.append(bytes.size());
    for (const qsizetype end : ends) {
        // Skips empty pieces and cuts that go backwards. Ten bytes cut at 3 and 7 go out as 3, 4
        // and 3, with no pause after the last.
        if (end <= from)
            continue;
        send(bytes.mid(from, end - from));
        from = end;
        if (from < bytes.size())
            runEventsUntil([] { return false; }, pauseMs);
    }
}

void FakeCtiServer::closeGracefully()
{
    if (m_client)
        m_client->disconnectFromHost();
}

void FakeCtiServer::reset()
{
    if (!m_client)
        return;
    // Linger on with zero time makes the close send RST, so it must be set before abort() closes
    // the descriptor.
    const linger hard{1, 0};
    ::setsockopt(int(m_client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    m_client->abort();
}

void FakeCtiServer::stopListening()
{
    // The listener must give up the port before m_held can take it; the current client stays
    // connected.
    m_server.close();
    m_held.emplace(m_port);
}

bool FakeCtiServer::listenAgain()
{
    m_held.reset();
    return m_server.listen(QHostAddress::LocalHost, m_port);
}

} // namespace dalvora::test
