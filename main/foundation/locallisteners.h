#pragma once
// The local listeners that the main window starts for the application interface: the two
// application channels (2500 client-to-program, 2501 program-to-client) and the
// simulated-line listener (PortTCP). They accept commands that dial and log agents in, so
// they listen on the loopback address only. The application interface takes the
// connections from these servers.
#include <QObject>
#include <QTcpServer>

namespace dalvora::foundation {

class LocalListeners : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kReceivePort = 2500;
    static constexpr quint16 kSendPort = 2501;

    using QObject::QObject;

    // Each returns an empty text, or the reason the port could not be listened on.
    QString listenApplicationSend(quint16 port = kSendPort);
    QString listenApplicationReceive(quint16 port = kReceivePort);
    QString listenSimulatedLines(quint16 port);

    QTcpServer& WinsockInformatiqueReceive() { return m_receive; }
    QTcpServer& WinsockInformatiqueSend() { return m_send; }
    QTcpServer& WinsockFictif() { return m_simulatedLines; }

private:
    static QString listenOn(QTcpServer& server, quint16 port);

    QTcpServer m_receive;
    QTcpServer m_send;
    QTcpServer m_simulatedLines;
};

} // namespace dalvora::foundation
