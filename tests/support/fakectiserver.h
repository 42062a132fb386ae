#pragma once
// A scripted CTI server on 127.0.0.1 (port 0) for tests: it accepts the program's
// connections one after the other, checks the exact bytes it receives, sends frames whole
// or in pieces, stays silent, closes gracefully or resets the connection, and can stop
// listening so that connections are refused.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include "tests/support/refusingport.h"

#include <optional>

namespace dalvora::test {

class FakeCtiServer : public QObject {
    Q_OBJECT
public:
    explicit FakeCtiServer(QObject* parent = nullptr);
    // On a port of one's choosing, for a program setting that only holds a few digits.
    struct OnPort {
        quint16 port;
    };
    explicit FakeCtiServer(OnPort port, QObject* parent = nullptr);
    ~FakeCtiServer() override;

    quint16 port() const { return m_port; }
    // Waits for the next accepted connection (one already waiting counts).
    bool waitForConnection(int timeoutMs = 2000);
    bool isClientConnected() const;
    // Waits until the program has closed its connection.
    bool waitForClose(int timeoutMs = 5000);
    int connectionCount() const { return m_accepted; }

    // True when the next bytes received are exactly these; they are then consumed. On a
    // mismatch or a timeout, false, with the reason in lastError().
    bool expect(const QByteArray& bytes, int timeoutMs = 2000);
    // Waits until at least n bytes are waiting, unconsumed.
    bool waitForBytes(qsizetype n, int timeoutMs = 2000);
    // Nothing arrives during the whole wait.
    bool expectSilence(int ms);
    QByteArray received() const { return m_received; }
    QByteArray takeReceived();
    const QString& lastError() const { return m_error; }

    void send(const QByteArray& bytes);
    // Bytes sent that the socket has not handed to the system yet (the program reads slower).
    qint64 unsentBytes() const;
    void sendFrame(int opcode, const QByteArray& payload = {});
    // The bytes in pieces cut at the given offsets, each written and flushed on its own,
    // with events run for pauseMs in between so the program reads each piece apart.
    void sendSplit(const QByteArray& bytes, const QList<qsizetype>& cuts, int pauseMs = 30);

    // FIN, after the bytes sent so far.
    void closeGracefully();
    // RST: the connection is aborted with no linger.
    void reset();
    // Closes the listener and holds its port: further connections are refused. listenAgain()
    // reopens it on the same port.
    void stopListening();
    bool listenAgain();

private:
    void onNewConnection();
    void adopt(QTcpSocket* socket);

    QTcpServer m_server;
    quint16 m_port = 0;
    std::optional<RefusingPort> m_held;
    QPointer<QTcpSocket> m_client;
    QByteArray m_received;
    QString m_error;
    int m_accepted = 0;
    int m_waitedFor = 0;
};

} // namespace dalvora::test
