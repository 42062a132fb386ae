/*
 * Test support that drives the program from start to a usable session against a scripted server.
 * The constructor writes the station and agent files, then a login method starts the script and
 * exchanges frames with the server, and the ACD, gateway and application steps build on that
 * running session. Failures are recorded through gtest and also returned as false or null, so a
 * caller has to check the result and stop.
 */
#include "loggedinprogram.h"

#include "foundation/locallisteners.h"
#include "tests/support/stationlogin.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QThread>
#include <gtest/gtest.h>

namespace dalvora::test {

// Polls every 20 ms for up to 10 seconds, reopening the log on each pass so that a file created
// late or still growing is picked up. A matching line already in the log satisfies it at once.
bool waitApplicationRegistered(const QString& folder)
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

std::pair<quint16, quint16> applicationPorts(ProgramScript& p)
{
    return p.read<std::pair<quint16, quint16>>([&] {
        foundation::LocalListeners& listeners = p.windows().listeners;
        return std::pair(listeners.WinsockInformatiqueReceive().serverPort(),
                         listeners.WinsockInformatiqueSend().serverPort());
    });
}

QTcpSocket* logInWithGateway(ProgramHarness& harness, LoggedInProgram& s, QTcpServer& gateway,
                             const QByteArray& stationMore)
{
    if (!gateway.listen(QHostAddress::LocalHost, 0)) {
        ADD_FAILURE() << qPrintable(gateway.errorString());
        return nullptr;
    }
    // Listening comes first because port 0 lets the system choose, so the number is known only
    // now. With port 50123, the line NUMSOCKET_WEB=50123 lands right under [CONNEXION]. The text
    // is built afresh, so stationMore must be passed here even if the constructor had it.
    harness.folder().write(QStringLiteral("file/gestion.txt"),
                           stationFile(s.server.port(), stationMore)
                               .replace("[CONNEXION]\r\n", "[CONNEXION]\r\nNUMSOCKET_WEB="
                                                                + QByteArray::number(gateway.serverPort()) + "\r\n"));
    if (!s.logIn())
        return nullptr;
    // The server tells the program to open its gateway link.
    s.server.sendFrame(8, "");
    if (!gateway.waitForNewConnection(10000)) {
        ADD_FAILURE() << "the program did not connect to the gateway";
        return nullptr;
    }
    // The socket is a child of the gateway server, which must outlive its use.
    return gateway.nextPendingConnection();
}

bool connectSocketApplication(ProgramHarness& harness, ProgramScript& p, SocketApplication& application)
{
    // The order matters: the receive listener's port comes first and takes the commands.
    const auto [commandPort, eventPort] = applicationPorts(p);
    application.commands.connectToHost(QHostAddress::LocalHost, commandPort);
    EXPECT_TRUE(application.commands.waitForConnected(5000)) << qPrintable(application.commands.errorString());
    application.events.connectToHost(QHostAddress::LocalHost, eventPort);
    EXPECT_TRUE(application.events.waitForConnected(5000)) << qPrintable(application.events.errorString());
    const bool paired = waitApplicationRegistered(harness.folder().path());
    EXPECT_TRUE(paired);
    // EXPECT_TRUE does not leave the function, so both links are checked again here, including for
    // a drop during the wait.
    return paired && application.commands.state() == QAbstractSocket::ConnectedState
           && application.events.state() == QAbstractSocket::ConnectedState;
}

LoggedInProgram::LoggedInProgram(ProgramHarness& harness, ProgramScript& s, const QByteArray& stationMore,
                                 const QByteArray& agentMore)
    : script(s)
{
    harness.folder().write(QStringLiteral("file/gestion.txt"), stationFile(server.port(), stationMore));
    harness.folder().write(QStringLiteral("file/101.txt"), agentFile(agentMore));
}

bool LoggedInProgram::logIn(const char* acceptance)
{
    if (!script.start()) {
        ADD_FAILURE() << "the program ended at once";
        return false;
    }
    const auto step = [this](bool done) {
        if (!done)
            ADD_FAILURE() << qPrintable(server.lastError());
        return done;
    };
    // Short-circuiting stops at the first failed step, so only that step's error is reported.
    if (!step(server.waitForConnection(15000)) || !step(server.expect(loginBurst(), 15000)))
        return false;
    server.sendFrame(3, acceptance);
    return step(server.expect(acceptanceAnswer(), 5000)) && step(server.expect(sessionSetUp(), 5000));
}

bool LoggedInProgram::startAcdSession()
{
    server.sendFrame(500);
    const bool asked = server.expect("0600000000", 5000);
    if (!asked)
        ADD_FAILURE() << qPrintable(server.lastError());
    return asked;
}

bool LoggedInProgram::textLogIn()
{
    if (!script.start()) {
        ADD_FAILURE() << "the program ended at once";
        return false;
    }
    if (!server.waitForConnection(15000)) {
        ADD_FAILURE() << qPrintable(server.lastError());
        return false;
    }
    // Unlike logIn, this path sends a frame before expecting any login.
    server.sendFrame(0, "V7|");
    if (!server.expect(textLogin(), 15000)) {
        ADD_FAILURE() << qPrintable(server.lastError());
        return false;
    }
    return true;
}

} // namespace dalvora::test
