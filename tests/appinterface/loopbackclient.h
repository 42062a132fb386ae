#pragma once
// One connection of a scripted client on loopback, with everything it has read.
#include "tests/support/eventwait.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace dalvora::test {

struct LoopbackClient {
    QTcpSocket socket;
    QByteArray received;

    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return runEventsUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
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
