// The README's own lines, run as written against the real program on its fixed ports: the
// simulated-line example with Debian's nc, and the stop command of the web-services gateway.
#include "loggedinbinary.h"
#include "tests/support/ctiframes.h"
#include "tests/support/eventwait.h"
#include "tests/support/readmetext.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

TEST(DalvoraReadme, TheSimulatedLineExampleWithDebiansNcGetsItsWordAndEnds)
{
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v nc >/dev/null")}) != 0)
        GTEST_SKIP() << "nc is not installed (scripts/setup.sh installs netcat-openbsd)";
    const QString line = test::readmeCode(QStringLiteral("printf 'DIAL:"));
    ASSERT_TRUE(line.endsWith(QLatin1String("127.0.0.1 2505"))) << qPrintable(line);
    test::LoggedIn s;
    s.logIn();
    QProcess client;
    client.start(QStringLiteral("sh"), {QStringLiteral("-c"), line});
    ASSERT_TRUE(client.waitForStarted(5000));
    ASSERT_TRUE(s.server.expect(test::ctiFrame(280, "2|101|201|1|00612345678|"), 10000)) << qPrintable(s.server.lastError());
    // The server finds the number busy: the client reads the word, and the program closes.
    s.server.sendFrame(279, "4|1|4|");
    ASSERT_TRUE(test::runEventsUntil([&] { return client.state() == QProcess::NotRunning; }, 10000))
        << client.readAllStandardOutput().constData();
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().constData();
    EXPECT_EQ(client.readAllStandardOutput(), "RESNOCC\r");
    EXPECT_TRUE(s.server.expect(test::ctiFrame(280, "3|101|"), 5000)) << qPrintable(s.server.lastError());
}

// The gateway's stop command: the application events up to the program's end, and no answer.
TEST(DalvoraReadme, TheGatewaysStopEndsTheProgramWithoutAnswer)
{
    QTcpServer gateway;
    ASSERT_TRUE(gateway.listen(QHostAddress::LocalHost, 0));
    test::LoggedIn s;
    s.folder.write(QStringLiteral("file/gestion.txt"),
                   test::stationFile(s.server.port()).replace("[CONNEXION]\r\n", "[CONNEXION]\r\nNUMSOCKET_WEB="
                                                                   + QByteArray::number(gateway.serverPort()) + "\r\n"));
    s.logIn();
    s.server.sendFrame(8, "");
    ASSERT_TRUE(test::runEventsUntil([&] { return gateway.hasPendingConnections(); }, 10000));
    QTcpSocket* link = gateway.nextPendingConnection();
    QByteArray received;
    // The agent and its state, then the stop.
    ASSERT_TRUE(test::runEventsUntil([&] { return (received += link->readAll()).count("\r\n") >= 2; }, 10000))
        << received.constData();
    received.clear();
    link->write("\x02" "C00398|\r\n");
    ASSERT_TRUE(link->waitForBytesWritten(5000));
    ASSERT_TRUE(s.program.waitForEnd(15000)) << s.program.output().constData();
    EXPECT_FALSE(s.program.crashed());
    test::runEventsUntil([&] {
        received += link->readAll();
        return link->state() == QAbstractSocket::UnconnectedState;
    }, 5000);
    received += link->readAll();
    EXPECT_EQ(received, "\x02" "1003" "17|\r\n");
}

} // namespace
