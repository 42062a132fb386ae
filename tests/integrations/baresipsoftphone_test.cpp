// The softphone roles on baresip's control connection, against a scripted control peer: the
// commands each role sends in each line state, the line-state and registration events that
// baresip's events become, and a control connection that breaks or speaks nonsense.
#include "integrations/baresipsoftphone.h"

#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "tests/support/eventwait.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/refusingport.h"
#include "tests/support/scriptedsoftphone.h"
#include "tests/support/storedsections.h"

#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {
using test::kVyl;

// Turns each callback into one line of text, so that a whole sequence, its order included, can be
// compared with a list of strings.
class RecordedEvents final : public integrations::SoftphoneEvents {
public:
    // The text is appended after arg has run, so a percent sign in it is left alone. The + binds
    // tighter than <<, so one entry is added, not two.
    void OnExit(qint32 code, const QString& text) override { seen << QStringLiteral("exit %1 ").arg(code) + text; }
    void OnLineStateEvent(qint32 index, qint32 state, const QString& number) override
    {
        seen << QStringLiteral("line %1 %2 ").arg(index).arg(state) + number;
    }
    void OnRegistrationEvent(const QString& account, qint32 code) override
    {
        seen << QStringLiteral("registration %1 ").arg(code) + account;
    }
    void OnUnregistrationEvent(const QString& account, qint32 code) override
    {
        seen << QStringLiteral("unregistration %1 ").arg(code) + account;
    }
    // Returns the events and leaves the list empty in one step, so the next comparison starts from
    // nothing.
    QStringList take() { return std::exchange(seen, {}); }
    QStringList seen;
};

const QString kAgentAor = QStringLiteral("sip:agent@127.0.0.1");
// The events carry only the user part of the address, 0102030405, while a transfer needs the whole
// address.
const QString kPeerA = QStringLiteral("sip:0102030405@127.0.0.1");
const QString kPeerB = QStringLiteral("sip:4002@127.0.0.1");

class BaresipSoftphoneTest : public ::testing::Test, public test::FoundationFixture {
public:
    BaresipSoftphoneTest() : FoundationFixture({})
    {
        // Written in the constructor because SetUp creates the softphone, which reads the port at
        // that moment. The peer member already exists here and has its port.
        settings.EcrireParam(kVyl, QStringLiteral("PortZoiper"),
                             QString::number(peer.port()));
        durations.softphoneCommandTimeout = 1000;
    }

    void SetUp() override
    {
        // A softphone is returned only when the control port accepts the connection; waiting on
        // the peer's side as well makes sure it can send events from the first line of a test.
        softphone = factory.create(events);
        ASSERT_TRUE(softphone);
        ASSERT_TRUE(peer.waitForConnection());
        // The port comes from the per-user setting.
        ASSERT_TRUE(traceLines().contains(QStringLiteral(" Softphone : controle sur 127.0.0.1:%1").arg(peer.port())));
    }

    // Waits until the events seen are exactly these, then takes them.
    bool expectEvents(const QStringList& expected)
    {
        // Returns as soon as enough events have come. For an empty expectation the condition holds
        // at once, so the 20 ms wait that follows is the only time an unwanted event has to show
        // up.
        test::runEventsUntil([&] { return events.seen.size() >= expected.size(); }, 3000);
        test::runEventsUntil([] { return false; }, 20); // nothing more comes behind them
        const QStringList got = events.take();
        EXPECT_EQ(got, expected);
        return got == expected;
    }

    // Line 0 rings with call c1 from A; line 1 rings with call c2 from B.
    void twoRingingCalls()
    {
        peer.sendCallEvent(QStringLiteral("CALL_INCOMING"), QStringLiteral("c1"), kPeerA, QStringLiteral("incoming"));
        peer.sendCallEvent(QStringLiteral("CALL_INCOMING"), QStringLiteral("c2"), kPeerB, QStringLiteral("incoming"));
        ASSERT_TRUE(expectEvents({"line 0 2 0102030405", "line 1 2 4002"}));
    }

    // The peer comes first because the constructor body asks for its port. The softphone comes
    // last, so it is destroyed before the events object it reports to.
    test::ScriptedSoftphone peer;
    foundation::Durations durations;
    integrations::BaresipSoftphoneFactory factory{settings, logs, durations};
    RecordedEvents events;
    std::unique_ptr<integrations::SoftphoneRoles> softphone;
};

TEST_F(BaresipSoftphoneTest, EachRoleBecomesItsControlCommandsOnTheLinesCall)
{
    // An ASSERT inside the helper leaves only the helper; this wrapper ends the test too when the
    // two calls did not ring.
    ASSERT_NO_FATAL_FAILURE(twoRingingCalls());
    struct Case {
        const char* name;
        std::function<void()> role;
        QStringList commands;
        qint32 activeAfter;
        QStringList events;
    };
    const Case cases[] = {
        {"answer line 1", [&] { softphone->answer(1); }, {"callfind c2", "accept"}, 1, {}},
        {"select line 0", [&] { softphone->selectLine(0); }, {"callfind c1"}, 0, {}},
        {"hold the active line", [&] { softphone->hold(); }, {"callfind c1", "hold"}, 0, {"line 0 4 0102030405"}},
        {"hold it again resumes it", [&] { softphone->hold(); }, {"callfind c1", "resume"}, 0,
         {"line 0 3 0102030405"}},
        {"hold it once more", [&] { softphone->hold(); }, {"callfind c1", "hold"}, 0, {"line 0 4 0102030405"}},
        {"select a line that is not held", [&] { softphone->selectLine(1); }, {"callfind c2"}, 1, {}},
        {"select the held line resumes it", [&] { softphone->selectLine(0); }, {"callfind c1", "resume"}, 0,
         {"line 0 3 0102030405"}},
        {"select a line without a call", [&] { softphone->selectLine(4); }, {}, 4, {}},
        {"hold without a call", [&] { softphone->hold(); }, {}, 4, {}},
        {"hang up line 0", [&] { softphone->hangUp(0); }, {"callfind c1", "hangup"}, 4, {}},
        {"transfer held line 0 to line 1", [&] { softphone->transfer(0, 1); },
         {"callfind c1", "transfer " + kPeerB, "callfind c2", "hangup"}, 4, {}},
        {"dial on the first free line", [&] { softphone->dial(QStringLiteral("4003"), QString()); }, {"dial 4003"}, 2,
         {"line 2 5 4003"}},
        {"outside the six lines", [&] {
             softphone->answer(6);
             softphone->hangUp(-1);
             softphone->selectLine(9);
             softphone->transfer(7, 1);
         }, {}, 2, {}},
    };
    for (const Case& c : cases) {
        c.role();
        EXPECT_TRUE(peer.expectCommands(c.commands, 2000)) << c.name << ": " << qPrintable(peer.commands().join(u','));
        // Checked after the commands have arrived. Hanging up and transferring leave the active
        // line at 4, while answering, selecting and dialling move it.
        EXPECT_EQ(softphone->activeLine(), c.activeAfter) << c.name;
        EXPECT_TRUE(expectEvents(c.events)) << c.name;
    }
}

TEST_F(BaresipSoftphoneTest, ACallDialledTakesItsIdFromTheFirstOutgoingEvent)
{
    softphone->dial(QStringLiteral("4002"), QString());
    // State 5 is reported with the number as dialled, before baresip has given the call an id.
    ASSERT_TRUE(expectEvents({"line 0 5 4002"}));
    peer.sendCallEvent(QStringLiteral("CALL_RINGING"), QStringLiteral("o1"), kPeerB, QStringLiteral("outgoing"));
    peer.sendCallEvent(QStringLiteral("CALL_ESTABLISHED"), QStringLiteral("o1"), kPeerB, QStringLiteral("outgoing"));
    EXPECT_TRUE(expectEvents({"line 0 3 4002"}));
    // Removes the dial command, so only the commands of the hang-up are compared.
    peer.takeCommands();
    softphone->hangUp(0);
    EXPECT_TRUE(peer.expectCommands({"callfind o1", "hangup"}));
    peer.sendCallEvent(QStringLiteral("CALL_CLOSED"), QStringLiteral("o1"), kPeerB, QStringLiteral("outgoing"));
    // The line becomes idle (state 0) on the close event and not on the hang-up command, and the
    // report still carries the number.
    EXPECT_TRUE(expectEvents({"line 0 0 4002"}));
}

TEST_F(BaresipSoftphoneTest, NothingIsReportedForACallThatWasNotDialledNorRang)
{
    // An outgoing call that nobody dialled here, and events for calls never seen.
    peer.sendCallEvent(QStringLiteral("CALL_ESTABLISHED"), QStringLiteral("x1"), kPeerA, QStringLiteral("outgoing"));
    // An established or closed event cannot create a line; only a dial from here or an incoming
    // call does that.
    peer.sendCallEvent(QStringLiteral("CALL_ESTABLISHED"), QStringLiteral("x2"), kPeerA, QStringLiteral("incoming"));
    peer.sendCallEvent(QStringLiteral("CALL_CLOSED"), QStringLiteral("x3"), kPeerA, QStringLiteral("incoming"));
    EXPECT_TRUE(expectEvents({}));
    // Six calls fill the six lines; a seventh has no line.
    for (int i = 0; i < 7; ++i)
        peer.sendCallEvent(QStringLiteral("CALL_INCOMING"), QStringLiteral("i%1").arg(i), kPeerA,
                           QStringLiteral("incoming"));
    QStringList six;
    for (int i = 0; i < 6; ++i)
        six << QStringLiteral("line %1 2 0102030405").arg(i);
    EXPECT_TRUE(expectEvents(six));
    // With no free line the dial is dropped before anything is sent, and no line event follows.
    softphone->dial(QStringLiteral("4002"), QString());
    EXPECT_TRUE(peer.expectCommands({}, 100));
    EXPECT_TRUE(expectEvents({}));
}

TEST_F(BaresipSoftphoneTest, ADialTheSoftphoneRefusesFreesItsLine)
{
    // The refusal must be set up before the dial, because the peer answers the command as soon as
    // it comes.
    peer.answer(QStringLiteral("dial"), false, QStringLiteral("Invalid argument"));
    softphone->dial(QStringLiteral("4002"), QString());
    // The line is reported as dialling before the answer is known, so a refusal has to be followed
    // by state 0 or the line would stay occupied.
    EXPECT_TRUE(expectEvents({"line 0 5 4002", "line 0 0 4002"}));
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" Softphone : appel refuse 4002 : Invalid argument")));
}

TEST_F(BaresipSoftphoneTest, TheAccountsAndTheirRegistrationComeFromTheRegistrationInfo)
{
    struct Case {
        const char* name;
        QString status;
        std::optional<qint32> state;
    };
    // The status words come wrapped in terminal colour codes, which must not prevent their
    // recognition. An account without a status has no registrar to wait for and counts as
    // registered, state 2.
    const Case cases[] = {
        {"no registrar", {}, 2},
        {"registered", QStringLiteral("\x1b[32mOK \x1b[;m"), 2},
        {"registering", QStringLiteral("\x1b[33mzzz\x1b[;m"), 1},
        {"failed", QStringLiteral("\x1b[31mERR\x1b[;m"), 3},
    };
    for (const Case& c : cases) {
        peer.answer(QStringLiteral("reginfo"), true, test::ScriptedSoftphone::reginfo(kAgentAor, c.status));
        EXPECT_EQ(softphone->accountList(), QStringList{kAgentAor}) << c.name;
        EXPECT_EQ(softphone->registrationState(kAgentAor), c.state) << c.name;
    }
    // No value, as opposed to a state, means that the account is not in the list.
    EXPECT_EQ(softphone->registrationState(QStringLiteral("sip:other@127.0.0.1")), std::nullopt);
    // The title line is not an account, and the > in front of the second one is a marker that must
    // not end up in its address.
    peer.answer(QStringLiteral("reginfo"), true,
                QStringLiteral("\n--- User Agents (2) ---\n  sip:a@h    OK \n> sip:b@h\n\n"));
    EXPECT_EQ(softphone->accountList(), (QStringList{"sip:a@h", "sip:b@h"}));
    // A refused query gives an empty list and no state, not the answers of the previous query.
    peer.answer(QStringLiteral("reginfo"), false, QString());
    EXPECT_TRUE(softphone->accountList().isEmpty());
    EXPECT_EQ(softphone->registrationState(kAgentAor), std::nullopt);
    // The connection goes on after the answers waited for.
    peer.sendCallEvent(QStringLiteral("CALL_INCOMING"), QStringLiteral("c1"), kPeerA, QStringLiteral("incoming"));
    EXPECT_TRUE(expectEvents({"line 0 2 0102030405"}));
}

TEST_F(BaresipSoftphoneTest, RegistrationEventsAndTheSoftphonesEndAreReported)
{
    const auto event = [](const char* type, const char* cls) {
        return QJsonObject{{"event", true}, {"type", type}, {"class", cls}, {"accountaor", "sip:agent@127.0.0.1"}};
    };
    // The three registration events become codes 2, 3 and 1, the last through the separate
    // unregistration callback. CALL_RTCP has no report.
    peer.sendEvent(event("REGISTER_OK", "register"));
    peer.sendEvent(event("REGISTER_FAIL", "register"));
    peer.sendEvent(event("UNREGISTERING", "register"));
    peer.sendEvent(event("CALL_RTCP", "call"));
    // SHUTDOWN, EXIT and the closed connection all announce the same end. Only the first is
    // reported, with code 0 for an orderly stop.
    peer.sendEvent(event("SHUTDOWN", "application"));
    peer.sendEvent(event("EXIT", "application"));
    peer.closeConnection();
    EXPECT_TRUE(expectEvents({"registration 2 " + kAgentAor, "registration 3 " + kAgentAor,
                              "unregistration 1 " + kAgentAor, "exit 0 SHUTDOWN"}));
    // The roles go on without a connection, doing nothing.
    softphone->dial(QStringLiteral("4002"), QString());
    softphone->hangUp(0);
    EXPECT_TRUE(softphone->accountList().isEmpty());
}

TEST_F(BaresipSoftphoneTest, AClosedControlConnectionEndsTheSoftphoneOnce)
{
    ASSERT_NO_FATAL_FAILURE(twoRingingCalls());
    // Closing without a SHUTDOWN is reported with code 1. The two ringing lines get no idle
    // events; the exit is the only report.
    peer.closeConnection();
    EXPECT_TRUE(expectEvents({"exit 1 connexion de controle fermee"}));
    softphone->answer(0);
    EXPECT_EQ(peer.takeCommands(), QStringList());
}

TEST_F(BaresipSoftphoneTest, BadControlBytesAreTracedAndDropped)
{
    // A payload that is no JSON object is dropped; the connection goes on.
    peer.sendRaw("4:null,5:[1,2],");
    peer.sendCallEvent(QStringLiteral("CALL_INCOMING"), QStringLiteral("c1"), kPeerA, QStringLiteral("incoming"));
    EXPECT_TRUE(expectEvents({"line 0 2 0102030405"}));
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" Softphone : message ignore null")));
    // Broken framing ends the connection.
    peer.sendRaw("12x{},");
    // With a length that is not a number, the start of the next message cannot be found, so the
    // connection is given up instead of one message being skipped.
    EXPECT_TRUE(expectEvents({"exit 1 trame de controle invalide"}));
    EXPECT_TRUE(peer.waitForDisconnection());
}

TEST_F(BaresipSoftphoneTest, ADetachedSoftphoneReportsNothingMore)
{
    softphone->dial(QStringLiteral("4002"), QString());
    // The dial's own line event is missing from the list below as well: reports are delivered from
    // the event loop, and detaching discards those still waiting.
    softphone->detach();
    peer.closeConnection();
    EXPECT_TRUE(expectEvents({}));
}

// Stands outside the fixture, whose SetUp insists on a softphone that connected.
TEST(BaresipSoftphoneFactory, NothingListeningOnTheControlPortMeansNoSoftphone)
{
    test::FoundationFixture f({});
    test::RefusingPort refused;
    f.settings.EcrireParam(kVyl, QStringLiteral("PortZoiper"),
                           QString::number(refused.port()));
    const foundation::Durations durations;
    integrations::BaresipSoftphoneFactory factory(f.settings, f.logs, durations);
    RecordedEvents events;
    // A refused connection gives a null pointer that the caller must check, and a trace line
    // naming the port.
    EXPECT_EQ(factory.create(events), nullptr);
    EXPECT_TRUE(f.traceLines().join(u'\n').contains(
        QStringLiteral(" Softphone : pas de controle sur 127.0.0.1:%1").arg(refused.port())));
}

} // namespace
