#pragma once
// The board's own channel from the CTI server: a TCP connection (WinsockReceiveSupVYL) to
// NAMESERVEUR on PortSupBcp, which carries agent and queue lines after the board's greeting,
// and a UDP socket (WinsockSup) on a fixed local port, which receives agent lines as
// datagrams. Only datagrams sent from the server's address are taken.
#include "supervision/streamlines.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QUdpSocket>

namespace dalvora::foundation { class Logs; }

namespace dalvora::supervision {

struct StreamEndpoint {
    QString host;                 // NAMESERVEUR
    quint16 port = 0;             // PortSupBcp
    QHostAddress udpAddress;      // the local address that reaches the server
    quint16 udpPort = 0;
};

class SupervisionStream : public QObject {
    Q_OBJECT
public:
    explicit SupervisionStream(const foundation::Logs& logs, QObject* parent = nullptr);

    // Binds the UDP socket, then connects the TCP one.
    void start(const StreamEndpoint& endpoint);
    // WinsockSup.LocalIP: the UDP socket's local address as dotted text.
    QString localIp() const { return m_localIp; }
    bool udpBound() const { return m_udp.state() == QAbstractSocket::BoundState; }
    quint16 udpPort() const { return m_udp.localPort(); }
    // Closes both sockets; no signal follows.
    void close();

    // The greeting line: STX "Version|<major>.<minor>|" CR LF.
    static QByteArray greeting();
    // Bytes kept for an incomplete line.
    qsizetype pendingBytes() const { return m_cutter.BufferSup().size(); }

Q_SIGNALS:
    void connected();
    void agentLine(const QString& agent, qint32 state, const QString& extension, const QString& detail);
    void queueLine(const QString& queue, const QString& value);
    // The peer closed the connection, or an error other than a refused connection: the board
    // goes. A refused connection only traces.
    void lost();

private:
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onError(QAbstractSocket::SocketError error);
    void onDatagrams();
    void handleLine(QByteArrayView line);
    bool fromServer(const QHostAddress& sender) const;

    const foundation::Logs& m_logs;
    QTcpSocket m_tcp;
    QUdpSocket m_udp;
    LineCutter m_cutter;
    QList<QHostAddress> m_serverAddresses;
    QString m_localIp;
    bool m_closing = false;
    qint64 m_tooLong = 0;
};

} // namespace dalvora::supervision
