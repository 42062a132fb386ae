// The colleague, softphone and line keywords: the states handed to the colleague board group by
// group, the ring answer of the board, the softphone's calls, the call called back and the
// outside-line prefix.
#include "tests/support/foundationfixture.h"

#include "cti/colleaguekeywords.h"
#include "cti/tabcom.h"
#include "session/keyworddispatcher.h"
#include "tests/support/manualclock.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Records states and ring answers in one list, the latter marked "ring ", so a test sees both what
// arrived and in which order. Clearing open plays a closed board.
struct Board final : cti::ColleagueBoardPort {
    bool boardOpen() const override { return open; }
    void SetStateAgentToCall(const QString& value) override { calls << value; }
    void ringForPick(const QString& answer) override { calls << QStringLiteral("ring ") + answer; }
    bool open = true;
    QStringList calls;
};

// Notes each order with its line or number in the sequence received, which lets a test check that
// a hold comes before the new call.
struct Softphone final : cti::SoftphoneLines {
    bool ZoiperActif() const override { return active; }
    void Fct_Hold(qint32 line) override { calls << QStringLiteral("hold %1").arg(line); }
    void Fct_Call(const QString& number) override { calls << QStringLiteral("call ") + number; }
    void Fct_ClearCAll(qint32 line) override { calls << QStringLiteral("clear %1").arg(line); }
    // Off by default. The evt_CallPosteZoiper messages below are obeyed with it off, while
    // OkRedirect needs it on.
    bool active = false;
    QStringList calls;
};

struct Prefix final : cti::OutsideLinePrefix {
    void setPrefixePABX(const QString& prefix) override { value = prefix; }
    // Optional, so that a prefix set to the empty string differs from one never set.
    std::optional<QString> value;
};

// Counts unloads in an integer owned by the test, because the window may be destroyed as soon as
// the call lets go of it. That integer must outlive the window.
struct Window final : cti::QualificationWindow {
    explicit Window(int& count) : unloads(count) {}
    void unload() override { ++unloads; }
    int& unloads;
};

class ColleagueKeywordsTest : public ::testing::Test {
protected:
    ColleagueKeywordsTest() { dispatcher.add(keywords); }

    // Adds a call with the given state, reference and softphone line, and returns its index in the
    // table. Messages name a call by its reference, not by this index.
    qint32 call(qint32 etat, qint32 refCom, qint32 line)
    {
        const qint32 k = calls.AllouerCom();
        calls[k].RefCom = refCom;
        calls[k].Etat = etat;
        calls[k].IdAppelZoiper = line;
        return k;
    }
    void message(const QString& text)
    {
        // The dispatcher works on a local copy, so the caller's text stays as it was whatever is
        // done to the argument.
        QString data = text;
        dispatcher.MessageForVYL(data);
    }

    test::FoundationFixture fx{{}};
    test::ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    Board board;
    Softphone softphone;
    Prefix prefix;
    // Stands after the table, the fakes and the fixture it is built from, and before the
    // dispatcher that the constructor registers it with.
    cti::ColleagueKeywords keywords{{calls, board, softphone, prefix, fx.logs}};
    session::KeywordDispatcher dispatcher;
};

// A group is a mailbox and a state, and p_info takes one more field for its label, even an empty
// one. In "2042|p_info||2043|logout|" the empty field therefore belongs to 2042 and reading goes
// on at 2043, whereas after "2042|cnx|" the same empty field stands where a mailbox is expected
// and ends the message.
TEST_F(ColleagueKeywordsTest, StatesGoToTheBoardGroupByGroup)
{
    const struct {
        const char* message;
        QStringList updates;
    } cases[] = {
        {"state_vyl|2042|dispo|2043|p_info|Formation|2044|com|",
         {QStringLiteral("2042|dispo||"), QStringLiteral("2043|p_info|Formation|"), QStringLiteral("2044|com||")}},
        {"state_vyl|2042|p_info||2043|logout|", {QStringLiteral("2042|p_info||"), QStringLiteral("2043|logout||")}},
        // Groups end at the first empty mailbox.
        {"state_vyl|2042|cnx||2043|com|", {QStringLiteral("2042|cnx||")}},
        {"state_vyl|2042|repas|", {QStringLiteral("2042|repas||")}},
        {"state_vyl|", {}},
    };
    for (const auto& c : cases) {
        board.calls.clear();
        message(QString::fromLatin1(c.message));
        EXPECT_EQ(board.calls, c.updates) << c.message;
    }
    // With the board closed, neither a state nor a ring answer may reach it.
    board.open = false;
    board.calls.clear();
    message(QStringLiteral("state_vyl|2042|dispo|"));
    message(QStringLiteral("evt_ringforpick|T|callbyname|"));
    EXPECT_TRUE(board.calls.isEmpty());
}

// The last field tells who asked: "supvyl" is left out, while "callbyname" and "autre" both get
// through. The board receives the first field, T or F.
TEST_F(ColleagueKeywordsTest, RingAnswersOfTheSupervisionBoardAreNotTheColleagueBoards)
{
    message(QStringLiteral("evt_ringforpick|T|supvyl|"));
    message(QStringLiteral("evt_ringforpick|T|callbyname|"));
    message(QStringLiteral("evt_ringforpick|F|autre|"));
    EXPECT_EQ(board.calls, (QStringList{QStringLiteral("ring T"), QStringLiteral("ring F")}));
}

TEST_F(ColleagueKeywordsTest, TheSoftphoneCallsHoldsAndHangsUp)
{
    message(QStringLiteral("evt_CallPosteZoiper|4002|"));
    EXPECT_EQ(softphone.calls, QStringList{QStringLiteral("call 4002")});
    call(6, 70, 3);
    call(3, 71, 4);
    softphone.calls.clear();
    message(QStringLiteral("evt_CallPosteZoiper|4003|"));
    EXPECT_EQ(softphone.calls, (QStringList{QStringLiteral("hold 4"), QStringLiteral("call 4003")}));

    const struct {
        bool active;
        const char* message;
        QStringList calls;
    } cases[] = {
        {false, "OkRedirect|71|", {}},
        {true, "OkRedirect| 71 |", {QStringLiteral("clear 4")}},
        {true, "OkRedirect|0|", {}},
        {true, "OkRedirect|abc|", {}},
        {true, "OkRedirect|99|", {}},
    };
    for (const auto& c : cases) {
        softphone.calls.clear();
        softphone.active = c.active;
        message(QString::fromLatin1(c.message));
        EXPECT_EQ(softphone.calls, c.calls) << c.message;
    }
}

TEST_F(ColleagueKeywordsTest, ACallCalledBackLosesItsQualificationWindow)
{
    int unloads = 0;
    const qint32 k = call(3, 71, 0);
    calls[k].FenetreQualif = std::make_shared<Window>(unloads);
    message(QStringLiteral("ComEnRappel|99|"));
    message(QStringLiteral("ComEnRappel|x|"));
    EXPECT_EQ(unloads, 0);
    message(QStringLiteral("ComEnRappel|71|"));
    EXPECT_EQ(unloads, 1);
    // The call drops its pointer after the unload, which is why the same message sent again finds
    // no window and the count stays at 1.
    EXPECT_EQ(calls[k].FenetreQualif, nullptr);
    message(QStringLiteral("ComEnRappel|71|"));
    EXPECT_EQ(unloads, 1);
}

TEST_F(ColleagueKeywordsTest, ThePrefixIsTakenAsItStandsAndTraced)
{
    // The empty prefix comes second, so it has to replace the "9" left by the first pass instead
    // of being ignored.
    for (const char* p : {"9", ""}) {
        message(QStringLiteral("PrefixSortie|%1|").arg(QString::fromLatin1(p)));
        ASSERT_TRUE(prefix.value.has_value());
        EXPECT_EQ(*prefix.value, QString::fromLatin1(p));
        EXPECT_TRUE(fx.traceLines().last().endsWith(QStringLiteral("PrefixPABX : ") + QString::fromLatin1(p)))
            << fx.traceLines().last().toStdString();
    }
}

} // namespace
