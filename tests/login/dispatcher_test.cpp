/*
 * Checks how the dispatcher sorts server messages: which opcodes it accepts or traces as unknown,
 * which handler group receives them, and what the small built-in handlers change. Messages enter
 * through the fixture's dispatch, and the recorders behind the routes keep opcode and payload for
 * comparison. Opcode 0 takes a second path, where the first field is a keyword that selects one or
 * more text families. The protocol style, the switch of opcode 9993 and the customer flags last
 * from one message to the next, so the order of dispatches within a test matters.
 */
#include "tests/support/dispatchfixture.h"

#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using test::DispatchFixture;

namespace {

// Every opcode the dispatcher accepts, by the index of the protocol; all others are traced.
QSet<int> acceptedOpcodes()
{
    QSet<int> accepted{0, 2, 3, 5, 8, 9, 10, 11, 12, 13, 15, 23, 201, 202, 203, 204, 205, 207, 209, 211,
                       213, 250, 251, 253, 254, 255, 258, 265, 266, 272, 275, 277, 279, 281, 299, 304,
                       305, 622, 631, 9993, 9996, 9999};
    // These two ranges are accepted without gaps. An opcode that gains or loses its handler must
    // be changed here too, or the comparison of traced opcodes fails.
    for (int op = 225; op <= 230; ++op)
        accepted << op;
    for (int op = 500; op <= 548; ++op)
        accepted << op;
    return accepted;
}

} // namespace

TEST(Dispatcher, TracesExactlyTheOpcodesWithoutHandler)
{
    DispatchFixture f;
    const QSet<int> accepted = acceptedOpcodes();
    QList<int> opcodes;
    for (int op = -3; op <= 10010; ++op)
        opcodes << op;
    // The ends of the int range and 65535 show that an opcode far outside the table is traced like
    // any other unknown one.
    opcodes << std::numeric_limits<int>::min() << 65535 << std::numeric_limits<int>::max();
    for (int op : opcodes)
        f.dispatch(op, QStringLiteral("0|"));

    QList<int> traced;
    for (const QString& line : f.trace()) {
        // Accepted opcodes may write trace lines of their own during the sweep, so only lines with
        // this prefix are counted.
        if (!line.startsWith(QLatin1String(" Reception Opcode ")))
            continue;
        // The prefix is 18 characters long, blanks included, so the number starts at index 18 and
        // ends at the next blank.
        const QString number = line.mid(18).section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(line, QStringLiteral(" Reception Opcode ") + number + QStringLiteral(" - Data : 0|"));
        traced << number.toInt();
    }
    QList<int> expected;
    for (int op : opcodes) {
        if (!accepted.contains(op))
            expected << op;
    }
    // Lists are compared, not sets: an opcode traced twice or out of order fails as well.
    EXPECT_EQ(traced, expected);
}

TEST(Dispatcher, RoutesEachGroupToItsHandlerWithThePayloadUntouched)
{
    struct Route {
        int opcode;
        int group;
    };
    // Groups: 0 call identification, 1 mailbox, 2 message list, 3 voice-mail call, 4 local
    // lines, 5 ACD session, 6 agent states, 7 waiting calls, 8 cards, 9 qualification, 10 ACD groups.
    const Route routes[] = {{10, 0},  {11, 0},  {201, 1}, {205, 1}, {213, 1}, {225, 2}, {230, 2},
                            {250, 3}, {251, 3}, {255, 3}, {266, 3}, {272, 3}, {279, 4}, {500, 5},
                            {501, 5}, {507, 5}, {521, 5}, {502, 6}, {506, 6}, {512, 6}, {524, 6},
                            {543, 6}, {548, 6}, {509, 7}, {510, 7}, {515, 8}, {519, 8}, {522, 8},
                            {526, 8}, {531, 8}, {514, 9}, {532, 9}, {533, 9}, {535, 9}, {537, 9},
                            {538, 10}, {541, 10}};
    for (const Route& r : routes) {
        // A new fixture for each route keeps the recorders empty, so a count of 1 can only come
        // from this dispatch.
        DispatchFixture f;
        // The accented letter and the opcode inside the payload would show a text that was
        // converted, cut or mixed up on its way.
        const QString payload = QStringLiteral("é|12|") + QString::number(r.opcode) + QLatin1Char('|');
        f.dispatch(r.opcode, payload);
        // The other ten groups are checked too, so a message that reaches its own handler and a
        // second one also fails.
        for (int g = 0; g < 11; ++g) {
            if (g == r.group) {
                ASSERT_EQ(f.groups[g].got.size(), 1u) << r.opcode;
                EXPECT_EQ(f.groups[g].got[0].opcode, r.opcode);
                EXPECT_EQ(f.groups[g].got[0].data, payload);
            } else {
                EXPECT_TRUE(f.groups[g].got.empty()) << r.opcode << " reached group " << g;
            }
        }
    }
}

TEST(Dispatcher, HandsCstaEventsAndLineStatusOverByteForByte)
{
    DispatchFixture f;
    const QString event = QStringLiteral("201|2|1234|0123456789|Dupont é|");
    f.dispatch(9999, event);
    f.dispatch(9996, QStringLiteral("106|"));
    // An empty payload is handed over as well; the dispatcher leaves it to the decoder to judge
    // the content.
    f.dispatch(9999, QString());
    ASSERT_EQ(f.decoders.got.size(), 3u);
    EXPECT_EQ(f.decoders.got[0].opcode, 9999);
    EXPECT_EQ(f.decoders.got[0].data, event);
    EXPECT_EQ(f.decoders.got[1].opcode, 9996);
    EXPECT_EQ(f.decoders.got[1].data, QStringLiteral("106|"));
    EXPECT_EQ(f.decoders.got[2].data, QString());
    EXPECT_TRUE(f.trace().isEmpty());
}

TEST(Dispatcher, V7SetsTheTextStyleAndOtherKeywordsReachTheirFamily)
{
    DispatchFixture f;
    test::RecordingFamily family({QStringLiteral("evt_x"), QStringLiteral("evt_y")});
    f.text.add(family);
    // A keyword ends at its bar, and case counts. "V7" and "v7|" therefore change nothing, and the
    // fields after "V7|" are ignored.
    f.dispatch(0, QStringLiteral("V7"));
    EXPECT_FALSE(f.flags.Flag_ProtocoleTexte()) << "without its bar the keyword reads empty";
    f.dispatch(0, QStringLiteral("v7|"));
    EXPECT_FALSE(f.flags.Flag_ProtocoleTexte());
    f.dispatch(0, QStringLiteral("V7|extra|fields|"));
    EXPECT_TRUE(f.flags.Flag_ProtocoleTexte());
    EXPECT_TRUE(f.session.Flag_HideAnnuaire);
    f.dispatch(0, QStringLiteral("evt_y|a|b|"));
    // Neither EVT_X nor evt_x without its bar reaches the family. "evt_x|" does, with no fields
    // left, which is recorded as "evt_x>". Unmatched keywords leave no trace.
    f.dispatch(0, QStringLiteral("EVT_X|a|"));
    f.dispatch(0, QStringLiteral("evt_x"));
    f.dispatch(0, QStringLiteral("evt_x|"));
    EXPECT_EQ(family.got, (QStringList{"evt_y>a|b|", "evt_x>"}));
    EXPECT_TRUE(f.trace().isEmpty());
    EXPECT_TRUE(f.sink.frames.empty());
}

TEST(Dispatcher, AKeywordTwoFamiliesShareReachesBothWithTheSameFields)
{
    DispatchFixture f;
    test::RecordingFamily first({QStringLiteral("config_vyl")});
    test::RecordingFamily second({QStringLiteral("config_vyl")});
    f.text.add(first);
    f.text.add(second);
    // Three readers share this keyword: the two added here and the fixture's connection family.
    // Each needs its own position in the fields, or the first would leave nothing for the next.
    f.dispatch(0, QStringLiteral("config_vyl|fct_park|T|nom|Dupont|"));
    EXPECT_EQ(first.got, QStringList{"config_vyl>fct_park|T|nom|Dupont|"});
    EXPECT_EQ(second.got, first.got);
    EXPECT_TRUE(f.session.Flag_FctPark) << "the connection family read its copy too";
}

TEST(Dispatcher, CstaWithTRunsTheApplicationSessionStart)
{
    DispatchFixture f;
    // Of the four messages only the last has exactly T as its field. It reaches the ACD session
    // group as opcode 508, as if the server had sent that number.
    for (const char* message : {"csta|F|", "csta|", "csta|t|", "csta|T|"})
        f.dispatch(0, QString::fromLatin1(message));
    ASSERT_EQ(f.groups[5].got.size(), 1u);
    EXPECT_EQ(f.groups[5].got[0].opcode, 508);
}

TEST(Dispatcher, IdentificationSwitchFollowsExactlyOn)
{
    DispatchFixture f;
    f.dispatch(9993, QStringLiteral("ON|"));
    EXPECT_TRUE(f.sender.Flag_9993());
    f.sender.EnvoyerInfoServeur(QStringLiteral("0123|"));
    for (const char* off : {"on|", "OFF|", "", "ON"}) {
        // Switched on again before each case, so that the off result comes from the payload under
        // test and not from the one before.
        f.dispatch(9993, QStringLiteral("ON|"));
        f.dispatch(9993, QString::fromLatin1(off));
        EXPECT_FALSE(f.sender.Flag_9993()) << off;
    }
    // Sent while the switch is off, so it must produce no frame. The one frame found is the
    // earlier text, sent under opcode 9994.
    f.sender.EnvoyerInfoServeur(QStringLiteral("4567|"));
    ASSERT_EQ(f.sink.frames.size(), 1u);
    EXPECT_EQ(f.sink.frames[0], std::make_pair(9994, QStringLiteral("0123|")));
}

TEST(Dispatcher, CustomerFlagsMatchTheWholePayload)
{
    DispatchFixture f;
    QSignalSpy copy(&f.notices, &session::ServerNotices::copyCodeClientVisible);
    QSignalSpy recorder(&f.notices, &session::ServerNotices::recorderButtonVisible);
    // This payload is not split into fields, so a bar or a blank after the word is enough to make
    // it unknown.
    f.dispatch(622, QStringLiteral("Vorka|"));
    f.dispatch(622, QStringLiteral("ENR "));
    EXPECT_FALSE(f.profile.Flag_Vorka);
    EXPECT_FALSE(f.profile.Flag_Enr);
    f.dispatch(622, QStringLiteral("Vorka"));
    EXPECT_TRUE(f.profile.Flag_Vorka);
    ASSERT_EQ(copy.count(), 1);
    EXPECT_TRUE(copy.at(0).at(0).toBool());
    // ENR sets its flag in both styles, but the button signal is emitted only outside the text
    // style. The same message is therefore sent once in each.
    f.flags.setFlag_ProtocoleTexte(true);
    f.dispatch(622, QStringLiteral("ENR"));
    EXPECT_TRUE(f.profile.Flag_Enr);
    EXPECT_EQ(recorder.count(), 0) << "the text style leaves the recording button alone";
    f.flags.setFlag_ProtocoleTexte(false);
    f.dispatch(622, QStringLiteral("ENR"));
    EXPECT_EQ(recorder.count(), 1);
}

TEST(Dispatcher, SmallHandlersOfTheHighOpcodes)
{
    DispatchFixture f;
    QSignalSpy bluetooth(&f.notices, &session::ServerNotices::bluetoothLogoffNoticeRequested);
    // Opcode 542 dials its first field and drops the rest, whereas 534 below keeps the whole
    // payload, bars included.
    f.dispatch(542, QStringLiteral("0612345678|ignored|"));
    f.dispatch(534, QStringLiteral("L12|x|"));
    f.dispatch(631, QStringLiteral("anything"));
    // These opcodes are accepted but do nothing that can be seen here. They must not be traced as
    // unknown either, which is why the trace below holds the single line of 534.
    for (int quiet : {275, 277, 299, 304, 305, 12, 13, 202, 203, 204, 265})
        f.dispatch(quiet, QStringLiteral("whatever|"));
    EXPECT_EQ(f.dialler.dialled, QStringList{QStringLiteral("0612345678")});
    EXPECT_EQ(f.session.LigneEcoute, QStringLiteral("L12|x|"));
    EXPECT_EQ(bluetooth.count(), 1);
    EXPECT_EQ(f.trace(), QStringList{QStringLiteral(" Ecoute com by acces : L12|x|")});
}

TEST(Dispatcher, ServerVersionComparesNumerically)
{
    // The limit itself, 6.62.00, is not above. As text 10.00.00 would sort before 6.62.00, so the
    // parts have to be compared as numbers. An empty version counts as not above.
    const std::pair<const char*, bool> cases[] = {
        {"6.62.00", false}, {"6.62.01", true}, {"7.00.00", true}, {"10.00.00", true}, {"", false}};
    for (const auto& [version, above] : cases) {
        DispatchFixture f;
        f.dispatch(281, QString::fromLatin1(version) + QLatin1Char('|'));
        EXPECT_EQ(f.session.VersionZOR, QString::fromLatin1(version));
        EXPECT_EQ(f.session.Flag_ZOR662, above) << version;
        EXPECT_EQ(f.trace(), QStringList{QStringLiteral(" Version ZOR : ") + QString::fromLatin1(version)});
    }
}
