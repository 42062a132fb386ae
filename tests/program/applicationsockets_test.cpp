// A business application on the local sockets of the running program: it registers, hears
// the agent, and places a call that reaches the server.
#include "loggedinprogram.h"
#include "socketclient.h"
#include "foundation/locallisteners.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <functional>
#include <sys/socket.h>
#include <utility>

using namespace dalvora;

namespace {

using test::waitForAnswer;
using test::waitRegistered;

TEST(ProgramApplicationSockets, ASocketClientRegistersAndDials)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // The command and event ports (2500 and 2501 in the field) are free ones here.
        test::SocketApplication application;
        ASSERT_TRUE(test::connectSocketApplication(harness, p, application));
        QTcpSocket& commands = application.commands;
        QTcpSocket& events = application.events;
        QByteArray received;

        commands.write("C0063|0|1|");
        ASSERT_TRUE(commands.waitForBytesWritten(5000));
        ASSERT_TRUE(waitForAnswer(events, received, "2001T\r\n1"));
        ASSERT_TRUE(waitForAnswer(events, received, "\r\n1005" "10|")) << received.constData();
        EXPECT_TRUE(received.startsWith("2001T\r\n1")) << received.constData();
        EXPECT_TRUE(received.contains("13|")) << received.constData();

        commands.write("C0064|123|");
        ASSERT_TRUE(commands.waitForBytesWritten(5000));
        EXPECT_TRUE(s.server.expect("999800000601|123", 5000)) << qPrintable(s.server.lastError());
        received.clear();
        EXPECT_TRUE(waitForAnswer(events, received, "2001T\r\n"));

        commands.disconnectFromHost();
        EXPECT_TRUE(events.state() == QAbstractSocket::UnconnectedState || events.waitForDisconnected(5000));
    });
}

} // namespace

namespace {

// The web-services gateway on the server's host, at the port the station names. Not the
// default port: the programs of the tests running beside this one dial it once connected. A
// gateway that closes its writing side after its command, as `nc -N` does at the end of its
// input, still reads the acknowledgement; then the program closes the link.
TEST(ProgramWebServices, TheGatewayHearsTheAgentAndItsCommandReachesTheServer)
{
    struct Case {
        const char* name;
        bool halfCloses;
    };
    for (const Case& c : {Case{"writing side kept open", false}, Case{"writing side closed after the command", true}}) {
        SCOPED_TRACE(c.name);
        test::ProgramHarness harness;
        harness.execute([&](test::ProgramScript& p) {
            QTcpServer gateway;
            test::LoggedInProgram s(harness, p);
            QTcpSocket* link = test::logInWithGateway(harness, s, gateway);
            ASSERT_NE(link, nullptr);
            QByteArray received;
            // Reads while more is to come, 10 s at most.
            const auto readWhile = [&](const std::function<bool()>& more) {
                QDeadlineTimer deadline(10000);
                while (more() && !deadline.hasExpired()) {
                    link->waitForReadyRead(100);
                    received += link->readAll();
                }
                received += link->readAll();
            };
            // The agent's identity, then the state.
            readWhile([&] { return received.count("\r\n") < 2; });
            ASSERT_EQ(received.count("\r\n"), 2) << received.constData();
            EXPECT_TRUE(received.startsWith("\x02" "10")) << received.constData();
            EXPECT_TRUE(received.contains("13|")) << received.constData();
            received.clear();

            link->write("\x02" "C0064|123|\r\n");
            ASSERT_TRUE(link->waitForBytesWritten(5000));
            if (c.halfCloses) {
                ASSERT_EQ(::shutdown(int(link->socketDescriptor()), SHUT_WR), 0);
            }
            EXPECT_TRUE(s.server.expect("999800000601|123", 5000)) << qPrintable(s.server.lastError());
            const QByteArray acknowledgement = "\x02" "2001T\r\n";
            if (c.halfCloses) {
                // Everything the program writes until it closes the link.
                readWhile([&] { return link->state() == QAbstractSocket::ConnectedState; });
                EXPECT_NE(link->state(), QAbstractSocket::ConnectedState) << "the program closes the link";
            } else {
                readWhile([&] { return received.size() < acknowledgement.size(); });
            }
            EXPECT_EQ(received, acknowledgement);
        });
    }
}

} // namespace
