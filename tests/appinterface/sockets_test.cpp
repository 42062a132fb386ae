// The local application sockets: scripted clients on loopback, exact bytes both ways.
#include "appinterface/interfacetrace.h"
#include "appinterface/applicationsockets.h"
#include "tests/appinterface/appfixture.h"
#include "tests/appinterface/loopbackclient.h"
#include "tests/support/eventwait.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <QTcpSocket>
#include <QTimer>
#include "common/pbxmodels.h"
#include "cti/pabx.h"

#include <gtest/gtest.h>

#include <memory>

namespace dalvora::test {
namespace {

// Keeps both directions in one list, marked IN and OUT, so that tests can wait for a step of the
// server that no client can see.
class RecordingSocketTrace final : public appinterface::TraceSockets {
public:
    void TraceSocketEntree(const QString& l) override { lines << QStringLiteral("IN ") + l; }
    void TraceSocketSortie(const QString& l) override { lines << QStringLiteral("OUT ") + l; }
    QStringList lines;
};

using ClientSocket = LoopbackClient;

// Runs the application socket server with two listeners, named from the server's side: clients
// write commands to receiveListener and read acknowledgements and events from sendListener.
// Commands that lead to a CTI request show up in frames(), the rest in sockTrace.
class SocketsTest : public AppFixture, public ::testing::Test {
protected:
    SocketsTest()
    {
        EXPECT_TRUE(sendListener.listen(QHostAddress::LocalHost, 0));
        EXPECT_TRUE(receiveListener.listen(QHostAddress::LocalHost, 0));
    }

    // A client with both connections, commands first, registered in the client table.
    struct Client {
        // The sockets cannot be copied or moved, so they are held by pointer, which lets
        // connectClient return a Client by value.
        std::unique_ptr<ClientSocket> commands = std::make_unique<ClientSocket>();
        std::unique_ptr<ClientSocket> events = std::make_unique<ClientSocket>();
    };
    Client connectClient(qint32 expectedSlot = 1)
    {
        Client c;
        EXPECT_TRUE(c.commands->connectTo(receiveListener.serverPort()));
        EXPECT_TRUE(c.events->connectTo(sendListener.serverPort()));
        // connectTo only tells that the client's side is connected. The slot is taken once the
        // server has accepted the answer connection, and events sent before that would miss this
        // client.
        EXPECT_TRUE(runEventsUntil([&] { return clients.isTaken(expectedSlot); }, 5000));
        return c;
    }
    // Waits until the server has handled n frames in all.
    bool waitAcks(qsizetype n)
    {
        // Counts the acknowledgements of all clients since the start of the test, not those of one
        // client.
        return runEventsUntil([&] { return sockTrace.lines.filter(QStringLiteral("OUT Ack : ")).size() >= n; }, 5000);
    }

    RecordingSocketTrace sockTrace;
    QTcpServer receiveListener;
    QTcpServer sendListener;
    // Built last because it uses the traces and listeners above. identity.nameBv() is read here,
    // once, so the name must be set before this member is constructed.
    appinterface::ApplicationSocketServer server{{api, clients, events, sockTrace, logs, durations},
                                             {profile, identity.nameBv(), agent},
                                             receiveListener,
                                             sendListener};
};

TEST_F(SocketsTest, RegistrationAcknowledgesThenSendsTheIdentityAndTheAgentState)
{
    Client c = connectClient();
    // A command is a letter, three digits for the length, then that many characters: C, 006,
    // "3|0|1|". Events start with 1 and their length, not counting the final CR LF, so 1019 stands
    // before the 19 characters of "13|Agent|1234|3105|". The acknowledgement 2001T has no length.
    c.commands->write("C0063|0|1|");
    const QByteArray expected = "2001T\r\n"
                                "101913|Agent|1234|3105|\r\n"
                                "100510|1|\r\n";
    ASSERT_TRUE(c.events->waitFor(expected.size())) << c.events->received.constData();
    EXPECT_EQ(c.events->received, expected);
    EXPECT_EQ(clients.level(1), 1);
    EXPECT_TRUE(sockTrace.lines.contains(QStringLiteral("IN C0063|0|1|")));
    EXPECT_TRUE(sockTrace.lines.contains(QStringLiteral("OUT 101913|Agent|1234|3105| =>1")));
}

TEST_F(SocketsTest, AFrameWrittenDuringTheRegistrationsPauseIsHandledWithoutAnotherWrite)
{
    // On the Nortel PBX no agent-state event follows the pause.
    pabx.setTypePABX(common::pbx::kNortel);
    // Long enough for the second command, written after 200 ms, to arrive while the first is still
    // being handled.
    durations.appLevelEventsPause = 600;
    Client c = connectClient();
    c.commands->write("C0063|0|1|");
    // Written while the registration pauses between its two events.
    QTimer::singleShot(200, &c.commands->socket, [&c] { c.commands->write("C0064|123|"); });
    // Qt does not emit readyRead again while a slot connected to it is still running, even if that
    // slot runs events. The server therefore has to look at its buffer once more when the
    // registration is done, or this frame would wait for the next write.
    EXPECT_TRUE(runEventsUntil([&] { return frames().contains(QStringLiteral("9998:01|123")); }, 3000))
        << qPrintable(sockTrace.lines.join(u'\n'));
}

TEST_F(SocketsTest, MakeCallCommandReachesTheServerAndIsAcknowledged)
{
    Client c = connectClient();
    c.commands->write("C0064|123|");
    ASSERT_TRUE(c.events->waitFor(7));
    EXPECT_EQ(c.events->received, "2001T\r\n");
    EXPECT_EQ(frames(), QStringList{QStringLiteral("9998:01|123")});
}

TEST_F(SocketsTest, FrameSplitAcrossTwoWritesIsDecodedOnce)
{
    Client c = connectClient();
    c.commands->write("C00");
    // Makes sure the connection has been seen by the server, and the 50 ms that follow let "C00"
    // arrive alone. The cut falls inside the length 006, so not even the size of the frame is
    // known yet.
    ASSERT_TRUE(runEventsUntil([&] { return sockTrace.lines.contains(QStringLiteral("IN **==>  Connexion Socket WinsockInformatiqueSend 1")); }, 5000));
    runEventsUntil([] { return false; }, 50);
    c.commands->write("64|123|");
    ASSERT_TRUE(c.events->waitFor(7));
    // Leaves time for a second acknowledgement, which would show that the frame had been decoded
    // twice.
    runEventsUntil([] { return false; }, 50);
    c.events->received += c.events->socket.readAll();
    EXPECT_EQ(c.events->received, "2001T\r\n");
    EXPECT_EQ(frames(), QStringList{QStringLiteral("9998:01|123")});
}

TEST_F(SocketsTest, ThreeFramesInOneWriteGiveThreeAcknowledgements)
{
    Client c = connectClient();
    // Each frame is cut by its length, 006, and the next one starts right after it. The third
    // begins with X and is still accepted, so the first letter is not compared with C.
    c.commands->write("C0064|123|C0064|456|X0064|789|");
    ASSERT_TRUE(c.events->waitFor(21));
    EXPECT_EQ(c.events->received, "2001T\r\n2001T\r\n2001T\r\n");
    EXPECT_EQ(frames(), (QStringList{QStringLiteral("9998:01|123"), QStringLiteral("9998:01|456"),
                                     QStringLiteral("9998:01|789")}));
}

TEST_F(SocketsTest, EventsReachTheClientFramedWithTheirLength)
{
    Client c = connectClient();
    events.EnvoyerAppelTelephonique(QStringLiteral("0102030405"), QStringLiteral("3105"));
    const QByteArray expected = "10181|0102030405|3105|\r\n";
    ASSERT_TRUE(c.events->waitFor(expected.size()));
    EXPECT_EQ(c.events->received, expected);
    // The length has at least three digits and grows when needed: 3 characters give 1003, and 1000
    // characters give 11000.
    EXPECT_EQ(appinterface::ApplicationSocketServer::eventFrame(QString(1000, u'x')).left(5), "11000");
    EXPECT_EQ(appinterface::ApplicationSocketServer::eventFrame(QStringLiteral("14|")), "100314|\r\n");
}

// Closing either connection closes its partner and frees the slot for the next client.
class PairClosing : public SocketsTest, public ::testing::WithParamInterface<bool> {};

// The parameter says which side the client closes: true for the commands, false for the events.
TEST_P(PairClosing, ClosingOneSideClosesTheOtherAndFreesTheSlot)
{
    Client c = connectClient();
    ClientSocket& closed = GetParam() ? *c.commands : *c.events;
    ClientSocket& partner = GetParam() ? *c.events : *c.commands;
    closed.socket.disconnectFromHost();
    EXPECT_TRUE(partner.waitClosed());
    EXPECT_TRUE(runEventsUntil([&] { return !clients.isTaken(1); }, 5000));

    // Expects slot 1 again, and an acknowledgement for its first command, so nothing of the old
    // pair may be left in the slot.
    Client next = connectClient();
    next.commands->write("C0064|123|");
    ASSERT_TRUE(next.events->waitFor(7));
    EXPECT_EQ(next.events->received, "2001T\r\n");
}

INSTANTIATE_TEST_SUITE_P(EitherSide, PairClosing, ::testing::Bool());

TEST_F(SocketsTest, GarbageAndOverlongInputAreDroppedAndOtherClientsGoOn)
{
    Client bad = connectClient(1);
    Client good = connectClient(2);
    // "xy9" stands where the length should be, so the end of the frame cannot be known and the
    // input is dropped without an acknowledgement.
    bad.commands->write("Cxy9" + QByteArray(100 * 1024, 'z'));
    ASSERT_TRUE(runEventsUntil([&] { return !sockTrace.lines.filter(QStringLiteral("longueur invalide")).isEmpty(); }, 5000));
    good.commands->write("C0064|123|");
    ASSERT_TRUE(good.events->waitFor(7));
    EXPECT_EQ(good.events->received, "2001T\r\n");
    EXPECT_EQ(frames(), QStringList{QStringLiteral("9998:01|123")});
    runEventsUntil([] { return false; }, 50);
    bad.events->received += bad.events->socket.readAll();
    EXPECT_TRUE(bad.events->received.isEmpty());
}

TEST_F(SocketsTest, AClientOnTheAnswerPortAloneIsRegisteredAndHearsEvents)
{
    ClientSocket listener;
    ASSERT_TRUE(listener.connectTo(sendListener.serverPort()));
    ASSERT_TRUE(runEventsUntil([&] { return clients.isTaken(1); }, 5000));
    // Commands are optional for a listener: the answer connection alone takes a slot, and the
    // event comes as 1002 followed by its two characters, 14.
    events.EnvoyerSynchroSocket();
    ASSERT_TRUE(listener.waitFor(7));
    EXPECT_EQ(listener.received, "100214\r\n");
}

TEST_F(SocketsTest, AFrameBeforeTheAnswerConnectionIsNotDecoded)
{
    ClientSocket commands;
    ASSERT_TRUE(commands.connectTo(receiveListener.serverPort()));
    commands.write("C0064|123|");
    // There is no answer connection to carry the refusal, so 2001F can only be seen in the trace.
    ASSERT_TRUE(runEventsUntil([&] { return sockTrace.lines.contains(QStringLiteral("OUT Erreur : 2001F")); }, 5000));
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(SocketsTest, TheAgentsCodeIsMaskedInTheSocketTraceAlsoWhenTheFrameArrivesSplit)
{
    Client c = connectClient();
    // The length 020 covers "30|1234|secret|3105|". The cut falls inside the code, so tracing each
    // arrival as it comes would write "sec" unmasked.
    c.commands->write("C02030|1234|sec");
    runEventsUntil([] { return false; }, 50);
    c.commands->write("ret|3105|");
    ASSERT_TRUE(waitAcks(1));
    EXPECT_TRUE(sockTrace.lines.contains(QStringLiteral("IN C02030|1234|******|3105|")));
    // Both the socket trace and the general one are searched for the first half, since masking
    // only the complete frame would not be enough.
    EXPECT_TRUE(sockTrace.lines.filter(QStringLiteral("sec")).isEmpty());
    EXPECT_TRUE(trace.lines.filter(QStringLiteral("sec")).isEmpty());
}

} // namespace
} // namespace dalvora::test

namespace dalvora::test {
namespace {

// The client leaves while its command is still being handled (the registration waits between
// its two events), inside an event loop of the program's own as in the running program: its
// sockets go only once the command is done, and the slot is freed.
TEST_F(SocketsTest, AClientLeavingDuringItsCommandIsDroppedSafely)
{
    durations.appLevelEventsPause = 300;
    Client c = connectClient();
    QEventLoop loop;
    bool left = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The IN line shows that the command has begun, and the 300 ms pause keeps it open long
        // enough for both connections to close in the middle of it.
        if (!left && sockTrace.lines.contains(QStringLiteral("IN C0063|0|1|"))) {
            left = true;
            c.events->socket.disconnectFromHost();
            c.commands->socket.disconnectFromHost();
        }
        // The loop ends only when the slot is free, which may come some time after the client has
        // left, once the interrupted command has finished.
        if (left && !clients.isTaken(1))
            loop.quit();
    });
    poll.start(5);
    // Written from a timer so that the command is handled inside loop.exec() and not before it.
    QTimer::singleShot(0, &loop, [&] { c.commands->write("C0063|0|1|"); });
    // If the slot is never freed, the loop still ends after five seconds and the checks below fail
    // instead of the test hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(left);
    EXPECT_FALSE(clients.isTaken(1));
    // The next client takes the freed slot and is served.
    Client next = connectClient();
    next.commands->write("C0064|123|");
    ASSERT_TRUE(next.events->waitFor(7));
    EXPECT_EQ(next.events->received, "2001T\r\n");
}

} // namespace
} // namespace dalvora::test
