// The supervisor's presses, double-clicks and menu items on the board: which menu a right
// press offers and with which agent items, the exact frames of every action, the busy-queue
// dialog's variants and the steps of an agent call.
#include "supervisionfixture.h"

#include "supervision/boardinteraction.h"
#include "supervision/cellstates.h"
#include "supervision/supvyl.h"
#include "tests/support/eventwait.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using supervision::BoardInteraction;
using Popup = BoardInteraction::Popup;
namespace colour = supervision::colour;

namespace {

// Agents 2042 at 1_1 and 2043 at 1_2, the supervisor 100 at 1_3, "-1" at 1_4, queue 5 at
// 2_1, a comment at 2_2.
const QByteArray kInteractionBoard = "1_1=2042\r\n1_2=2043\r\n1_3=100\r\n1_4=-1\r\n2_1=~5\r\n2_2=\xa4Note\r\n";

// One board with its settings, calls and recorders, built afresh for each case so that no state
// carries over. The members are declared in the order they need each other: the board uses f, and
// i uses the board, the mode and f.
struct Interaction {
    Interaction()
        : f(kInteractionBoard),
          board({f.foundation.settings, f.foundation.texts, f.tabAcd, f.subscribers, f.events}),
          i(board, mode, f.services())
    {
        // The fixture's subscribers lack the supervisor's number 100 and the odd number -1 that
        // the board's cells use, so they are added before the board is loaded.
        f.subscribers.list << history::Subscriber{QStringLiteral("Chef"), QStringLiteral("Luc"), QStringLiteral("100"), {}}
                           << history::Subscriber{QStringLiteral("Moins"), QStringLiteral("Un"), QStringLiteral("-1"), {}};
        board.load(false);
        // True is display mode, where presses act on agents and queues; false is configuration
        // mode.
        mode.InitSupVYL = true;
    }
    // Two separate ways out: frames() gives what went over the socket link, sent() what went
    // through the server sender. A test that expects silence has to look at both.
    QStringList frames() const { return test::framesOf(f.sink.frames); }
    QStringList sent() const { return test::framesOf(f.sender.sent()); }

    test::SupervisionFixture f;
    supervision::SupVyl board;
    supervision::BoardMode mode;
    BoardInteraction i;
};

// The table fixes when each item shows. Pick needs its right, a supervisor state other than 5, 6,
// 9 or 10 and an agent cell that is not green. Parking needs its right, a call with a server key
// and a cell that is not grey. Chat needs its right and a cell that is not grey.
TEST(BoardPress, AgentMenuItemsTable)
{
    const struct {
        const char* name;
        bool pick, park, chat;  // rights
        qint32 ownState;
        quint32 cellBack;
        bool callWithKey;       // a call in communication with its server key
        bool pickShown, parkShown, chatShown, ringQuery;
    } cases[] = {
        {"all rights, busy agent, call with key", true, true, true, 1, colour::kPurple, true, true, true, true, true},
        {"no rights", false, false, false, 1, colour::kPurple, true, false, false, false, false},
        {"supervisor free", true, true, true, 5, colour::kPurple, true, false, true, true, false},
        {"supervisor in communication", true, true, true, 6, colour::kPurple, true, false, true, true, false},
        {"supervisor in pause", true, true, true, 9, colour::kPurple, true, false, true, true, false},
        {"supervisor in personal pause", true, true, true, 10, colour::kPurple, true, false, true, true, false},
        {"green agent", true, true, true, 1, colour::kGreen, true, false, true, true, false},
        {"absent agent", true, true, true, 1, colour::kGrey, true, true, false, false, true},
        {"call without key", true, true, true, 1, colour::kPurple, false, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Interaction t;
        t.f.context.pick = c.pick;
        t.f.context.park = c.park;
        t.f.context.chat = c.chat;
        t.f.context.agentAcd = c.ownState;
        t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"), c.callWithKey ? QStringLiteral("SIP-9") : QString());
        // Sets the cell's colour directly, since the menu judges the agent by the cell's
        // background.
        t.board.grid().setColours(1, 1, c.cellBack, colour::kWhite);
        EXPECT_EQ(t.i.rightPress(1, 1), Popup::Agent);
        EXPECT_EQ(t.i.m_sAgentSel(), "2042");
        EXPECT_TRUE(t.i.MnuCallAgentVisible());
        EXPECT_EQ(t.i.MnuPickVisible(), c.pickShown);
        EXPECT_EQ(t.i.MnuParcageVisible(), c.parkShown);
        EXPECT_EQ(t.i.MnuChatVisible(), c.chatShown);
        // The server is asked whether the agent rings in just those cases where Pick is shown; a
        // hidden Pick sends nothing.
        EXPECT_EQ(t.frames(), c.ringQuery ? QStringList{"9991:request_ringforpick|2042|supvyl|"} : QStringList{});
    }
}

// The answer F hides Pick and T shows it. The right press itself does not bring back an item that
// an answer has hidden.
TEST(BoardPress, PickFollowsTheRingAnswerAndPersistsToTheNextPress)
{
    Interaction t;
    t.i.rightPress(1, 1);
    t.i.evtRingForPick(QStringLiteral("F"));
    EXPECT_FALSE(t.i.MnuPickVisible());
    t.i.rightPress(1, 2);
    EXPECT_FALSE(t.i.MnuPickVisible()) << "hidden for one agent, hidden for the next until an answer";
    t.i.evtRingForPick(QStringLiteral("T"));
    EXPECT_TRUE(t.i.MnuPickVisible());
}

// Rows and columns count from 1, so 0, 0 lies on the headers. Besides the missing menu, each case
// checks that no ring query went out.
TEST(BoardPress, PressesThatOfferNoMenu)
{
    const struct {
        const char* name;
        QString version;
        int row, col;
    } cases[] = {
        {"own cell", QStringLiteral("7.10.00"), 1, 3},
        {"agent -1", QStringLiteral("7.10.00"), 1, 4},
        {"comment", QStringLiteral("7.10.00"), 2, 2},
        {"empty cell", QStringLiteral("7.10.00"), 5, 5},
        {"outside the cells", QStringLiteral("7.10.00"), 0, 0},
        {"server 7.03.01", QStringLiteral("7.03.01"), 1, 1},
        {"older server", QStringLiteral("6.62.00"), 1, 1},
        {"queue without a call", QStringLiteral("7.10.00"), 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Interaction t;
        t.f.context.version = c.version;
        EXPECT_EQ(t.i.rightPress(c.row, c.col), Popup::None);
        EXPECT_TRUE(t.frames().isEmpty());
    }
    Interaction ten;
    // As text, 10.00.00 would sort before 7.10.00 and be refused as too old.
    ten.f.context.version = QStringLiteral("10.00.00");
    EXPECT_EQ(ten.i.rightPress(1, 1), Popup::Agent) << "versions compare as numbers";
}

// The same press is tried twice, and only the key on the call changes between the two.
TEST(BoardPress, QueueMenuNeedsACallWithItsKeyAndAKnownGroup)
{
    Interaction t;
    t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"));
    EXPECT_EQ(t.i.rightPress(2, 1), Popup::None) << "the call lacks its server key";
    // Call records count from 1, so this is the call just added.
    t.f.calls[1].IdAppel = QStringLiteral("SIP-9");
    EXPECT_EQ(t.i.rightPress(2, 1), Popup::Queue);
    t.i.MnuRedirectGC_Click();
    // The fields are the supervisor's number, the call's server key, the number of the group
    // behind queue 5 and the call's reference.
    EXPECT_EQ(t.frames(), QStringList({"8000:Redirect|100|SIP-9|5005|77|"}));
}

// A right press offers the configuration menu and a left press may start a drag, both only on a
// cell and only while InitSupVYL is false.
TEST(BoardPress, ConfigurationModeMenuAndDrag)
{
    Interaction t;
    t.mode.InitSupVYL = false;
    EXPECT_EQ(t.i.rightPress(1, 1), Popup::Configuration);
    EXPECT_EQ(t.i.rightPress(0, 3), Popup::None);
    EXPECT_TRUE(t.i.leftPress(1, 1));
    EXPECT_FALSE(t.i.leftPress(9, 9)) << "an empty cell has nothing to drag";
    // The pressed row is kept even when the press is refused for want of something to drag.
    EXPECT_EQ(t.i.m_lPressRow(), 9);
    t.mode.InitSupVYL = true;
    EXPECT_FALSE(t.i.leftPress(1, 1)) << "a left press does nothing in display mode";
}

// DblClick takes the column first and the row second, the reverse of rightPress. Here both are 1,
// the agent 2042. Frame 27 calls the agent, 28 transfers the call to it, and 04 first takes back a
// held call, which only model 104 does.
TEST(BoardDoubleClick, AgentCallsByServerAndCallTable)
{
    const struct {
        const char* name;
        bool zor662;
        bool inCall;
        bool held;
        qint16 pabx;
        bool zoiper;
        QStringList sent;   // EnvoyerServeur
        QStringList frames; // SendSocket
        QStringList actions;
    } cases[] = {
        {"no call", true, false, false, 100, false, {"9998:27|2042"}, {}, {}},
        {"call in communication", true, true, false, 100, false, {"9998:28|77|2042"}, {}, {}},
        {"held call, model 104", true, false, true, 104, false, {"9998:04|88", "9998:28|88|2042"}, {}, {}},
        {"held call, other model", true, false, true, 100, false, {"9998:27|2042"}, {}, {}},
        {"softphone in communication", true, true, false, 100, true, {}, {"9991:request_poste_zoiper|2042|"}, {"Fct_Hold 3"}},
        {"softphone, no call", true, false, false, 100, true, {}, {"9991:request_poste_zoiper|2042|"}, {}},
        {"older server dials the subscriber", false, false, false, 100, false, {}, {}, {"ComposerNumero 402"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Interaction t;
        t.f.context.zor662 = c.zor662;
        t.f.context.typePabx = c.pabx;
        t.f.context.zoiper = c.zoiper;
        if (c.inCall)
            t.f.calls[t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"))].IdAppelZoiper = 3;
        // A held call counts only for model 104: there 88 is retrieved and then transferred, while
        // with model 100 the agent is called as if there were no call.
        if (c.held)
            t.f.addCall(cti::etat::kAttente, 88, QStringLiteral("0602"));
        // The spy has to exist before the double-click, because the signal may already come during
        // it.
        QSignalSpy done(&t.i, &BoardInteraction::agentCallDone);
        t.i.DblClick(1, 1);
        if (c.zor662) {
            // wait() sees only signals that are still to come, so the count is looked at first;
            // otherwise a call finished at once would run into the timeout.
            EXPECT_TRUE(done.count() > 0 || done.wait(2000));
        }
        EXPECT_EQ(t.sent(), c.sent);
        EXPECT_EQ(t.frames(), c.frames);
        EXPECT_EQ(t.f.actions.calls, c.actions);
    }
}

TEST(BoardDoubleClick, AListenedLineStopsFirstThenTheCallFollowsAfterThePause)
{
    Interaction t;
    t.f.context.ligneEcoute = QStringLiteral("305");
    t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"));
    QSignalSpy done(&t.i, &BoardInteraction::agentCallDone);
    t.i.DblClick(1, 1);
    EXPECT_EQ(t.sent(), QStringList({"9998:26|305"}));
    // The line is forgotten as soon as the stop is sent, not when the pause is over.
    EXPECT_TRUE(t.f.context.ligneEcoute.isEmpty());
    t.i.DblClick(1, 2); // a second call during the pause is refused
    ASSERT_TRUE(done.wait(2000));
    EXPECT_EQ(t.sent(), QStringList({"9998:26|305", "9998:28|77|2042"}));
    // One signal for the whole sequence, not one for each step.
    EXPECT_EQ(done.count(), 1);
}

// The server clears the call during the pause: neither it nor a new call given its record is
// transferred, and nothing goes out but the trace.
TEST(BoardDoubleClick, ACallClearedDuringThePauseIsNotTransferred)
{
    const struct {
        const char* name;
        bool listened; // a monitored line, and a call in communication; otherwise a held call
        qint16 pabx;
        bool zoiper;
        bool newCall; // a new call set up in the cleared call's record
        QStringList before;
    } cases[] = {
        {"monitoring stopped, call cleared", true, 100, false, false, {"9998:26|305"}},
        {"monitoring stopped, call cleared and a new one set up", true, 100, false, true, {"9998:26|305"}},
        {"monitoring stopped, softphone call cleared", true, 100, true, false, {"9998:26|305"}},
        {"PBX 104, retrieved call cleared", false, 104, false, false, {"9998:04|88"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Interaction t;
        t.f.context.typePabx = c.pabx;
        t.f.context.zoiper = c.zoiper;
        qint32 call = 0;
        if (c.listened) {
            t.f.context.ligneEcoute = QStringLiteral("305");
            call = t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"));
            t.f.calls[call].IdAppelZoiper = 3;
        } else {
            call = t.f.addCall(cti::etat::kAttente, 88, QStringLiteral("0602"));
        }
        // Read before the call is cleared, since the trace names the reference and the record may
        // belong to another call by then.
        const qint32 refCom = t.f.calls[call].RefCom;
        t.i.DblClick(1, 1);
        EXPECT_EQ(t.sent(), c.before) << qPrintable(t.sent().join(u','));
        // The double-click has returned with its second step still waiting; the call must be
        // cleared inside this gap for the test to mean anything.
        ASSERT_TRUE(t.i.callPending());
        t.f.calls.SupprimerCom(call);
        if (c.newCall) {
            // The new call gets the same record number but the reference 4800 instead of 77. The
            // waiting step can therefore not rely on the record alone to know its call.
            ASSERT_EQ(t.f.addCall(cti::etat::kCommunication, 4800, QStringLiteral("0699")), call);
        }
        // Runs events until the waiting step has given up. Checked any earlier, a late transfer
        // would go unnoticed.
        ASSERT_TRUE(test::runEventsUntil([&] { return !t.i.callPending(); }, 2000));
        EXPECT_EQ(t.sent(), c.before) << qPrintable(t.sent().join(u','));
        EXPECT_TRUE(t.frames().isEmpty());
        EXPECT_TRUE(t.f.actions.calls.isEmpty()) << qPrintable(t.f.actions.calls.join(u','));
        EXPECT_TRUE(t.f.foundation.traceLines().contains(
            QStringLiteral(" Appel agent abandonne, communication terminee : %1").arg(refCom)));
    }
}

// 7777 belongs to no subscriber, so there is no extension to look up and the tag itself is
// dialled.
TEST(BoardDoubleClick, OlderServerWithAnUnknownAgentDialsItsNumber)
{
    Interaction t;
    t.f.context.zor662 = false;
    t.board.grid().setTag(4, 4, QStringLiteral("7777"));
    t.i.DblClick(4, 4);
    EXPECT_EQ(t.f.actions.calls, QStringList({"ComposerNumero 7777"}));
    EXPECT_TRUE(t.f.foundation.traceLines().contains(QStringLiteral(" Dial Sup VYL BV Direct  : 7777")));
}

// The fake colour dialog counts as cancelled until an answer is set, so the same double-click is
// tried without and with a choice.
TEST(BoardDoubleClick, EmptyCellChoosesTheBoardColourCommentOpensItsColours)
{
    Interaction t;
    t.i.DblClick(5, 5);
    // The current colour is offered as the starting one: 14737632 is 0xE0E0E0, the light grey
    // checked below.
    EXPECT_EQ(t.f.colours.asked, QStringList({" Couleur de Fond 14737632"}));
    EXPECT_EQ(t.board.CouleurFond(), 0xE0E0E0u) << "cancelled: nothing changes";
    t.f.colours.answer = 0x00FF00;
    t.i.DblClick(5, 5);
    EXPECT_EQ(t.board.CouleurFond(), 0x00FF00u);
    // Settings keep colours in decimal: 0x00FF00 is 65280.
    EXPECT_EQ(t.f.setting(QStringLiteral("Backcolor")), "65280");
    t.i.DblClick(2, 2);
    EXPECT_EQ(t.f.actions.calls, QStringList({"SupVylColor 2 2"}));
    // Column first: this is column 3 in row 0, the headers.
    t.i.DblClick(3, 0);
    EXPECT_TRUE(t.sent().isEmpty() && t.frames().isEmpty()) << "the header row does nothing";
}

// The fourth field is the number to serve: that of the call in communication, else of the only
// held call or the selected one, else the supervisor's own 100. With several held calls and none
// selected, a message box asks for a choice and nothing is sent.
TEST(BoardDoubleClick, GreenQueueSendsTheQueueCallWithTheNumberToServe)
{
    const struct {
        const char* name;
        int inCall, held, selected;
        QStringList frames;
        bool box;
    } cases[] = {
        {"no call", 0, 0, 0, {"632:Sup|5|100|||"}, false},
        {"in communication", 1, 0, 0, {"632:Sup|5|0601|||"}, false},
        {"one held", 0, 1, 0, {"632:Sup|5|0700|||"}, false},
        {"three held, one selected", 0, 3, 2, {"632:Sup|5|0701|||"}, false},
        {"three held, none selected", 0, 3, 0, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Interaction t;
        if (c.inCall)
            t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"));
        // Gives the numbers 0700, 0701 and 0702 in records 1 to 3, so a selection of 2 means 0701.
        for (int h = 0; h < c.held; ++h)
            t.f.addCall(cti::etat::kAttente, 80 + h, QStringLiteral("070%1").arg(h));
        t.f.context.selected = c.selected;
        // State 2 turns the queue green, and state 1, used by the next test, turns it red. Without
        // either the queue stays grey.
        t.board.GestionAffACD(QStringLiteral("5"), QStringLiteral("2"));
        // Column 1, row 2: the cell 2_1 with queue 5.
        t.i.DblClick(1, 2);
        EXPECT_EQ(t.frames(), c.frames);
        // The size is tested first so that an empty list is never indexed.
        EXPECT_EQ(t.f.actions.calls.size() == 1 && t.f.actions.calls[0].contains(QStringLiteral("Veuillez sélectionner")),
                  c.box);
    }
}

// A redirect without the dialog needs three things together: a Transfert_GC of 0, a call with a
// server key and the content protocol. If one is missing the dialog opens, and only a value other
// than 0 and 1 fills its last four fields, with the group 5005 among them.
TEST(BoardDoubleClick, RedQueueOpensTheBusyQueueDialogOrRedirects)
{
    const struct {
        const char* name;
        bool key;
        bool content;
        qint32 transfer;
        QStringList frames;
        QStringList actions;
    } cases[] = {
        {"Transfert_GC 0 redirects", true, true, 0, {"8000:Redirect|100|SIP-9|5005|77|"}, {}},
        {"Transfert_GC 1 shows the dialog", true, true, 1, {}, {"FormCallACDBusy 5 0601 77 0 0 0 0"}},
        {"another Transfert_GC shows the choice frame", true, true, 2, {}, {"FormCallACDBusy 5 0601 77 1 5005 1 1"}},
        {"no server key", false, true, 0, {}, {"FormCallACDBusy 5 0601 77 0 0 0 0"}},
        {"binary protocol", true, false, 0, {}, {"FormCallACDBusy 5 0601 77 0 0 0 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Interaction t;
        t.f.context.transferGc = c.transfer;
        t.f.context.content = c.content;
        t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"), c.key ? QStringLiteral("SIP-9") : QString());
        t.board.GestionAffACD(QStringLiteral("5"), QStringLiteral("1"));
        t.i.DblClick(1, 2);
        EXPECT_EQ(t.frames(), c.frames);
        EXPECT_EQ(t.f.actions.calls, c.actions);
    }
    Interaction none;
    none.board.GestionAffACD(QStringLiteral("5"), QStringLiteral("1"));
    none.i.DblClick(1, 2);
    // Without a call the dialog gets the supervisor's own number 100 and the reference 0.
    EXPECT_EQ(none.f.actions.calls, QStringList({"FormCallACDBusy 5 100 0 0 0 0 0"}));
    Interaction grey;
    grey.i.DblClick(1, 2);
    EXPECT_TRUE(grey.f.actions.calls.isEmpty() && grey.frames().isEmpty()) << "a grey queue does nothing";
}

// The items use the agent remembered by the right press, so they need that press first and take no
// cell themselves.
TEST(BoardMenuItems, AgentItemsActOnTheAgentOfTheRightPress)
{
    Interaction t;
    const qint32 call = t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"));
    t.i.rightPress(1, 1);
    t.board.GestionAff(QStringLiteral("2042"), 5, QStringLiteral("401"), QString());
    // Drops what the right press may have sent, so that only the items' own frames are compared.
    t.f.sink.frames.clear();
    t.i.MnuParcage_Click();
    t.i.MnuPick_Click();
    t.i.MnuChat_Click();
    EXPECT_EQ(t.frames(), QStringList({"8000:parcage|100||Client 0601|2042|", "8000:Picking|100|2042|"}))
        << "a call without a server key still parks, with an empty third field";
    EXPECT_EQ(t.f.actions.calls, QStringList({"ArmerAutoAnswer", "OuvrirChatVyl 2042 1"}));
    t.i.MnuCallAgent_Click();
    // The menu's call takes the same path as a double-click: with a call in communication it
    // transfers that call by its reference.
    EXPECT_EQ(t.sent(), QStringList({QStringLiteral("9998:28|%1|2042").arg(t.f.calls[call].RefCom)}));
}

// Clears only the pointer to the link. The recorder itself lives on in f, so it can still show
// that nothing arrived.
TEST(BoardMenuItems, WithoutTheLinkNothingIsSentButThePickStillArmsTheAnswer)
{
    Interaction t;
    t.f.holder.sink = nullptr;
    t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"), QStringLiteral("SIP-9"));
    t.i.rightPress(1, 1);
    t.i.MnuPick_Click();
    t.i.MnuParcage_Click();
    EXPECT_TRUE(t.f.sink.frames.empty());
    // Pick arms the automatic answer whether or not its frame could go out; parking leaves no
    // action behind.
    EXPECT_EQ(t.f.actions.calls, QStringList({"ArmerAutoAnswer"}));
}

TEST(BoardMenuItems, QueueItemsOfTheRightPress)
{
    Interaction t;
    t.f.addCall(cti::etat::kCommunication, 77, QStringLiteral("0601"), QStringLiteral("SIP-9"));
    t.board.GestionAffACD(QStringLiteral("5"), QStringLiteral("2"));
    ASSERT_EQ(t.i.rightPress(2, 1), Popup::Queue);
    t.i.MnuCallGC_Click();
    // The same frame as a double-click on the green queue, with the number of the call in
    // communication.
    EXPECT_EQ(t.frames(), QStringList({"632:Sup|5|0601|||"}));
    t.f.sink.frames.clear();
    // Ends the call after the press but before the click. The redirect has to look the call up
    // again at the click and find it gone.
    t.f.calls.SupprimerCom(1);
    t.i.MnuRedirectGC_Click();
    EXPECT_TRUE(t.frames().isEmpty()) << "the call ended while the menu was open";
}

// The note arrives with the agent's state message, and asking for the tip returns it and leaves
// the cell's mark at 2. A cell without a note gives an empty text.
TEST(BoardTip, TheNoteShowsAsTheTipWithMark2)
{
    Interaction t;
    t.board.GestionAff(QStringLiteral("2042"), 9, QStringLiteral("401"), QStringLiteral("Réunion"));
    EXPECT_EQ(t.i.tipRequest(1, 1), "Réunion");
    EXPECT_EQ(t.board.grid().at(1, 1).noteMark, 2);
    EXPECT_EQ(t.i.tipRequest(1, 2), "");
}

} // namespace
