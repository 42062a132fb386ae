/*
 * Plays the softphone's end of a control connection. A worker object living on its own thread owns
 * the server and its sockets, cuts netstrings out of the bytes that arrive, records each command
 * and then writes the scripted answer. The test's thread has it send or close through blocking
 * queued calls. The commands, the answers and the connection state are shared between both threads
 * under one mutex, and a condition variable wakes the waiting calls when a command comes or the
 * connection changes.
 */
#include "tests/support/scriptedsoftphone.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>

namespace dalvora::test {

class ScriptedSoftphoneWorker : public QObject {
public:
    explicit ScriptedSoftphoneWorker(ScriptedSoftphone& owner) : m_owner(owner) {}

    quint16 listen()
    {
        // Created here and not in the constructor, because listen() runs on the worker's thread
        // and the server and its sockets must belong to that thread.
        m_server = new QTcpServer(this);
        // Port 0 lets the system pick a free port, which serverPort() then reports.
        m_server->listen(QHostAddress::LocalHost, 0);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection()) {
                // There is one client at a time: a new connection replaces the earlier one, and
                // half a frame left over from that one is dropped with the buffer.
                if (m_client)
                    m_client->deleteLater();
                m_client = socket;
                m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                m_buffer.clear();
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    // A replaced socket may report its end late; that must not mark the newer
                    // connection as lost.
                    if (socket == m_client)
                        m_owner.setConnected(false);
                });
                m_owner.setConnected(true);
            }
        });
        return m_server->serverPort();
    }

    void write(const QByteArray& bytes)
    {
        if (m_client)
            m_client->write(bytes);
    }

    void writeJson(const QJsonObject& json)
    {
        const QByteArray payload = QJsonDocument(json).toJson(QJsonDocument::Compact);
        // The length counts UTF-8 bytes, not characters: {"a":1} has 7 bytes and goes out as
        // 7:{"a":1}, with the comma as the end of the frame.
        write(QByteArray::number(payload.size()) + ':' + payload + ',');
    }

    void close()
    {
        if (m_client)
            m_client->disconnectFromHost();
    }

private:
    void read(QTcpSocket* socket)
    {
        // TCP may split a frame or join several, so bytes pile up here and the loop takes out
        // every complete frame, leaving the rest for the next call.
        m_buffer += socket->readAll();
        for (;;) {
            const qsizetype colon = m_buffer.indexOf(':');
            if (colon < 0)
                return;
            const qsizetype length = m_buffer.left(colon).toLongLong();
            // For "5:hello," the colon is at 1 and the length is 5, so 1 + 1 + 5 + 1 = 8 bytes
            // must be there, the closing comma included.
            if (m_buffer.size() < colon + 1 + length + 1)
                return;
            const QJsonObject json = QJsonDocument::fromJson(m_buffer.mid(colon + 1, length)).object();
            m_buffer.remove(0, colon + 1 + length + 1);
            const QString name = json.value(QStringLiteral("command")).toString();
            const QString params = json.value(QStringLiteral("params")).toString();
            // Recorded before the answer is looked up and written: a test woken by this command
            // may run before the reply has left, so its answer has to be scripted before the
            // command comes.
            m_owner.record(params.isEmpty() ? name : name + QLatin1Char(' ') + params);
            const ScriptedSoftphone::Answer answer = m_owner.answerFor(name);
            // The command's token goes back unchanged, which lets the client match the answer to
            // its command.
            writeJson({{QStringLiteral("response"), true},
                       {QStringLiteral("ok"), answer.ok},
                       {QStringLiteral("data"), answer.data},
                       {QStringLiteral("token"), json.value(QStringLiteral("token"))}});
        }
    }

    ScriptedSoftphone& m_owner;
    QTcpServer* m_server = nullptr;
    // Becomes null by itself when the socket is deleted, so write() and close() then do nothing.
    QPointer<QTcpSocket> m_client;
    QByteArray m_buffer;
};

QString ScriptedSoftphone::reginfo(const QString& aor, const QString& status)
{
    // Pads the address to 42 columns; a longer one is kept whole and pushes the status to the
    // right.
    return QStringLiteral("\n--- User Agents (1) ---\n> ") + aor.leftJustified(42) + status + QStringLiteral("\n\n");
}

ScriptedSoftphone::ScriptedSoftphone()
{
    m_worker = new ScriptedSoftphoneWorker(*this);
    m_worker->moveToThread(&m_thread);
    // The worker is deleted on its own thread as that thread finishes, together with the server
    // and the sockets that are its children.
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // Blocks until the worker listens, so m_port is set before the constructor returns and port()
    // can read it without the lock.
    QMetaObject::invokeMethod(m_worker, [this] { m_port = m_worker->listen(); }, Qt::BlockingQueuedConnection);
}

ScriptedSoftphone::~ScriptedSoftphone()
{
    // The thread must have ended before the members go, since the worker uses the mutex and the
    // lists through its reference to this object.
    m_thread.quit();
    m_thread.wait();
}

void ScriptedSoftphone::answer(const QString& command, bool ok, const QString& data)
{
    std::lock_guard lock(m_mutex);
    m_answers[command] = Answer{ok, data};
}

ScriptedSoftphone::Answer ScriptedSoftphone::answerFor(const QString& command) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_answers.find(command);
    return it == m_answers.end() ? Answer{} : it->second;
}

void ScriptedSoftphone::record(const QString& command)
{
    {
        std::lock_guard lock(m_mutex);
        m_commands.append(command);
    }
    // Notified after the lock is released, so that a woken waiter can take the mutex at once.
    m_changed.notify_all();
}

void ScriptedSoftphone::setConnected(bool connected)
{
    {
        std::lock_guard lock(m_mutex);
        m_connected = connected;
        if (connected)
            ++m_connections;
    }
    m_changed.notify_all();
}

bool ScriptedSoftphone::waitForConnection(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_connected; });
}

bool ScriptedSoftphone::waitForDisconnection(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // Before the first client has come the state is also "not connected"; the count keeps that
    // from passing for a disconnection.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_connections > 0 && !m_connected; });
}

bool ScriptedSoftphone::waitForCommands(qsizetype n, int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_commands.size() >= n; });
}

QStringList ScriptedSoftphone::commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

QStringList ScriptedSoftphone::takeCommands()
{
    std::lock_guard lock(m_mutex);
    // m_taken is the index of the first command not yet taken. The list itself is never shortened,
    // so commands() still returns the whole history.
    const QStringList taken = m_commands.mid(m_taken);
    m_taken = m_commands.size();
    return taken;
}

bool ScriptedSoftphone::expectCommands(const QStringList& expected, int timeoutMs)
{
    // Waits for the number of commands only, then compares. Whatever has come is taken even on a
    // mismatch or a timeout, so the next call starts after it. An empty list returns at once and
    // shows only that nothing was pending at that moment.
    std::unique_lock lock(m_mutex);
    const bool arrived = m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                            [&] { return m_commands.size() - m_taken >= expected.size(); });
    const QStringList got = m_commands.mid(m_taken);
    m_taken = m_commands.size();
    return arrived && got == expected;
}

void ScriptedSoftphone::sendCallEvent(const QString& type, const QString& id, const QString& peer,
                                      const QString& direction)
{
    sendEvent({{QStringLiteral("event"), true},
               {QStringLiteral("type"), type},
               {QStringLiteral("class"), QStringLiteral("call")},
               {QStringLiteral("accountaor"), QStringLiteral("sip:agent@127.0.0.1")},
               {QStringLiteral("direction"), direction},
               {QStringLiteral("peeruri"), peer},
               {QStringLiteral("id"), id},
               {QStringLiteral("param"), peer}});
}

void ScriptedSoftphone::sendEvent(const QJsonObject& event)
{
    // Returns once the worker has handed the event to its socket. Calling this on the worker's own
    // thread would deadlock.
    QMetaObject::invokeMethod(m_worker, [this, event] { m_worker->writeJson(event); }, Qt::BlockingQueuedConnection);
}

void ScriptedSoftphone::sendRaw(const QByteArray& bytes)
{
    // No netstring framing is added, so a test can send partial or malformed frames.
    QMetaObject::invokeMethod(m_worker, [this, bytes] { m_worker->write(bytes); }, Qt::BlockingQueuedConnection);
}

void ScriptedSoftphone::closeConnection()
{
    QMetaObject::invokeMethod(m_worker, [this] { m_worker->close(); }, Qt::BlockingQueuedConnection);
}

} // namespace dalvora::test
