#pragma once
// One connection of a scripted client on loopback, with everything it has read.
#include "tests/support/eventwait.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dalvora::test {

struct LoopbackClient {
    QTcpSocket socket;
    QByteArray received;

    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return runEventsUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    }
    // Connects with a receive buffer of about `bytes`, set before the connection so that the
    // window it announces stays small (the socket's own option only applies once connected).
    bool connectWithReceiveBuffer(quint16 port, int bytes)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) != 0
            || ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        return socket.setSocketDescriptor(fd);
    }
    void write(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    // Reads until received holds at least n bytes.
    bool waitFor(qsizetype n)
    {
        return runEventsUntil(
            [&] {
                received += socket.readAll();
                return received.size() >= n;
            },
            5000);
    }
    // True when the next bytes are exactly these; they are then consumed.
    bool expect(const QByteArray& bytes)
    {
        const bool same = waitFor(bytes.size()) && received.startsWith(bytes);
        if (same)
            received.remove(0, bytes.size());
        return same;
    }
    bool waitClosed()
    {
        return runEventsUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000);
    }
};

} // namespace dalvora::test
