// The simulated-line server: scripted line clients on loopback, the requests it makes of a
// fake CTI server and the server's answers handed back through the 279 handler, exact bytes
// both ways.
#include "appinterface/simulatedlines.h"
#include "appinterface/simulatedlineserver.h"
#include "calls/numberformat.h"
#include "session/acdpeers.h"
#include "session/agentprofile.h"
#include "session/simulatedlineresults.h"
#include "tests/support/ctiframes.h"
#include "tests/appinterface/loopbackclient.h"
#include "tests/support/eventwait.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/foundationfixture.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <memory>
#include <sys/socket.h>
#include <vector>

namespace dalvora::test {
namespace {

// The connection window's frame writer over a connection to the fake server.
class FrameWriter final : public session::ConnectionWindowSender {
public:
    // connectToHost only starts the connection. The fixture's constructor waits for the fake
    // server to see it before a test runs.
    explicit FrameWriter(quint16 port) { socket.connectToHost(QHostAddress::LocalHost, port); }
    // ctiFrameText does the framing here just as it does for the frames the tests expect, so a
    // mismatch comes from the opcode or the payload. flush() returns true only when it could write
    // something to the socket.
    bool EnvoyerData(int opcode, const QString& text) override
    {
        socket.write(ctiFrameText(opcode, text));
        return socket.flush();
    }
    QTcpSocket socket;
};

// Stands in for the CTI event decoder. SimulatedLineResults calls it when a dial request has
// become a placed call, and the tests compare the text it was given.
class RecordingDecoder final : public session::CstaEventDecoder {
public:
    void DecoderActionCTI(QString& data) override { events << data; }
    QStringList events;
};

using LineClient = LoopbackClient;

// Requests to the CTI server carry opcode 280, and their answers come back under 279 through
// answer().
QByteArray frame280(const QString& payload) { return ctiFrameText(280, payload); }

// Puts the server under test between two scripted ends: line clients on a loopback listener, and a
// fake CTI server reached through writer. A client's DIAL goes out as a 280 frame. The test then
// plays the server's part by calling answer(), which passes through results to the server and, for
// a placed call, to the decoder.
class SimulatedLineTest : public FoundationFixture, public ::testing::Test {
protected:
    SimulatedLineTest() : FoundationFixture({})
    {
        // The body runs after every member is built, so the server already exists when these two
        // values are set. The expected requests contain 1234 and 3105, which means the server has
        // to read them when it makes a request and not when it is constructed.
        identity.setNameBv(QStringLiteral("1234"));
        profile.Tel = QStringLiteral("3105");
        // Port 0 lets the system choose a free port, so tests can run side by side. Clients ask
        // the listener for the number it got.
        EXPECT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        EXPECT_TRUE(cti.waitForConnection(5000));
    }

    // Connects a client and checks which slot it lands in. Slots are handed out from 1, so tests
    // connect their clients in the order of the slots they expect.
    std::unique_ptr<LineClient> connect(int expectedSlot)
    {
        auto c = std::make_unique<LineClient>();
        EXPECT_TRUE(c->connectTo(listener.serverPort()));
        // The client can see itself connected before the server has accepted it. Waiting for
        // Occupe makes sure that the slot exists before the test writes to it or answers for it.
        EXPECT_TRUE(runEventsUntil([&] { return table[expectedSlot].Occupe; }, 5000)) << expectedSlot;
        return c;
    }
    // The server's answer to a dial request, as the link hands it over.
    void answer(const QString& payload)
    {
        // payload is const, so reception gets a copy that it is free to change.
        QString data = payload;
        results.reception(279, data);
    }
    QStringList simulatedLineTrace() const
    {
        // Drops the first two fields of each log line, fields being separated by two spaces. With
        // "a  b   Winsock_Close : 1" the rest is " Winsock_Close : 1": the third space stays,
        // which is why the expected texts begin with a space.
        QStringList out;
        for (const QString& line : readLines(logs.simulatedLineLogPath()))
            out << line.section(QStringLiteral("  "), 2);
        return out;
    }
    // Waits up to five seconds for a log line that begins with start. The events keep running
    // meanwhile, and the log is read again at each check, so a line written after the call is
    // found too.
    bool traced(const QString& start)
    {
        return runEventsUntil(
            [&] {
                for (const QString& l : simulatedLineTrace())
                    if (l.startsWith(start))
                        return true;
                return false;
            },
            5000);
    }

    // Declaration order matters from here on. writer needs the port of cti, server is built from
    // table, writer, formatter and listener, and results from server and decoder. Destruction runs
    // the other way, so results and server go before what they were given.
    FakeCtiServer cti;
    FrameWriter writer{cti.port()};
    session::AgentProfile profile;
    calls::NumberFormatter formatter{settings, calls::DiallingPlan{{}, QStringLiteral("33"), {}, 10}};
    QTcpServer listener;
    appinterface::TabFictif table;
    // NbTCP 5: four clients at once.
    appinterface::SimulatedLineServer server{table, {logs, writer, formatter, identity, profile}, listener, 5};
    RecordingDecoder decoder;
    session::SimulatedLineResults results{identity, logs, server, decoder};
};

// Follows one slot through its whole life. The request 2|1234|3105|1|0612345678| carries the slot
// as its fourth field. The answers 4|1|code| name the slot second and the result third, and code
// 10 adds the reference of the placed call, here 5001.
TEST_F(SimulatedLineTest, ADialPlacesTheCallAndItsResultsReachTheClientUntilItLeaves)
{
    auto client = connect(1);
    client->write("DIAL:0612345678,Client Dupont,,\r\n");
    ASSERT_TRUE(cti.expect(frame280(QStringLiteral("2|1234|3105|1|0612345678|")), 5000)) << qPrintable(cti.lastError());
    EXPECT_EQ(table[1].NumeroAppele, QStringLiteral("0612345678"));

    answer(QStringLiteral("4|1|4|"));
    EXPECT_TRUE(client->expect("RESNOCC\r")) << client->received.constData();
    // Code 10 gives the client no word. The next thing it must read is RESNOK, and expect()
    // compares from the start of what was received, so a word sent at this point would make that
    // check fail.
    answer(QStringLiteral("4|1|10|5001|"));
    // Checked without running events, because answer() has to reach the decoder before it returns.
    // The last field is the text taken from the DIAL line, which the server's answer does not
    // contain.
    EXPECT_EQ(decoder.events, QStringList{QStringLiteral("1234|19|5001|Client Dupont|")});
    EXPECT_EQ(table.callText(5001), QStringLiteral("Client Dupont"));

    // The placed call ends: one RESNOK, and the slot waits on no call any more.
    server.callEnded(5001);
    EXPECT_TRUE(client->expect("RESNOK\r")) << client->received.constData();
    // A second end for the same reference must be harmless, as the slot has already let go of call
    // 5001.
    server.callEnded(5001);
    EXPECT_FALSE(table.callText(5001).has_value());

    client->socket.disconnectFromHost();
    EXPECT_TRUE(cti.expect(frame280(QStringLiteral("3|1234|")), 5000)) << qPrintable(cti.lastError());
    EXPECT_FALSE(table[1].Occupe);
    // Leaving resets Occupe and the called number, but a freed slot is expected to have Charge
    // set.
    EXPECT_TRUE(table[1].Charge);
    EXPECT_TRUE(table[1].NumeroAppele.isEmpty());
    // The trace still shows the number although the slot's own copy is empty by now, so the number
    // has to be picked up before the slot is cleared.
    EXPECT_TRUE(traced(QStringLiteral(" Winsock_Close : 1 Tel : 0612345678")));
}

// Code 10 is left out because it places a call instead of giving a word, and code 4 is covered by
// the test above. Codes outside the known range, such as 11 and -1, give RESNKO, while a code that
// is not a number gives the same word as 0.
TEST_F(SimulatedLineTest, EveryResultCodeGivesItsWord)
{
    auto client = connect(1);
    const struct {
        const char* code;
        const char* word;
    } cases[] = {{"0", "RESNERR"}, {"1", "RESNDEC"}, {"2", "RESNBAD"}, {"3", "RESNOCC"}, {"5", "RESNOCC"},
                 {"6", "RESNACK"}, {"7", "RESNSAT"}, {"8", "RESNNET"}, {"9", "RESNSON"}, {"11", "RESNKO"},
                 {"-1", "RESNKO"}, {"x", "RESNERR"}};
    for (const auto& c : cases) {
        answer(QStringLiteral("4|1|%1|").arg(QLatin1String(c.code)));
        // expect() consumes the word it matched, so each turn starts from an empty buffer and a
        // surplus word from one code would show up at the next. No DIAL was sent: the word depends
        // on the slot having a client, not on a request being open.
        EXPECT_TRUE(client->expect(QByteArray(c.word) + '\r')) << c.code << " " << client->received.constData();
    }
}

// Lines written on one connection, and what the client then reads and the server receives.
struct LineCase {
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    QByteArray written;
    // The words in the order they are read, each ended by a single CR. Empty means that the client
    // must hear nothing.
    QByteArray replies;
    std::vector<QString> requests; // dial-request payloads, in order
};

// GoogleTest finds this through the namespace of LineCase, so it has to stay beside it. Without it
// a failing case would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SimulatedLines : public SimulatedLineTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SimulatedLines, RepliesAndRequests)
{
    const LineCase& c = GetParam();
    auto client = connect(1);
    client->write(c.written);
    for (const QString& request : c.requests)
        EXPECT_TRUE(cti.expect(frame280(request), 5000)) << qPrintable(cti.lastError());
    if (!c.replies.isEmpty()) {
        EXPECT_TRUE(client->expect(c.replies)) << client->received.constData();
    }
    // Waits a little instead of checking at once, so that a request too many has time to arrive.
    EXPECT_TRUE(cti.expectSilence(100)) << "no other request";
    // The condition is never true, so this simply runs events for 50 ms. Late bytes then reach the
    // socket, and anything beyond the expected replies is left in received.
    runEventsUntil([] { return false; }, 50);
    client->received += client->socket.readAll();
    EXPECT_TRUE(client->received.isEmpty()) << client->received.constData();
}

// Only refused lines have a reply here, since an accepted DIAL hears nothing until a 279 answer
// comes and these cases send none. In SecondDialOnTheConnection the one RESNKO is for DIAL:456,
// while DIAL:123 goes out as 2|1234|3105|1|123|.
INSTANTIATE_TEST_SUITE_P(
    Lines, SimulatedLines,
    ::testing::Values(
        LineCase{"LowerCaseKeyword", "dial:0612345678,A,,\r\n", "RESNKO\r", {}},
        LineCase{"Garbage", "\x01\xff garbage\r\n", "RESNKO\r", {}},
        LineCase{"NoColon", "DIAL\r\n", "RESNKO\r", {}},
        // A number without its comma dials nothing, and leaves the line free for a real DIAL.
        LineCase{"NumberWithoutComma", "DIAL:0612345678\r\nDIAL:123,B,,\r\n", "RESNKO\r",
                 {QStringLiteral("2|1234|3105|1|123|")}},
        LineCase{"SecondDialOnTheConnection", "DIAL:123,A,,\r\nDIAL:456,B,,\r\n", "RESNKO\r",
                 {QStringLiteral("2|1234|3105|1|123|")}},
        LineCase{"TwoLinesInOrder", "HELLO\r\nDIAL:123,A,x,\r\n", "RESNKO\r", {QStringLiteral("2|1234|3105|1|123|")}},
        // A CR alone ends its line without eating the next line's first character.
        LineCase{"CarriageReturnAlone", "HELLO\rDIAL:123,A,,\r\n", "RESNKO\r", {QStringLiteral("2|1234|3105|1|123|")}},
        // A "|" in the number would add fields to the request.
        LineCase{"BarInTheNumber", "DIAL:12|3,A,,\r\n", {}, {QStringLiteral("2|1234|3105|1|123|")}},
        // A line split across two writes is one line.
        LineCase{"NoLineYet", "DIAL:123,A", {}, {}}),
    [](const ::testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

TEST_F(SimulatedLineTest, ALineSplitAcrossWritesIsHandledOnce)
{
    auto client = connect(1);
    client->write("DIAL:06123");
    // The second half is sent only once the first is in the log. Without this wait TCP could
    // deliver both together and the split would not be tested.
    ASSERT_TRUE(traced(QStringLiteral(" <== Reception Buffer = DIAL:06123")));
    client->write("45678,Client Dupont,,\r\n");
    EXPECT_TRUE(cti.expect(frame280(QStringLiteral("2|1234|3105|1|0612345678|")), 5000)) << qPrintable(cti.lastError());
    // A line handled at each arrival would send a second request, which would appear here.
    EXPECT_TRUE(cti.expectSilence(100));
    EXPECT_EQ(table[1].TexteAppel, QStringLiteral("Client Dupont"));
}

TEST_F(SimulatedLineTest, ACarriageReturnAndItsLineFeedInTwoArrivalsEndOneLine)
{
    auto client = connect(1);
    client->write("HELLO\r");
    // The reply proves that the CR ended the line on its own, before any LF was sent. The LF that
    // opens the next write must then be skipped: kept, it would stand before DIAL and the line
    // would be refused.
    EXPECT_TRUE(client->expect("RESNKO\r"));
    client->write("\nDIAL:123,A,,\r\n");
    EXPECT_TRUE(cti.expect(frame280(QStringLiteral("2|1234|3105|1|123|")), 5000)) << qPrintable(cti.lastError());
}

TEST_F(SimulatedLineTest, WithFiveClientsAllowedTheFifthIsRefusedAndTheOthersGoOn)
{
    std::vector<std::unique_ptr<LineClient>> clients;
    for (int i = 1; i <= 4; ++i)
        clients.push_back(connect(i));
    LineClient fifth;
    fifth.socket.connectToHost(QHostAddress::LocalHost, listener.serverPort());
    // The system can complete the connection before the server turns it away, so the client may
    // pass through the connected state or be closed already. Either will do here; the closing
    // itself is checked next.
    ASSERT_TRUE(runEventsUntil([&] { return fifth.socket.state() != QAbstractSocket::ConnectingState; }, 5000));
    EXPECT_TRUE(fifth.waitClosed());
    EXPECT_TRUE(traced(QStringLiteral(" Refus création de socket  : Nombre Max atteint = 5")));

    // The vector counts from 0 and the slots from 1, so clients[3] is slot 4. That 4 appears in
    // the request and again in the answer, which must reach this client and not slot 1's.
    clients[3]->write("DIAL:123,Quatre,,\r\n");
    EXPECT_TRUE(cti.expect(frame280(QStringLiteral("2|1234|3105|4|123|")), 5000)) << qPrintable(cti.lastError());
    answer(QStringLiteral("4|4|6|"));
    EXPECT_TRUE(clients[3]->expect("RESNACK\r"));
    clients[0]->received += clients[0]->socket.readAll();
    EXPECT_TRUE(clients[0]->received.isEmpty());
}

TEST_F(SimulatedLineTest, AnOverlongLineIsDroppedWithItsClientAndOthersGoOn)
{
    auto bad = connect(1);
    auto good = connect(2);
    // 102400 bytes without a CR. The test needs this to be more than kSimulatedLineMax, so that
    // waiting for the end of the line is given up.
    bad->write(QByteArray(100 * 1024, 'z'));
    EXPECT_TRUE(bad->waitClosed());
    EXPECT_TRUE(traced(QStringLiteral(" WinsockFictif : client 1 abandonné : ligne sans fin")));
    EXPECT_TRUE(cti.expect(frame280(QStringLiteral("3|1234|")), 5000)) << qPrintable(cti.lastError());
    EXPECT_FALSE(table[1].Occupe);
    // What is left of the endless line must not remain in the slot, or it would be put before the
    // first line of the next client.
    EXPECT_TRUE(table[1].Tampon.isEmpty());

    good->write("DIAL:123,A,,\r\n");
    EXPECT_TRUE(cti.expect(frame280(QStringLiteral("2|1234|3105|2|123|")), 5000)) << qPrintable(cti.lastError());
}

// What `printf 'DIAL:…\r\n' | nc` does: the client closes its writing side after its line and
// reads on. Its slot stays until its request's result is written, then closes.
TEST_F(SimulatedLineTest, AClientThatHalfClosesAfterItsDialHearsTheResultThenIsClosed)
{
    struct Case {
        const char* name;
        QStringList answers; // the server's 279 answers
        bool callEnds;       // the placed call ends afterwards
        QByteArray words;    // what the client reads before the close
    };
    // Each case ends the wait in its own way. Code 4 does it with its word, and code 42 is out of
    // range and does it with RESNKO. Code 10 does not end it: the client hears RESNOK only when
    // call 5001 ends.
    const Case cases[] = {
        {"busy", {QStringLiteral("4|1|4|")}, false, "RESNOCC\r"},
        {"placed then ended", {QStringLiteral("4|1|10|5001|")}, true, "RESNOK\r"},
        {"code out of range", {QStringLiteral("4|1|42|")}, false, "RESNKO\r"},
    };
    for (const Case& c : cases) {
        // Every turn expects slot 1 again, so it also checks that the turn before has freed it.
        auto client = connect(1);
        client->write("DIAL:0612345678,Client Dupont,,\r\n");
        ASSERT_TRUE(cti.expect(frame280(QStringLiteral("2|1234|3105|1|0612345678|")), 5000)) << c.name;
        // QTcpSocket cannot close its writing side alone, hence the system call on its descriptor.
        // write() has already flushed the line, so the end of input follows it.
        ASSERT_EQ(::shutdown(int(client->socket.socketDescriptor()), SHUT_WR), 0);
        EXPECT_TRUE(traced(QStringLiteral(" WinsockFictif : fin des envois du client 1"))) << c.name;
        // Its leaving is not told to the server while its answer is awaited.
        EXPECT_TRUE(cti.expectSilence(200)) << c.name << " " << cti.received().constData();
        EXPECT_TRUE(table[1].Occupe) << c.name;
        for (const QString& a : c.answers)
            answer(a);
        if (c.callEnds) {
            // A placed call keeps the slot taken and the departure untold, until callEnded.
            EXPECT_TRUE(cti.expectSilence(100)) << c.name;
            EXPECT_TRUE(table[1].Occupe) << c.name;
            server.callEnded(5001);
        }
        EXPECT_TRUE(client->expect(c.words)) << c.name << " " << client->received.constData();
        EXPECT_TRUE(client->waitClosed()) << c.name;
        EXPECT_TRUE(cti.expect(frame280(QStringLiteral("3|1234|")), 5000)) << c.name << " " << qPrintable(cti.lastError());
        EXPECT_FALSE(table[1].Occupe) << c.name;
        EXPECT_TRUE(client->received.isEmpty()) << c.name << " " << client->received.constData();
    }
}

TEST_F(SimulatedLineTest, AClientThatHalfClosesWithNothingAwaitedIsClosedAtOnce)
{
    // A refused line, then the end of the input: nothing is awaited any more.
    auto client = connect(1);
    client->write("dial:0612345678,,,\r\n");
    ASSERT_EQ(::shutdown(int(client->socket.socketDescriptor()), SHUT_WR), 0);
    // The refusal must still be delivered: the end of input closes the slot only after the reply
    // has been written.
    EXPECT_TRUE(client->expect("RESNKO\r")) << client->received.constData();
    EXPECT_TRUE(client->waitClosed());
    EXPECT_TRUE(cti.expect(frame280(QStringLiteral("3|1234|")), 5000)) << qPrintable(cti.lastError());
    EXPECT_FALSE(table[1].Occupe);
}

TEST_F(SimulatedLineTest, AClientThatNeverReadsItsRepliesIsDropped)
{
    LineClient mute;
    // connect() is not used because the receive buffer has to be set before connecting. A small
    // window makes the replies pile up on the server's side.
    ASSERT_TRUE(mute.connectWithReceiveBuffer(listener.serverPort(), 1024));
    ASSERT_TRUE(runEventsUntil([&] { return table[1].Occupe; }, 5000));
    // Each line is answered "RESNKO"; the client reads none of them.
    const QByteArray lines = QByteArray("X\r\n").repeated(20000);
    // 20000 refused lines call for 20000 replies of 7 bytes, 140000 bytes in all, far more than
    // the client's small window takes.
    mute.socket.write(lines);
    EXPECT_TRUE(traced(QStringLiteral(" WinsockFictif : client 1 abandonné : le client ne lit plus")));
    EXPECT_TRUE(runEventsUntil([&] { return !table[1].Occupe; }, 5000));
    EXPECT_TRUE(cti.expect(frame280(QStringLiteral("3|1234|")), 5000)) << qPrintable(cti.lastError());
}

TEST_F(SimulatedLineTest, AReplyForASlotWithoutClientIsLost)
{
    // Slot 3 is within the allowed range but has no client, and 11 is above the limit of 5. Both
    // replies must be dropped with a trace and without touching another slot.
    server.RepondreFictif(3, QStringLiteral("RESNOCC"));
    server.RepondreFictif(11, QStringLiteral("RESNOCC"));
    answer(QStringLiteral("4|0|10|77|"));
    // The call of a client that has left is not kept for the slot's next client.
    answer(QStringLiteral("4|3|10|78|"));
    // Had the reference been kept, the end of call 78 would later send RESNOK to whoever took slot
    // 3 next.
    EXPECT_FALSE(table.callText(78).has_value());
    EXPECT_TRUE(traced(QStringLiteral(" ===> Appel perdu : instance : 3 RefCom : 78")));
    EXPECT_TRUE(traced(QStringLiteral(" ===> Send Commande perdue : instance : 3 Cmd : RESNOCC")));
    EXPECT_TRUE(traced(QStringLiteral(" ===> Send Commande perdue : instance : 11 Cmd : RESNOCC")));
    EXPECT_TRUE(decoder.events.isEmpty());
    EXPECT_TRUE(cti.expectSilence(100));
}

TEST(SimulatedLineCutting, LinesEndAtTheirCarriageReturnAndAnOverlongRestIsRefused)
{
    using appinterface::LineCut;
    QByteArray buffer = "DIAL:1,a,,\r\nXY\rZ\r\n\r\nDIAL:2";
    // Belongs with the buffer and must be kept between calls: it remembers that the last line
    // ended on a CR whose LF may still arrive.
    bool afterCr = false;
    QString line;
    ASSERT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::Complete);
    EXPECT_EQ(line, QStringLiteral("DIAL:1,a,,"));
    ASSERT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::Complete);
    EXPECT_EQ(line, QStringLiteral("XY"));
    ASSERT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::Complete);
    EXPECT_EQ(line, QStringLiteral("Z")) << "a CR alone keeps the next line whole";
    ASSERT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::Complete);
    EXPECT_EQ(line, QString());
    // An unfinished line stays in the buffer, ready for the bytes of the next arrival to be added
    // to it.
    EXPECT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::Incomplete);
    EXPECT_EQ(buffer, "DIAL:2");
    // The text is Windows-1252.
    buffer = "DIAL:1,Andr\xe9,,\r";
    ASSERT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::Complete);
    EXPECT_EQ(line, QStringLiteral("DIAL:1,Andr\u00e9,,"));
    EXPECT_TRUE(buffer.isEmpty());

    // A CR LF split between two arrivals is one end of line.
    buffer = "DIAL:3,b,,\r";
    ASSERT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::Complete);
    EXPECT_EQ(line, QStringLiteral("DIAL:3,b,,"));
    buffer += "\nDIAL:4,c,,\r\n";
    ASSERT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::Complete);
    EXPECT_EQ(line, QStringLiteral("DIAL:4,c,,"));
    // This time the LF was already in the buffer and went with its line, so nothing remains to be
    // skipped.
    EXPECT_FALSE(afterCr);

    // The limit itself is still allowed: exactly kSimulatedLineMax bytes without a CR is an
    // unfinished line, and one byte more is refused.
    buffer = QByteArray(appinterface::kSimulatedLineMax, 'z');
    EXPECT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::Incomplete);
    buffer += 'z';
    EXPECT_EQ(appinterface::takeSimulatedLine(buffer, afterCr, line), LineCut::TooLong);
}

// A field counts only when its comma is there. "DIAL:0612345678" is therefore still a Dial but
// with an empty number, and a text without a comma after it is empty too. Only the first colon
// ends the keyword, so "DIAL:a:b,c," gives the number "a:b".
TEST(SimulatedLineReading, ADialGivesItsNumberAndTextAndAnythingElseIsUnknown)
{
    using Kind = appinterface::SimulatedLineCommand::Kind;
    const struct {
        const char* line;
        Kind kind;
        const char* number;
        const char* text;
    } cases[] = {{"DIAL:0612345678,Client Dupont,,", Kind::Dial, "0612345678", "Client Dupont"},
                 {"DIAL:0612345678,Client Dupont,x,", Kind::Dial, "0612345678", "Client Dupont"},
                 {"DIAL:0612345678,Client Dupont", Kind::Dial, "0612345678", ""},
                 {"DIAL:0612345678", Kind::Dial, "", ""},
                 {"DIAL:", Kind::Dial, "", ""},
                 {"DIAL:a:b,c,", Kind::Dial, "a:b", "c"},
                 {"dial:1,a,,", Kind::Unknown, "", ""},
                 {" DIAL:1,a,,", Kind::Unknown, "", ""},
                 {"DIAL", Kind::Unknown, "", ""},
                 {"", Kind::Unknown, "", ""}};
    for (const auto& c : cases) {
        const appinterface::SimulatedLineCommand r = appinterface::parseSimulatedLine(QString::fromLatin1(c.line));
        EXPECT_EQ(r.kind, c.kind) << c.line;
        EXPECT_EQ(r.number, QLatin1String(c.number)) << c.line;
        EXPECT_EQ(r.text, QLatin1String(c.text)) << c.line;
    }
}

TEST(SimulatedLineFields, ExtraireChampSepTakesTheTextBeforeTheSeparatorOnly)
{
    QString t = QStringLiteral("DIAL:1,2");
    EXPECT_EQ(appinterface::ExtraireChampSep(t, u':'), QStringLiteral("DIAL"));
    EXPECT_EQ(t, QStringLiteral("1,2"));
    // Without the separator the result is empty and the text is left as it was. A caller cannot
    // tell this from an empty field by the result alone, only by the text not having shrunk.
    EXPECT_EQ(appinterface::ExtraireChampSep(t, u':'), QString());
    EXPECT_EQ(t, QStringLiteral("1,2"));
    EXPECT_EQ(appinterface::ExtraireChampSep(t, u','), QStringLiteral("1"));
    EXPECT_EQ(appinterface::ExtraireChampSep(t, u','), QString());
    EXPECT_EQ(t, QStringLiteral("2"));
}

} // namespace
} // namespace dalvora::test
