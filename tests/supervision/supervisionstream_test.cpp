// The board's own stream on real sockets: a fake stream server on loopback greets, paints and
// closes; datagrams come from the server's address or are ignored; a refused connection leaves
// the board open, a reset closes it; the openers' and the unload's frames on the CTI link.
#include "supervisionfixture.h"

#include "supervision/cellstates.h"
#include "supervision/supervisionowner.h"
#include "tests/support/eventwait.h"
#include "tests/support/fakectiserver.h"

#include <QUdpSocket>
#include <gtest/gtest.h>

using namespace dalvora;
namespace colour = supervision::colour;

namespace {

// The members are built in the order they are declared: the server first, so its port is known
// when the constructor body writes PortSupBcp, and the owner last, because it works on the
// fixture's services and has to be destroyed before them.
struct Stream {
    // Keys read row_column. By default mailbox 2042 is at row 1, column 1, mailbox 2043 beside it,
    // and queue 3 at row 2, column 1, the tilde marking a queue.
    explicit Stream(const QByteArray& board = "1_1=2042\r\n1_2=2043\r\n2_1=~3\r\n")
        : f(board), owner(f.services())
    {
        f.writeSettings(board, "PortSupBcp=" + QByteArray::number(server.port()) + "\r\n");
    }
    QStringList frames() const { return test::framesOf(f.sink.frames); }
    // Goes through the open board, so it may be called only while ObjSupVYL() is not null; the
    // same holds for udpPort().
    const supervision::Cell& cell(int r, int c) const { return owner.ObjSupVYL()->board.grid().at(r, c); }
    bool until(const std::function<bool()>& done) { return test::runEventsUntil(done, 3000); }
    quint16 udpPort() const { return owner.ObjSupVYL()->stream.udpPort(); }
    // The socket is bound to the chosen sender address, with any free port, because the board
    // judges a datagram by where it comes from. A failed bind leaves only this helper, not the
    // test that called it.
    void datagram(const QByteArray& bytes, const QHostAddress& from = QHostAddress::LocalHost)
    {
        QUdpSocket s;
        ASSERT_TRUE(s.bind(from, 0)) << qPrintable(s.errorString());
        s.writeDatagram(bytes, QHostAddress::LocalHost, udpPort());
        s.waitForBytesWritten(1000);
    }

    test::FakeCtiServer server;
    test::SupervisionFixture f;
    supervision::SupervisionOwner owner;
};

TEST(SupervisionStream, GreetsPaintsAgentsAndQueuesAndClosesWithThePeer)
{
    Stream s;
    const QString ip = s.owner.openFromSessionStart();
    EXPECT_EQ(ip, "127.0.0.1");
    EXPECT_TRUE(s.owner.mode().InitSupVYL);
    ASSERT_TRUE(s.server.waitForConnection(3000));
    // The V after \x02 is not a hexadecimal digit, so the escape stops there and the greeting
    // starts with the single byte 2.
    ASSERT_TRUE(s.server.expect("\x02Version|19.6|\r\n")) << qPrintable(s.server.lastError());
    EXPECT_EQ(s.frames(), QStringList({"21:127.0.0.1"}));
    EXPECT_TRUE(s.f.foundation.traceLines().contains(QStringLiteral(" WinsockReceiveSupVYL_Connect : ")));

    // Three lines, the first split in two arrivals, the last two in one.
    s.server.sendSplit("16|1|2042|5|401||\r\n17|1|2043|10|402||\r\n8|2|3|1|\r\n", {7, 19});
    // The leading number counts the bytes after its bar: "1|2042|5|401||" is 14, and CR LF makes
    // 16. The queue line comes last, so once its cell is red both agent lines have been handled
    // and can be checked without another wait.
    ASSERT_TRUE(s.until([&] { return s.cell(2, 1).back == colour::kRed; }));
    EXPECT_EQ(s.cell(1, 1).back, colour::kGreen);
    EXPECT_EQ(s.cell(1, 2).back, colour::kBlue);
    // The event carries its own code, not the state received: state 5 gives 1 and state 10 gives
    // 7. The queue line adds no event.
    EXPECT_EQ(s.f.events.events, QStringList({"24|2042|401|1|", "24|2043|402|7|"}));

    s.server.closeGracefully();
    ASSERT_TRUE(s.until([&] { return s.owner.ObjSupVYL() == nullptr; })) << "the board stays after the peer's close";
    EXPECT_EQ(s.frames(), QStringList({"21:127.0.0.1", "22:127.0.0.1"}));
    EXPECT_TRUE(s.f.foundation.traceLines().contains(QStringLiteral(" WinsockReceiveSupVYL_Close : ")));
}

TEST(SupervisionStream, DatagramsFromTheServerOnlyAndWellFormed)
{
    Stream s;
    s.owner.openForApplication();
    ASSERT_TRUE(s.server.waitForConnection(3000));
    s.datagram("14|2042|9|401||\r\n", QHostAddress(QStringLiteral("127.0.0.2")));
    // The announced 12 matches the bytes sent, so the missing CR LF is the only thing wrong with
    // it.
    s.datagram("12|2042|9|401||");
    s.datagram("14|2043|5|402||\r\n");
    // The good datagram is sent last, so waiting for its cell gives the two before it their turn
    // before the grey cell is checked.
    ASSERT_TRUE(s.until([&] { return s.cell(1, 2).back == colour::kGreen; }));
    EXPECT_EQ(s.cell(1, 1).back, colour::kGrey) << "a foreign sender and a datagram without CR LF change nothing";
    EXPECT_EQ(s.f.events.events, QStringList({"24|2043|402|1|"}));
    const QStringList trace = s.f.foundation.traceLines();
    EXPECT_TRUE(trace.contains(QStringLiteral(" WinsockSup : datagramme ignoré de 127.0.0.2")));
    EXPECT_FALSE(s.owner.mode().InitSupVYL) << "command 27 leaves the mode";
}

// A line or a datagram of the wrong length or without a state number is dropped without a
// trace, and the stream goes on with the next one.
TEST(SupervisionStream, MalformedLinesAreDroppedWithoutATrace)
{
    Stream s;
    s.owner.openForApplication();
    ASSERT_TRUE(s.server.waitForConnection(3000));
    ASSERT_TRUE(s.server.expect("\x02Version|19.6|\r\n")) << qPrintable(s.server.lastError());
    // Counted once the greeting has arrived, so the trace of the connection is not taken for one
    // caused by the bad lines.
    const qsizetype before = s.f.foundation.traceLines().size();
    // The first line announces 99 bytes but has 16, the second has no length at all, and the third
    // has the right length but x for a state.
    s.server.send("99|1|2042|5|401||\r\nabc\r\n16|1|2042|x|401||\r\n");
    // Announces 15 bytes where 14 follow; the next datagram has the right length and fails on its
    // state y.
    s.datagram("15|2042|5|401||\r\n");
    s.datagram("14|2042|y|401||\r\n");
    s.server.send("17|1|2043|10|402||\r\n");
    ASSERT_TRUE(s.until([&] { return s.cell(1, 2).back == colour::kBlue; }));
    EXPECT_EQ(s.cell(1, 1).back, colour::kGrey);
    EXPECT_EQ(s.f.events.events, QStringList({"24|2043|402|7|"}));
    EXPECT_EQ(s.f.foundation.traceLines().size(), before) << qPrintable(s.f.foundation.traceLines().join(u'\n'));
}

TEST(SupervisionStream, ARefusedConnectionLeavesTheBoardOpenWithItsDatagrams)
{
    Stream s;
    // The port stays in the settings with nobody listening on it, which is what makes the
    // connection fail.
    s.server.stopListening();
    s.owner.openFromAgentMenu();
    ASSERT_TRUE(s.until([&] {
        for (const QString& l : s.f.foundation.traceLines())
            if (l.startsWith(QStringLiteral(" WinsockReceiveSupVYL_Error : ")))
                return true;
        return false;
    }));
    // The condition is never true, so this simply runs events for 50 ms, time enough for a close
    // queued by the error to show before the board is checked.
    test::runEventsUntil([] { return false; }, 50);
    ASSERT_NE(s.owner.ObjSupVYL(), nullptr);
    s.datagram("14|2042|5|401||\r\n");
    EXPECT_TRUE(s.until([&] { return s.cell(1, 1).back == colour::kGreen; }));
    // Frame 21 does not depend on the connection, and no 22 follows because the board never
    // closed.
    EXPECT_EQ(s.frames(), QStringList({"21:127.0.0.1"}));
}

TEST(SupervisionStream, AResetClosesTheBoard)
{
    Stream s;
    s.owner.openFromSessionStart();
    ASSERT_TRUE(s.server.waitForConnection(3000));
    ASSERT_TRUE(s.server.expect("\x02Version|19.6|\r\n"));
    s.server.reset();
    EXPECT_TRUE(s.until([&] { return s.owner.ObjSupVYL() == nullptr; }));
}

TEST(SupervisionStream, OpenersReuseOrRenewTheBoard)
{
    Stream s;
    s.owner.openFromSessionStart();
    supervision::BoardSession* first = s.owner.ObjSupVYL();
    s.owner.openForApplication();
    EXPECT_EQ(s.owner.ObjSupVYL(), first) << "a display opening shows the open board";
    EXPECT_TRUE(first->board.displayMode());
    s.owner.openFromAgentMenu();
    // The new board is not compared with the first one: the old one is gone and its address may be
    // used again. The display mode below tells them apart.
    EXPECT_NE(s.owner.ObjSupVYL(), nullptr);
    EXPECT_FALSE(s.owner.mode().InitSupVYL);
    EXPECT_FALSE(s.owner.ObjSupVYL()->board.displayMode()) << "the agent menu opens a fresh board with its menu bar";
    // Both frames come with the agent menu's opening: 22 for the board it replaces, then 21 for
    // the new one. No event has run since the session start, whose own 21 is not on the link yet.
    EXPECT_EQ(s.frames(), QStringList({"22:127.0.0.1", "21:127.0.0.1"}));
    s.f.holder.sink = nullptr;
    s.owner.unload();
    EXPECT_EQ(s.owner.ObjSupVYL(), nullptr);
    EXPECT_EQ(s.frames().size(), 2) << "without the link, 22 is not sent";
}

TEST(SupervisionStream, ALineWithoutEndIsDroppedAndTheStreamGoesOn)
{
    Stream s;
    s.owner.openFromSessionStart();
    ASSERT_TRUE(s.server.waitForConnection(3000));
    ASSERT_TRUE(s.server.expect("\x02Version|19.6|\r\n"));
    s.server.send(QByteArray(supervision::LineCutter::kMaxLine * 3, 'x'));
    // The CR LF in front ends the overlong line, so the queue line behind it is read on its own.
    s.server.send("\r\n8|2|3|2|\r\n");
    ASSERT_TRUE(s.until([&] { return s.cell(2, 1).back == colour::kGreen; }));
    EXPECT_LE(s.owner.ObjSupVYL()->stream.pendingBytes(), supervision::LineCutter::kMaxLine);
}

} // namespace
