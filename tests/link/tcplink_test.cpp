// The socket's own close: what is queued leaves before the end of the stream, and a peer
// that does not read holds the close no longer than its timeout.
#include "link/tcplink.h"
#include "tests/support/linkharness.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace dalvora;
using link::TcpLink;
using link::testing::waitFor;

namespace {

constexpr int kPeerWaitMs = 10000;

// A peer on a thread of its own with a small receive window: it accepts one connection and
// reads only once told to, so that the link's output piles up meanwhile. Told to, it first
// sends a few bytes of its own, which the link never reads.
class SlowPeer {
public:
    SlowPeer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 16 * 1024;
        ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(m_listener, 1) == 0
            && ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~SlowPeer()
    {
        go(false);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }

    quint16 port() const { return m_port; }
    // Starts the peer's reading 50 ms from now, after its own bytes when sendFirst.
    void go(bool sendFirst)
    {
        if (!m_told) {
            m_told = true;
            m_go.set_value(sendFirst);
        }
    }
    // Waits for the end of the peer's reading: what it read, and whether the stream ended
    // with an orderly end rather than a reset or a time-out.
    QByteArray received()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_received;
    }
    bool endedInOrder() const { return m_endedInOrder; }

private:
    static bool readable(int fd) { return pollOnce(fd, POLLIN); }
    static bool pollOnce(int fd, short events)
    {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, kPeerWaitMs) > 0;
    }

    void run()
    {
        if (!readable(m_listener))
            return;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        std::future<bool> told = m_go.get_future();
        if (told.wait_for(std::chrono::milliseconds(kPeerWaitMs)) == std::future_status::ready) {
            if (told.get())
                ::send(fd, "0000", 4, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            char buffer[64 * 1024];
            while (readable(fd)) {
                const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
                if (got > 0) {
                    m_received.append(buffer, got);
                    continue;
                }
                m_endedInOrder = got == 0;
                break;
            }
        }
        ::close(fd);
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::promise<bool> m_go;
    bool m_told = false;
    std::thread m_thread;
    QByteArray m_received;
    bool m_endedInOrder = false;
};

// Connects to the peer and writes numbered blocks until the system takes no more; what was
// written.
QByteArray connectAndPileUp(TcpLink& socket, const SlowPeer& peer)
{
    bool connected = false;
    QObject::connect(&socket, &TcpLink::connected, [&] { connected = true; });
    socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port());
    if (!waitFor([&] { return connected; }, 2000)) {
        ADD_FAILURE() << "no connection";
        return {};
    }
    QByteArray written;
    for (int block = 0; socket.pendingOutput() == 0 && block < 12; ++block) {
        const QByteArray bytes = QByteArray::number(block).rightJustified(8, '0').repeated(128 * 1024);
        if (!socket.write(bytes)) {
            ADD_FAILURE() << "write refused at block " << block;
            break;
        }
        written += bytes;
    }
    if (socket.pendingOutput() == 0)
        ADD_FAILURE() << "the system took everything: nothing was left queued";
    return written;
}

TEST(TcpLinkClose, QueuedOutputLeavesBeforeTheEndOfTheStream)
{
    for (const bool peerSpokeUnread : {false, true}) {
        SlowPeer peer;
        TcpLink socket;
        socket.setCloseFlushTimeout(5000);
        const QByteArray written = connectAndPileUp(socket, peer);
        peer.go(peerSpokeUnread);
        socket.close();
        EXPECT_FALSE(socket.isConnected());
        EXPECT_EQ(socket.pendingOutput(), 0);
        const QByteArray received = peer.received();
        EXPECT_EQ(received.size(), written.size()) << "peer spoke first: " << peerSpokeUnread;
        EXPECT_TRUE(received == written) << "peer spoke first: " << peerSpokeUnread;
        EXPECT_TRUE(peer.endedInOrder()) << "peer spoke first: " << peerSpokeUnread;
    }
}

TEST(TcpLinkClose, APeerThatDoesNotReadHoldsTheCloseOnlyUntilTheTimeout)
{
    SlowPeer peer;
    TcpLink socket;
    socket.setCloseFlushTimeout(300);
    const QByteArray written = connectAndPileUp(socket, peer);
    QElapsedTimer clock;
    clock.start();
    socket.close();
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, 250);
    EXPECT_LT(elapsed, 2000);
    EXPECT_FALSE(socket.isConnected());
    peer.go(false);
    EXPECT_LT(peer.received().size(), written.size()) << "what was still queued is dropped";
}

TEST(TcpLinkClose, CloseWithNothingQueuedDoesNotWait)
{
    SlowPeer peer;
    TcpLink socket;
    socket.setCloseFlushTimeout(5000);
    bool connected = false;
    QObject::connect(&socket, &TcpLink::connected, [&] { connected = true; });
    socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port());
    ASSERT_TRUE(waitFor([&] { return connected; }, 2000));
    ASSERT_TRUE(socket.write("0104000000"));
    ASSERT_EQ(socket.pendingOutput(), 0);
    QElapsedTimer clock;
    clock.start();
    socket.close();
    EXPECT_LT(clock.elapsed(), 1000) << "the peer's system acknowledges at once, without the peer reading";
    peer.go(false);
    EXPECT_EQ(peer.received(), QByteArray("0104000000"));
    EXPECT_TRUE(peer.endedInOrder());
}

} // namespace
