// The simulated CTI server: each command, from given line states, hands the decoder the
// exact CSTA event bodies and leaves the kit's lines in the expected states.
#include "kitfixture.h"

#include "cti/comrecord.h"
#include "foundation/serversend.h"
#include "tests/support/storedsections.h"

#include <cctype>
#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::appinterface::kitstate;
using dalvora::test::KitFixture;
using dalvora::test::kTel1;
using dalvora::test::kTel2;

namespace {
using test::kVyl;

// The defaults describe a free line, idle with reference 0, so PhoneLine{} is enough for a line
// the scenario leaves alone. Both members are compared after the command, because a line can
// change state and keep its reference, or the reverse.
struct PhoneLine {
    qint32 etat = kIdle;
    qint16 refCom = 0;
};

// Filled by position in the table below. lastRef and currentRefCom are neighbours of the same
// type, so swapping them in a row compiles and only shows as wrong references in the events.
struct ScenarioCase {
    const char* name;
    std::array<PhoneLine, 3> before;  // lines 1, 2, 3
    // A command that opens a call takes the next value: with 7 here, the call to a busy phone is
    // announced under 8. Rows with occupied lines put their highest reference here, so a new call
    // can't share one by accident.
    qint32 lastRef;           // RefComKit before the command
    // Decides whether a hold is added for the call being left: answering 5 while 4 is in
    // communication yields the event 12 for 4 after the 06, while the same kind of answer with 0
    // here yields the 06 alone.
    qint32 currentRefCom;        // a call of the agent in communication; 0: none
    QString commandText;            // the payload followed by "|", as EnvoyerServeur gives it
    // Complete and in order; an empty list means that the command must stay silent.
    QStringList events;
    std::array<PhoneLine, 3> after;
};

// Names the case, not its bytes, in test listings.
void PrintTo(const ScenarioCase& c, std::ostream* os)
{
    *os << c.name;
}

// Closes the case of a consultation outside the kit: the call put on hold under reference 1 is
// presented again under that same reference, with the number of phone 1.
const QString kAlertPhone1 = QStringLiteral("101|09|1|") + kTel1 + QStringLiteral("|");

// Rows are grouped by command code, usually the plain case first and then the odd ones. Codes are
// matched as text: "1|1|" isn't the call command 01 and does nothing. When a hold, an answer or a
// retrieve names a reference that no line carries, as with 9, no event is sent and the lines stay
// as they were.
std::vector<ScenarioCase> scenarioCases()
{
    // An idle line carries reference 0, which matters for the rows that clear 0 or "abc": the
    // unreadable text counts as 0, and the event 03 for 0 is still sent.
    const PhoneLine idle{};
    return {
        {"call to phone 1", {idle, idle, idle}, 0, 0, "01|" + kTel1 + "|",
         {"101|13|1|" + kTel1 + "|", "101|05|1|" + kTel1 + "|"}, {PhoneLine{kRinging, 1}, idle, idle}},
        {"call with a prefix, 11 digits", {idle, idle, idle}, 0, 0, "01|0" + kTel1 + "|",
         {"101|13|1|" + kTel1 + "|", "101|05|1|" + kTel1 + "|"}, {PhoneLine{kRinging, 1}, idle, idle}},
        {"call to phone 2 as it presents itself", {idle, idle, idle}, 0, 0, "01|0" + kTel2 + "|",
         {"101|13|1|" + kTel2 + "|", "101|05|1|" + kTel2 + "|"}, {idle, PhoneLine{kRinging, 1}, idle}},
        {"call to the colleague, without event 13", {idle, idle, idle}, 0, 0, "01|102|",
         {"101|05|1|102|"}, {idle, idle, PhoneLine{kRinging, 1}}},
        {"call to a busy phone", {PhoneLine{kEngaged, 7}, idle, idle}, 7, 0, "01|" + kTel1 + "|",
         {"101|13|8|" + kTel1 + "|", "101|02|8|" + kTel1 + "|"}, {PhoneLine{kEngaged, 7}, idle, idle}},
        {"call to a number outside the kit", {idle, idle, idle}, 3, 0, "01|0999999999|",
         {"101|02|4|0999999999|"}, {idle, idle, idle}},
        {"answer", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "02|1|",
         {"101|06|1|" + kTel1 + "|"}, {PhoneLine{kEngaged, 1}, idle, idle}},
        {"answer phone 2 while talking to phone 1", {PhoneLine{kEngaged, 4}, PhoneLine{kEngaged, 5}, idle}, 5, 4, "02|5|",
         {"101|06|5|" + kTel2 + "|", "101|12|4|"}, {PhoneLine{kEngaged, 4}, PhoneLine{kEngaged, 5}, idle}},
        {"answer the colleague", {PhoneLine{kColleagueCalling, 2}, idle, PhoneLine{kColleagueCalling, 3}}, 3, 0, "02|3|",
         {"101|06|3|102|"}, {PhoneLine{kColleagueCalling, 2}, idle, PhoneLine{kColleagueAnswered, 3}}},
        {"answer without a line", {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, PhoneLine{kEngaged, 3}}, 3, 0, "02|9|",
         {}, {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, PhoneLine{kEngaged, 3}}},
        {"hold", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "03|1|", {"101|12|1|"},
         {PhoneLine{kEngaged, 1}, idle, idle}},
        {"hold without a line", {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, PhoneLine{kEngaged, 3}}, 3, 0, "03|9|",
         {}, {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, PhoneLine{kEngaged, 3}}},
        {"retrieve while talking to another", {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, idle}, 2, 2, "04|1|",
         {"101|14|1|", "101|12|2|"}, {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, idle}},
        {"clear", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "05|1|", {"101|03|1|"}, {idle, idle, idle}},
        {"clear a conference", {PhoneLine{kConference, 6}, PhoneLine{kConference, 6}, idle}, 6, 0, "05|6|",
         {"101|03|6|"}, {idle, idle, idle}},
        {"clear the colleague: its party leaves too",
         {PhoneLine{kColleagueCalling, 2}, idle, PhoneLine{kColleagueAnswered, 3}}, 3, 0, "05|3|", {"101|03|3|"},
         {idle, idle, idle}},
        {"clear reference 0", {idle, idle, idle}, 0, 0, "05|0|", {"101|03|0|"}, {idle, idle, idle}},
        {"clear an unreadable reference", {idle, idle, idle}, 0, 0, "05|abc|", {"101|03|0|"},
         {idle, idle, idle}},
        {"transfer", {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, idle}, 2, 0, "06|1|2|", {"101|03|1|", "101|03|2|"},
         {PhoneLine{kEngaged, 0}, PhoneLine{kEngaged, 0}, idle}},
        {"alternate", {idle, idle, idle}, 0, 0, "07|1|2|", {"101|14|1|", "101|12|2|"}, {idle, idle, idle}},
        {"alternate without a first reference", {idle, idle, idle}, 0, 0, "07|0|2|", {"101|12|2|"},
         {idle, idle, idle}},
        {"conference", {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, idle}, 2, 0, "08|1|2|",
         {"101|03|1|", "101|11|3|" + kTel1 + "|" + kTel2 + "|", "101|03|2|"},
         {PhoneLine{kConference, 3}, PhoneLine{kConference, 3}, idle}},
        {"conference without a second line", {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, PhoneLine{kEngaged, 3}}, 3, 0,
         "08|1|9|", {"101|03|1|"}, {PhoneLine{kConference, 0}, PhoneLine{kEngaged, 2}, PhoneLine{kEngaged, 3}}},
        {"redirect", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "09|1|101|0600000000|", {"101|03|1|"},
         {PhoneLine{kEngaged, 0}, idle, idle}},
        {"consult phone 2", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "11|1|" + kTel2 + "|",
         {"101|12|1|", "101|13|2|" + kTel2 + "|", "101|05|2|" + kTel2 + "|"},
         {PhoneLine{kEngaged, 1}, PhoneLine{kRinging, 2}, idle}},
        {"consult the colleague", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "11|1|102|",
         {"101|12|1|", "101|05|2|102|"}, {PhoneLine{kEngaged, 1}, idle, PhoneLine{kRinging, 2}}},
        {"consult a busy phone", {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 5}, idle}, 5, 0, "11|1|" + kTel2 + "|",
         {"101|12|1|", "101|13|6|" + kTel2 + "|", "101|02|7|" + kTel2 + "|"},
         {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 5}, idle}},
        {"consult outside the kit: the held call rings again", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "11|1|0999|",
         {"101|12|1|", "101|02|2|0999|", kAlertPhone1}, {PhoneLine{kEngaged, 1}, idle, idle}},
        {"end of do-not-disturb: consulting reference 0", {idle, idle, idle}, 0, 0, "11|",
         {"101|12|0|"}, {idle, idle, idle}},
        {"end a consultation", {PhoneLine{kEngaged, 1}, PhoneLine{kRinging, 2}, idle}, 2, 0, "12|2|1|",
         {"101|14|1|", "101|03|2|"}, {PhoneLine{kEngaged, 1}, idle, idle}},
        {"end a consultation without a line", {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, PhoneLine{kEngaged, 3}}, 3, 0,
         "12|9|1|", {"101|14|1|"}, {PhoneLine{kEngaged, 1}, PhoneLine{kEngaged, 2}, PhoneLine{kEngaged, 3}}},
        {"transfer with data", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "13|1|0600|client 42|x|", {},
         {PhoneLine{kEngaged, 1}, idle, idle}},
        {"transfer from the dial pad", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 1, "16|0600000000|",
         {"101|12|ComEnCours|", "101|05|2|102|"}, {PhoneLine{kEngaged, 1}, idle, PhoneLine{kRinging, 2}}},
        {"command 18 of the call window", {PhoneLine{kEngaged, 1}, PhoneLine{kConference, 2}, PhoneLine{kRinging, 3}}, 3, 0,
         "18|", {"101|20|ConmTrf|"}, {idle, idle, idle}},
        {"17 does nothing", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "17|1|", {}, {PhoneLine{kEngaged, 1}, idle, idle}},
        {"19 does nothing", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "19|", {}, {PhoneLine{kEngaged, 1}, idle, idle}},
        {"unknown code", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "1|1|", {}, {PhoneLine{kEngaged, 1}, idle, idle}},
        {"text without a field", {PhoneLine{kEngaged, 1}, idle, idle}, 1, 0, "x", {}, {PhoneLine{kEngaged, 1}, idle, idle}},
    };
}

// Holds no state of its own: the test body builds a new KitFixture per case, so neither the
// counter nor the lines carry over from one row to the next.
class SimulatorTable : public ::testing::TestWithParam<ScenarioCase> {};

TEST_P(SimulatorTable, EventsAndStates)
{
    const ScenarioCase& c = GetParam();
    KitFixture f;
    // Loaded by hand because the first command given to an unopened kit loads it; here the lines
    // must be put in place on a kit that is already open.
    f.kit.form().load();
    for (int i = 0; i < 3; ++i)
        f.setLine(i + 1, c.before[i].etat, c.before[i].refCom);
    // The argument is the value the counter reaches, not a number of steps, so the next reference
    // given out is lastRef + 1.
    f.advanceRefCom(c.lastRef);
    // 0 stands for no current call, so nothing is added to the agent's calls.
    if (c.currentRefCom != 0)
        f.addCall(c.currentRefCom, cti::etat::kCommunication);

    f.simulate(c.commandText);

    // Comparing the whole list catches a missing or extra event as well as a wrong order, for
    // instance a hold sent before the answer that causes it.
    EXPECT_EQ(f.decoder.bodies, c.events);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.line(i + 1).Etat, c.after[i].etat) << "line " << i + 1;
        EXPECT_EQ(f.line(i + 1).RefCom, c.after[i].refCom) << "line " << i + 1;
    }
    EXPECT_EQ(f.line(4).RefCom, 0);
}

// The suite's names are built from the case names, since GoogleTest accepts only letters, digits
// and underscores there and refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Commands, SimulatorTable, ::testing::ValuesIn(scenarioCases()),
                         [](const ::testing::TestParamInfo<ScenarioCase>& test) {
                             // The index keeps names apart even if two texts become equal once
                             // their punctuation is replaced: the first row becomes
                             // "0_call_to_phone_1".
                             std::string n = std::to_string(test.index) + "_";
                             // The cast is needed because isalnum is undefined for a negative
                             // char, which a non-ASCII letter can be.
                             for (const char* p = test.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// Checks both ends of the range. The counter stands at 1 after the first request and is moved to
// 9997, so the next two calls must get 9998 and then 1, without passing through 9999 or 0.
TEST(Simulator, References1To9998ThenBackTo1)
{
    KitFixture f;
    EXPECT_EQ(f.kit.data().NouvelleRefComKit(), 1);
    f.advanceRefCom(9997);
    // A number outside the kit fails with a single event 02 and occupies no line, so the same
    // command can be repeated and only the reference differs.
    f.simulate("01|0999|");
    f.simulate("01|0999|");
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|02|9998|0999|", "101|02|1|0999|"}));
}

TEST(Simulator, TheFirstCommandLoadsTheKit)
{
    KitFixture f;
    EXPECT_FALSE(f.kit.form().KitOuvert());
    f.simulate("01|" + kTel1 + "|");
    EXPECT_TRUE(f.kit.form().KitOuvert());
    EXPECT_EQ(f.line(1).Etat, kRinging);
}

TEST(Simulator, ARingingCallShowsTheLinkAndTheToolTip)
{
    KitFixture f;
    f.kit.form().load();
    EXPECT_EQ(f.kit.view().toolTipText(1), "T1502");
    f.simulate("01|" + kTel1 + "|");
    EXPECT_EQ(f.kit.view().toolTipText(1), "T1504");
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(f.kit.view().segmentVisible(1, s)) << s;
    EXPECT_FALSE(f.kit.view().segmentVisible(1, 4));

    // The call was the first of a new kit, so its reference is 1. Clearing it must put out the
    // three segments and bring back the tooltip seen after loading.
    f.simulate("05|1|");
    EXPECT_EQ(f.kit.view().toolTipText(1), "T1502");
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(f.kit.view().segmentVisible(1, s)) << s;
}

TEST(Simulator, ConferenceAndClearSetTheToolTipsBack)
{
    KitFixture f;
    f.kit.form().load();
    f.setLine(1, kEngaged, 1);
    f.setLine(2, kEngaged, 2);
    // With the counter at 2 the conference gets reference 3, the one the clear below has to name.
    // A single clear of 3 frees both lines, so both tooltips return.
    f.advanceRefCom(2);
    f.simulate("08|1|2|");
    EXPECT_EQ(f.kit.view().toolTipText(1), "T1505");
    EXPECT_EQ(f.kit.view().toolTipText(2), "T1505");
    // Drops the conference's own events, so that the next comparison sees the clear alone.
    f.decoder.bodies.clear();
    f.simulate("05|3|");
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|03|3|"});
    EXPECT_EQ(f.kit.view().toolTipText(1), "T1502");
    EXPECT_EQ(f.kit.view().toolTipText(2), "T1502");
}

// The data is the field after the number: "client 42" in the first command, while the "x" behind
// it is ignored. The second command has no such field and must replace the old text with an empty
// one rather than leave it.
TEST(Simulator, TransferWithDataShowsTheData)
{
    KitFixture f;
    f.simulate("13|1|0600|client 42|x|");
    EXPECT_EQ(f.kit.view().LabTrfData(), "Data: client 42");
    f.simulate("13|1|0600|");
    EXPECT_EQ(f.kit.view().LabTrfData(), "Data: ");
}

TEST(Simulator, TheColleagueClearingResetsTheScenario)
{
    KitFixture f;
    f.kit.form().load();
    f.kit.parties().CdeComExt_Click();
    f.kit.parties().CdeConsult_Click();
    f.simulate("13|2|0600|d|");
    f.simulate("02|2|");
    // Fatal, because the checks after the clear would prove nothing if the colleague had not
    // answered first.
    ASSERT_EQ(f.line(3).Etat, kColleagueAnswered);
    f.simulate("05|2|");
    EXPECT_TRUE(f.kit.view().CdeComExt());
    EXPECT_FALSE(f.kit.view().CdeConsult());
    EXPECT_FALSE(f.kit.view().CdeTrfData());
    EXPECT_FALSE(f.kit.view().CdeTransfertAppel());
    EXPECT_TRUE(f.kit.view().LabTrfData().isEmpty());
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(f.kit.view().segmentVisible(1, s)) << s;
}

TEST(Simulator, ANumberChangedInTheKitFollowsTheLine)
{
    KitFixture f;
    f.kit.form().load();
    f.kit.inputs().setTel(2, "0388776655");
    f.simulate("01|0388776655|");
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|13|1|0388776655|", "101|05|1|0388776655|"}));
    EXPECT_EQ(f.line(2).Etat, kRinging);
    f.decoder.bodies.clear();
    f.simulate("01|" + kTel2 + "|");
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|02|2|" + kTel2 + "|"});
}

TEST(Simulator, ATypedFieldDoesNotShiftTheEventsFields)
{
    KitFixture f;
    f.kit.form().load();
    f.kit.inputs().setTel(1, "01|23");
    // Guards the index 2 below. In that last event the typed "01|23" appears as "0123": a
    // separator left inside it would split the number into two fields.
    f.simulate("11|0|01|23|");
    // The number field reads "01": no kit phone; the held caller rings back.
    ASSERT_EQ(f.decoder.bodies.size(), 3);
    EXPECT_EQ(f.decoder.bodies[2], "101|09|0|0123|");
}

// The decoder of a failed call may clear it at once (ClearAuto): the clear re-enters the
// simulator and must find no line, since a failed call's reference is never stored.
class Reentry : public ::testing::Test {
protected:
    Reentry()
    {
        f.kit.form().load();
        // Runs while the simulator is still handling the command that produced the event, so the
        // clear sent here is nested in it. The lambda reads clearOnDelivered at each event, which
        // lets a test set it after construction.
        f.decoder.onEvent = [this](const QString& body) {
            QString s = body;
            const QStringList fields = s.split('|');
            if (fields.value(1) == "02" || (clearOnDelivered && fields.value(1) == "05"))
                sender.EnvoyerServeur(9998, "05|" + fields.value(2));
        };
    }
    // Gives no sink to write to, so what the sender is asked to send can only show up through the
    // simulator.
    class NoSocket final : public foundation::SocketHolder {
    public:
        foundation::FrameSink* ObjSocket() const override { return nullptr; }
        quint64 connectionNumber() const override { return 1; }
    };
    KitFixture f;
    NoSocket socket;
    // Declared after the fixture and the socket it is built from, since members are constructed in
    // that order. The constructor's body runs once this exists, so the callback may use it.
    foundation::ServerSend sender{f.settings, socket, &f.kit.simulator()};
    bool clearOnDelivered = false;
};

TEST_F(Reentry, TheClearOfAFailedCallFindsNoLine)
{
    f.setLine(1, kEngaged, 7);
    f.advanceRefCom(7);
    sender.EnvoyerServeur(9998, "01|" + kTel1);
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|13|8|" + kTel1 + "|", "101|02|8|" + kTel1 + "|"}));
    EXPECT_EQ(f.line(1).Etat, kEngaged);
    EXPECT_EQ(f.line(1).RefCom, 7);
}

TEST_F(Reentry, AClearWhileRingingFindsTheLine)
{
    clearOnDelivered = true;
    sender.EnvoyerServeur(9998, "01|102");
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|05|1|102|", "101|03|1|"}));
    EXPECT_EQ(f.line(3).RefCom, 0);
}

// The same sender serves both halves, so the setting has to be read at each send and not once at
// construction. The second call gets reference 1, which shows that the first never reached the
// simulator's counter.
TEST(EnvoyerServeur, FeedsTheSimulatorOnlyInDemonstration)
{
    KitFixture f(QByteArray("[SOFTWARE\\Velmor\\VYL]\r\nDemo=Non\r\n"));
    class NoSocket final : public foundation::SocketHolder {
    public:
        foundation::FrameSink* ObjSocket() const override { return nullptr; }
        quint64 connectionNumber() const override { return 1; }
    } socket;
    foundation::ServerSend sender(f.settings, socket, &f.kit.simulator());
    sender.EnvoyerServeur(9998, "01|102");
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    f.settings.EcrireGestion(kVyl, QStringLiteral("Demo"), "Oui");
    sender.EnvoyerServeur(9998, "01|102");
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|05|1|102|"});
}

} // namespace
