#pragma once
// A TCP connection that tells the end of the peer's input from the peer's departure.
// A client that closes its writing side (shutdown(SHUT_WR), what `nc` and `socat` do at the end
// of their input) still reads the answers; QTcpSocket closes the whole connection at the end of
// the input, so this one reads and writes the descriptor itself.
#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <memory>

class QSocketNotifier;
class QTcpSocket;

namespace dalvora::platform {

class HalfCloseConnection final : public QObject {
    Q_OBJECT
public:
    // Takes over the connection of accepted (or of a socket that has just connected), with the
    // bytes it has already read; accepted is then closed and may be deleted.
    explicit HalfCloseConnection(QTcpSocket& accepted, QObject* parent = nullptr);
    ~HalfCloseConnection() override;
    HalfCloseConnection(const HalfCloseConnection&) = delete;
    HalfCloseConnection& operator=(const HalfCloseConnection&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool inputEnded() const { return m_inputEnded; }
    QHostAddress peerAddress() const { return m_peer; }
    // The system's send buffer: small, it finds early a peer that never reads.
    void setSendBufferSize(int bytes);

    // The bytes received and not read yet.
    QByteArray readAll();
    qint64 bytesAvailable() const { return m_input.size(); }
    // Queues the bytes; they leave from the event loop, those of one pass together, as the
    // system takes them. A failed send is reported by failed(), from the event loop.
    void write(const QByteArray& bytes);
    qint64 bytesToWrite() const { return m_output.size(); }
    // Closes once the queued bytes are sent (or cannot be); then closed().
    void closeAfterSending();
    // Closes at once; no signal.
    void abort();

Q_SIGNALS:
    void readyRead();
    // The peer will send nothing more; it may still read.
    void inputFinished();
    // The connection broke (the peer reset it, or a send failed): it is closed.
    void failed(const QString& description);
    // closeAfterSending() has closed the connection.
    void closed();

private:
    void readable();
    void flush();
    void fail(int error);

    int m_fd = -1;
    QHostAddress m_peer;
    QByteArray m_input;
    QByteArray m_output;
    bool m_inputEnded = false;
    bool m_closing = false;
    std::unique_ptr<QSocketNotifier> m_read;
    std::unique_ptr<QSocketNotifier> m_write;
};

} // namespace dalvora::platform
