/*
 * Starts three TCP servers through one shared helper; a failed listen returns a text such as "port
 * 2500 : " followed by the server's own error string, ready for the caller to report.
 */
#include "locallisteners.h"

#include <QHostAddress>

namespace dalvora::foundation {

QString LocalListeners::listenOn(QTcpServer& server, quint16 port)
{
    if (server.listen(QHostAddress::LocalHost, port))
        return {};
    return QStringLiteral("port ") + QString::number(port) + QStringLiteral(" : ") + server.errorString();
}

QString LocalListeners::listenApplicationSend(quint16 port) { return listenOn(m_send, port); }

QString LocalListeners::listenApplicationReceive(quint16 port) { return listenOn(m_receive, port); }

QString LocalListeners::listenSimulatedLines(quint16 port) { return listenOn(m_simulatedLines, port); }

} // namespace dalvora::foundation
