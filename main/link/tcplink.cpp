/*
 * Runs one non-blocking TCP connection from the event loop. connectToHost reaches startConnect
 * through a name lookup or, for a literal address, a queued call; the write notifier then brings
 * the outcome to onWritable, which starts the reading. Output waits in m_pending until flush()
 * gets the system to take it, and the write notifier is enabled only while some is left over.
 * release() drops the lookup, notifiers, socket and queued output and raises m_generation, by
 * which queued calls and the read loop notice that their connection is gone.
 */
#include "tcplink.h"

#include "winsockerror.h"

#include <QDeadlineTimer>
#include <QHostInfo>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dalvora::link {
namespace {

// With kReadChunk at 256 KiB, one wake reads at most 1 MiB.
constexpr int kChunksPerWake = 4; // then let other events run
constexpr int kCloseCheckMs = 10; // how often a close looks again at what the peer has taken

// One wait of at most kCloseCheckMs, cut short by the deadline: true when the socket is ready.
bool pollBriefly(int fd, short events, const QDeadlineTimer& deadline)
{
    // The deadline must be a finite one: "forever" gives -1 here, which poll would take as a wait
    // without end.
    const qint64 left = deadline.remainingTime();
    if (left == 0)
        return false;
    pollfd p{fd, events, 0};
    return ::poll(&p, 1, int(std::min<qint64>(left, kCloseCheckMs))) > 0;
}

} // namespace

TcpLink::TcpLink(QObject* parent) : QObject(parent) {}

TcpLink::~TcpLink() { release(); }

// Can be called in any state, also twice in a row. It emits nothing; callers that have something
// to report do so afterwards.
void TcpLink::release()
{
    ++m_generation;
    if (m_lookupId >= 0) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }
    // The notifiers go before the descriptor is closed, since they must not watch a closed number
    // that the system may give out again.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_pending.clear();
    m_state = State::Idle;
}

void TcpLink::close()
{
    // Only a connected socket can have queued output; a lookup or an attempt under way is simply
    // dropped.
    if (m_state == State::Connected)
        writeOutBeforeClose();
    release();
}

// A blocking wait, and a short one: running the event loop here would let handlers reach
// the link in the middle of its close.
void TcpLink::writeOutBeforeClose()
{
    // A negative timeout counts as 0: what the system takes at once is still sent, but nothing is
    // waited for.
    const QDeadlineTimer deadline(std::max(m_closeFlushTimeout, 0));
    while (!m_pending.isEmpty()) {
        const ssize_t sent = ::send(m_fd, m_pending.constData(), size_t(m_pending.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            m_pending.remove(0, sent);
            continue;
        }
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) && !deadline.hasExpired()) {
            pollBriefly(m_fd, POLLOUT, deadline);
            continue;
        }
        break;
    }
    // The end of the stream follows the data. Until the peer has acknowledged it all, its
    // input is read and dropped: a close with unread input resets the connection, and a
    // reset throws away what has not left yet.
    ::shutdown(m_fd, SHUT_WR);
    for (;;) {
        discardInput(deadline);
        int unacknowledged = 0;
        if (::ioctl(m_fd, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0 || deadline.hasExpired())
            return;
        // An acknowledgement does not wake this poll, only input or the end of the stream does;
        // hence the short waits, with SIOCOUTQ asked again after each.
        pollBriefly(m_fd, POLLIN, deadline);
    }
}

// A peer that keeps sending does not hold the close past its deadline.
void TcpLink::discardInput(const QDeadlineTimer& deadline)
{
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if ((got > 0 || (got < 0 && errno == EINTR)) && !deadline.hasExpired())
            continue;
        return;
    }
}

void TcpLink::connectToHost(const QString& host, quint16 port)
{
    release();
    m_host = host;
    m_port = port;
    QHostAddress literal;
    if (literal.setAddress(host)) {
        m_state = State::Connecting;
        // A close() or another connectToHost before the queued call runs raises m_generation, and
        // the call then does nothing.
        const quint64 generation = m_generation;
        // Never answer inside the caller's own call.
        QMetaObject::invokeMethod(this, [this, generation, literal] {
            if (generation == m_generation)
                startConnect(literal);
        }, Qt::QueuedConnection);
        return;
    }
    m_state = State::Resolving;
    m_lookupId = QHostInfo::lookupHost(host, this, &TcpLink::onLookup);
}

void TcpLink::onLookup(const QHostInfo& info)
{
    // The answer to an earlier lookup is ignored.
    if (info.lookupId() != m_lookupId)
        return;
    m_lookupId = -1;
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        const WinsockError e = WinsockError::hostNotFound();
        m_state = State::Idle;
        emit failed(e.number, e.description);
        return;
    }
    startConnect(info.addresses().constFirst());
}

// Runs from the event loop, never inside connectToHost, so an immediate failure may be emitted
// directly.
void TcpLink::startConnect(const QHostAddress& address)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(m_port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, &bytes, sizeof bytes);
        length = sizeof *in6;
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&storage);
        in4->sin_family = AF_INET;
        in4->sin_port = htons(m_port);
        // toIPv4Address gives a number in host order, which has to be swapped; the IPv6 bytes
        // above are already in network order.
        in4->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof *in4;
    }
    m_fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        fail(errno);
        return;
    }
    // Without Nagle's delay, small frames leave at once.
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    m_state = State::Connecting;
    // A non-blocking connect reports its end, good or bad, by making the socket writable.
    m_writeNotifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Write);
    connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &TcpLink::onWritable);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&storage), length) == 0) {
        onWritable();
        return;
    }
    if (errno != EINPROGRESS)
        fail(errno);
}

// Released before the signal, so a handler may call connectToHost at once without its new
// connection being torn down here.
void TcpLink::fail(int error)
{
    const WinsockError e = WinsockError::fromErrno(error);
    release();
    emit failed(e.number, e.description);
}

// Call it after release(), not before: the generation is taken here, and a later release() would
// cancel the report.
void TcpLink::failLater(int number, const QString& description)
{
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(this, [this, generation, number, description] {
        if (generation == m_generation)
            emit failed(number, description);
    }, Qt::QueuedConnection);
}

void TcpLink::onWritable()
{
    if (m_state == State::Connecting) {
        int error = 0;
        socklen_t size = sizeof error;
        // SO_ERROR holds the outcome of the connect; 0 means it succeeded.
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
            error = errno;
        if (error == EINPROGRESS)
            return;
        if (error != 0) {
            fail(error);
            return;
        }
        m_state = State::Connected;
        // A connected socket is writable nearly all the time, and an enabled notifier would keep
        // waking the loop for nothing.
        m_writeNotifier->setEnabled(false);
        m_readNotifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        // A pause set before or during the connecting applies from the start.
        m_readNotifier->setEnabled(!m_readingPaused);
        connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &TcpLink::onReadable);
        emit connected();
        return;
    }
    flush();
}

bool TcpLink::write(QByteArrayView bytes)
{
    // All or nothing: bytes that would take the queue past the limit are refused whole, so a frame
    // is never queued in part.
    if (m_state != State::Connected || m_pending.size() + bytes.size() > kMaxPendingOutput)
        return false;
    m_pending.append(bytes);
    flush();
    // True means accepted, not sent: an error met by flush() still gives true and arrives later as
    // failed().
    return true;
}

void TcpLink::flush()
{
    while (!m_pending.isEmpty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error instead of a
        // signal that would end the process.
        const ssize_t sent = ::send(m_fd, m_pending.constData(), size_t(m_pending.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            m_pending.remove(0, sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The rest stays in m_pending, and onWritable calls flush() again once there is room.
            m_writeNotifier->setEnabled(true);
            return;
        }
        // The error reaches the owner from the event loop, not inside its own send.
        const WinsockError e = WinsockError::fromErrno(errno);
        // errno has been read by now, since closing the socket may change it.
        release();
        failLater(e.number, e.description);
        return;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(false);
}

void TcpLink::setReadingPaused(bool paused)
{
    m_readingPaused = paused;
    if (m_readNotifier)
        m_readNotifier->setEnabled(!paused);
}

void TcpLink::onReadable()
{
    // A dataArrived handler may delete this object, close or reconnect it, or pause the reading.
    // Each is checked after the signal, before m_fd or the buffer is used again.
    QPointer<TcpLink> alive(this);
    const quint64 generation = m_generation;
    if (m_readBuffer.size() != kReadChunk)
        m_readBuffer.resize(kReadChunk);
    for (int chunk = 0; chunk < kChunksPerWake; ++chunk) {
        const ssize_t got = ::recv(m_fd, m_readBuffer.data(), size_t(kReadChunk), 0);
        if (got > 0) {
            emit dataArrived(QByteArray(m_readBuffer.constData(), got));
            if (!alive || generation != m_generation || m_readingPaused)
                return;
            // A short read means the system's buffer was emptied; anything later, the peer's close
            // included, wakes the notifier again.
            if (got < kReadChunk)
                return;
            continue;
        }
        if (got == 0) {
            // Zero bytes is the peer's orderly end of stream; a reset comes as an error below and
            // ends in failed().
            release();
            emit closedByPeer();
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            fail(errno);
        return;
    }
}

QString TcpLink::localAddress() const
{
    if (m_fd < 0)
        return QString();
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return QString();
    QHostAddress address(reinterpret_cast<sockaddr*>(&storage));
    return address.toString();
}

} // namespace dalvora::link
