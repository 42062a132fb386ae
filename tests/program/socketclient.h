#pragma once
// A business application on the running program's local sockets, as the scripts drive it
// from their own thread: reading until an answer comes, and the program's pairing of the
// client's two connections.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QTcpSocket>
#include <QThread>

namespace dalvora::test {

// Reads on the script's thread until the answers hold `part`.
inline bool waitForAnswer(QTcpSocket& socket, QByteArray& received, const QByteArray& part)
{
    QDeadlineTimer deadline(10000);
    while (!received.contains(part)) {
        if (deadline.hasExpired())
            return false;
        socket.waitForReadyRead(100);
        received += socket.readAll();
    }
    return true;
}

// The program has paired the client's two connections once its kit log names the client.
inline bool waitRegistered(const QString& folder)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QFile log(folder + QStringLiteral("/InfoKitVyl.log"));
        if (log.open(QIODevice::ReadOnly) && log.readAll().contains("NumOcxClient : 1"))
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace dalvora::test
