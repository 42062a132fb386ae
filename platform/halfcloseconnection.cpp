/*
 * Takes an accepted TCP connection over from Qt, so that the end of the peer's input can be
 * reported while replies still go out. The read notifier drives readable(), which gathers bytes
 * for readAll(); write() only queues, and the write notifier drives flush(). Every ending goes
 * through abort(), after which m_fd is -1, the value the other methods test before they touch the
 * socket.
 */
#include "platform/halfcloseconnection.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTcpSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace dalvora::platform {

// The address and the bytes Qt has already read are taken before abort() drops them; recv() would
// not return those bytes again.
HalfCloseConnection::HalfCloseConnection(QTcpSocket& accepted, QObject* parent)
    : QObject(parent), m_peer(accepted.peerAddress()), m_input(accepted.readAll())
{
    const qintptr descriptor = accepted.socketDescriptor();
    if (descriptor >= 0)
        m_fd = ::fcntl(int(descriptor), F_DUPFD_CLOEXEC, 0);
    // Closing Qt's descriptor leaves the connection to the copy.
    accepted.abort();
    if (m_fd < 0) {
        // The connection was over before it could be taken: what it sent is all there is.
        m_inputEnded = true;
        // Queued, so that the creator has time to connect to the signals.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // A slot of readyRead may delete this object, so it is looked at again before the
                // next signal.
                QPointer<HalfCloseConnection> alive(this);
                if (!m_input.isEmpty())
                    emit readyRead();
                if (alive)
                    emit inputFinished();
            },
            Qt::QueuedConnection);
        return;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_read = std::make_unique<QSocketNotifier>(qintptr(m_fd), QSocketNotifier::Read);
    connect(m_read.get(), &QSocketNotifier::activated, this, &HalfCloseConnection::readable);
    m_write = std::make_unique<QSocketNotifier>(qintptr(m_fd), QSocketNotifier::Write);
    // A socket with room is writable all the time: the notifier is on only while output waits, or
    // it would keep the event loop busy.
    m_write->setEnabled(false);
    connect(m_write.get(), &QSocketNotifier::activated, this, &HalfCloseConnection::flush);
    if (!m_input.isEmpty())
        QMetaObject::invokeMethod(this, &HalfCloseConnection::readyRead, Qt::QueuedConnection);
}

HalfCloseConnection::~HalfCloseConnection() { abort(); }

void HalfCloseConnection::setSendBufferSize(int bytes)
{
    if (m_fd >= 0)
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

QByteArray HalfCloseConnection::readAll() { return std::exchange(m_input, {}); }

void HalfCloseConnection::readable()
{
    bool received = false;
    bool ended = false;
    int error = 0;
    // Reads until the system has no more, so one readyRead can stand for many blocks. The last
    // bytes and the end may come in the same pass; the signals follow the loop, data first.
    while (m_fd >= 0) {
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            m_input.append(buffer, n);
            received = true;
            continue;
        }
        if (n == 0) {
            m_inputEnded = ended = true;
            // The end of the input stays readable: the notifier would fire without end.
            m_read->setEnabled(false);
        } else if (errno == EINTR) {
            continue;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            error = errno;
        }
        break;
    }
    QPointer<HalfCloseConnection> alive(this);
    if (received)
        emit readyRead();
    if (!alive)
        return;
    if (error != 0)
        fail(error);
    else if (ended)
        emit inputFinished();
}

void HalfCloseConnection::write(const QByteArray& bytes)
{
    if (m_fd < 0 || m_closing)
        return;
    // Nothing is sent inside this call, and the end of the peer's input does not stop it.
    m_output += bytes;
    m_write->setEnabled(true);
}

void HalfCloseConnection::flush()
{
    while (m_fd >= 0 && !m_output.isEmpty()) {
        // The system may take only part: of 3000 bytes it may accept 1000, and the loop goes on
        // with the other 2000. MSG_NOSIGNAL turns a vanished peer into an error instead of a
        // signal that would end the program.
        const ssize_t n = ::send(m_fd, m_output.constData(), size_t(m_output.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            m_output.remove(0, n);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            m_write->setEnabled(true);
            return;
        }
        fail(errno);
        return;
    }
    // The notifier is gone if the connection was aborted.
    if (m_write)
        m_write->setEnabled(false);
}

void HalfCloseConnection::fail(int error)
{
    if (m_fd < 0)
        return;
    abort();
    if (m_closing)
        return;
    // Reported from the event loop: a send fails inside its writer's own call.
    const QString description = QString::fromLocal8Bit(std::strerror(error));
    QMetaObject::invokeMethod(this, [this, description] { emit failed(description); }, Qt::QueuedConnection);
}

void HalfCloseConnection::closeAfterSending()
{
    if (m_closing)
        return;
    // Set before the flush: a send that fails there is then not reported by fail(), and closed is
    // the signal that follows.
    m_closing = true;
    // Replies are a few bytes: what the system does not take at once is not waited for.
    flush();
    abort();
    QMetaObject::invokeMethod(this, &HalfCloseConnection::closed, Qt::QueuedConnection);
}

void HalfCloseConnection::abort()
{
    // The notifiers go before the descriptor, whose number the system may give to another file
    // once it is closed. A second call finds nothing left to do, and no signal is sent from here.
    m_read.reset();
    m_write.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace dalvora::platform
