#pragma once
// A TCP client socket with the events the link needs: connect, data arrival, the peer's
// graceful close apart from a reset, and errors as Winsock numbers. Qt's socket reports a
// FIN and an RST alike, hence a plain non-blocking socket watched by QSocketNotifier.
// A close made by the program raises no event; it first writes out what is queued, so
// that the last frames (a log-off's) reach the server before the end of the stream.
#include "foundation/durations.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <memory>

class QDeadlineTimer;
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
    // Writes out the queued output, waiting at most the flush timeout for the peer to take
    // it, then ends the stream and closes. Output still queued then is dropped.
    void close();
    void setCloseFlushTimeout(int ms) { m_closeFlushTimeout = ms; }
    bool isConnected() const { return m_state == State::Connected; }
    // Queues the bytes in order; false (nothing queued) when not connected or when the
    // peer has stopped reading.
    bool write(QByteArrayView bytes);
    // Bytes queued that the system has not taken yet.
    qsizetype pendingOutput() const { return m_pending.size(); }
    // While paused nothing is read: what the peer sends waits in the system's buffers, and
    // once they are full TCP holds the peer back. Lasts across connections.
    void setReadingPaused(bool paused);
    bool readingPaused() const { return m_readingPaused; }
    // The most one arrival hands on.
    static constexpr qsizetype kReadChunk = 256 * 1024;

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
    void writeOutBeforeClose();
    void discardInput(const QDeadlineTimer& deadline);
    void fail(int error);
    void failLater(int number, const QString& description);
    void release();

    QString m_host;
    quint16 m_port = 0;
    State m_state = State::Idle;
    int m_fd = -1;
    int m_lookupId = -1;
    quint64 m_generation = 0;
    int m_closeFlushTimeout = foundation::Durations{}.linkCloseFlush;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    QByteArray m_pending;   // output not yet taken by the system
    QByteArray m_readBuffer;
    bool m_readingPaused = false;
};

} // namespace dalvora::link
