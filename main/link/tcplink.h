#pragma once
// A TCP client socket with the events the link needs: connect, data arrival, the peer's
// graceful close apart from a reset, and errors as Winsock numbers. Qt's socket reports a
// FIN and an RST alike, hence a plain non-blocking socket watched by QSocketNotifier.
// A close made by the program raises no event.
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <memory>

class QHostInfo;
class QSocketNotifier;

namespace dalvora::link {

class TcpLink : public QObject {
    Q_OBJECT
public:
    // Bytes waiting to go out beyond which a write is refused: a peer that never reads
    // must not make the program grow without bound.
    static constexpr qsizetype kMaxPendingOutput = 16 * 1024 * 1024;

    explicit TcpLink(QObject* parent = nullptr);
    ~TcpLink() override;

    // Starts connecting; the answer comes as connected() or failed(). Any earlier
    // connection is closed without an event.
    void connectToHost(const QString& host, quint16 port);
    void close();
    bool isConnected() const { return m_state == State::Connected; }
    // Queues the bytes in order; false (nothing queued) when not connected or when the
    // peer has stopped reading.
    bool write(QByteArrayView bytes);

    const QString& remoteHost() const { return m_host; }
    quint16 remotePort() const { return m_port; }
    QString localAddress() const;

Q_SIGNALS:
    void connected();
    void dataArrived(const QByteArray& chunk);
    void closedByPeer();
    void failed(int number, const QString& description);

private:
    enum class State { Idle, Resolving, Connecting, Connected };

    void onLookup(const QHostInfo& info);
    void startConnect(const QHostAddress& address);
    void onWritable();
    void onReadable();
    void flush();
    void fail(int error);
    void failLater(int number, const QString& description);
    void release();

    QString m_host;
    quint16 m_port = 0;
    State m_state = State::Idle;
    int m_fd = -1;
    int m_lookupId = -1;
    quint64 m_generation = 0;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    QByteArray m_pending;   // output not yet taken by the system
    QByteArray m_readBuffer;
};

} // namespace dalvora::link
