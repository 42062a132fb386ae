// The colleague board: its settings, the state request and the states shown, the frames of a
// call in each call situation, the popup menu's items, pick-up, park and chat.
#include "supervision/callbyname.h"
#include "supervision/callbynameowner.h"
#include "supervision/configcallbyname.h"
#include "tests/support/eventwait.h"
#include "tests/supervision/supervisionfixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

using supervision::CallByName;
using supervision::StatePicture;

// Opens a colleague board through its owner, feeds it rows, state strings, clicks and menu
// commands, and compares what comes out: frames kept by the sender and by the link's sink, names
// kept in actions, keys kept in the settings. Tests change context, calls or durations first and
// act on the board afterwards, since all of these are shared through one set of services. Whatever
// depends on a delay is read after the event loop has run. The derived fixture adds the settings
// object, which works on the same owner and the same keys, so its clicks can be checked on the
// open board as well as in the file.
class CallByNameTest : public ::testing::Test, public test::SupervisionFixture {
protected:
    // A short delay lets the timed tests finish quickly and leaves their quiet wait of 60 at three
    // times its length. The body runs after s and owner have been built, so the delay has to be
    // looked up later than that to have any effect.
    CallByNameTest() { durations.colleagueStateRequest = 20; }

    // The reference comes from the owner's pointer without a null check and must not be used once
    // the board is closed. A second show on an open board refills it, which is why the refill test
    // goes on using the reference it already holds.
    CallByName& openWith(const QVector<supervision::CallByNameOwner::Colleague>& rows)
    {
        owner.show(rows);
        return *owner.ObjCallByName();
    }
    // Board rows count from 1, with 0 for the header: here 4002 is row 1 and 4003 is row 2, and
    // the row numbers used in the tests below rest on that order.
    CallByName& openDefault()
    {
        return openWith({{QStringLiteral("Dupont Jean"), QStringLiteral("4002")},
                         {QStringLiteral("Martin Anne"), QStringLiteral("4003")}});
    }
    QString key(const QString& k) const { return foundation.settings.LireParam(QStringLiteral("CALLBYNAME"), k); }
    // Hands over the complete text of the file, connection section included, so the argument must
    // carry its own section header and line ends. Call it before the board is opened, because the
    // layout is read on opening.
    void appendUser(const QByteArray& section)
    {
        foundation.folder().write(QStringLiteral("file/gestion.txt"),
                                  "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\n[SOFTWARE\\Velmor\\VYL]\r\n" + section);
    }

    // Must stay declared before owner: members are built in declaration order and owner takes s in
    // its initialiser. Destruction runs the other way, so the owner goes first.
    supervision::SupervisionServices s = services();
    supervision::CallByNameOwner owner{s};
};

TEST_F(CallByNameTest, FirstOpenWritesEveryKeyWithItsDefault)
{
    // The test writes no CALLBYNAME section of its own, so opening the board is the step that has
    // to put the nine keys there.
    const CallByName& board = openDefault();
    const std::map<QString, QString> expected = {
        {QStringLiteral("size"), QStringLiteral("8")},       {QStringLiteral("HRow"), QStringLiteral("11")},
        {QStringLiteral("col1"), QStringLiteral("18")},      {QStringLiteral("col2"), QStringLiteral("7")},
        {QStringLiteral("col3"), QStringLiteral("4")},       {QStringLiteral("col4"), QStringLiteral("18")},
        {QStringLiteral("Width"), QStringLiteral("3900")},   {QStringLiteral("Height"), QStringLiteral("1395")},
        {QStringLiteral("HideColState"), QStringLiteral("1")}};
    for (const auto& [k, v] : expected)
        EXPECT_EQ(key(k), v) << k.toStdString();
    EXPECT_TRUE(board.layout().stateColumnHidden());
}

TEST_F(CallByNameTest, SavedKeysAreReadByTheirOwnRules)
{
    // Widths take the leading number rounded half to even; "18,5" from a comma locale stops at
    // the comma. A whole-number key that does not convert keeps 0.
    appendUser("[CALLBYNAME]\r\nsize=10\r\nHRow=x\r\ncol1=18,5\r\ncol2=7.5\r\ncol3=2.5\r\ncol4=20.6\r\n"
               "Width=5000.4\r\nHeight=1500\r\nHideColState=2\r\n");
    const CallByName& board = openDefault();
    const supervision::CallByNameLayout& l = board.layout();
    EXPECT_EQ(l.size, 10);
    EXPECT_EQ(l.HRow, 0);
    // 7.5 becoming 8 and 2.5 becoming 2 pin the rounding rule together: rounding halves up would
    // give 3 for the second, and cutting the fraction would give 7 for the first. 20.6 becomes 21
    // in the ordinary way.
    EXPECT_EQ(l.col, (std::array<double, 4>{18, 8, 2, 21}));
    EXPECT_EQ(l.Width, 5000);
    EXPECT_EQ(l.Height, 1500);
    // A stored 2 counts as shown. Saving a shown column writes 0 instead, as the Ok test further
    // down expects, so reading has to accept both.
    EXPECT_FALSE(l.stateColumnHidden());
}

TEST_F(CallByNameTest, OneStateRequestASecondAfterTheLastRow)
{
    CallByName& board = openDefault();
    ASSERT_TRUE(board.stateRequestArmed());
    // A refill re-arms the one request.
    owner.show({{QStringLiteral("Adam Paul"), QStringLiteral("4006")}, {QStringLiteral("Dupont Jean"), QStringLiteral("4002")}});
    ASSERT_TRUE(test::runEventsUntil([&] { return !sink.frames.empty(); }, 2000));
    // The condition is never true, so this runs for the full 60. A second request left over from
    // the first fill would arrive in that time and make the list below two frames long.
    test::runEventsUntil([] { return false; }, 60);
    // The mailboxes follow the rows of the second fill, in their order; 4003, present in the first
    // fill alone, must not appear.
    EXPECT_EQ(test::framesOf(sink.frames), QStringList{QStringLiteral("9991:ask_state_vyls|100|4006|4002|")});
    EXPECT_FALSE(board.stateRequestArmed());
}

// A board closed with its request pending: it asks nothing more, and it goes with its owner even
// when no event ran since the close to delete it.
TEST_F(CallByNameTest, AClosedBoardAsksNothingAndGoesWithItsOwner)
{
    // A QPointer turns null when its object is destroyed, which lets the test tell a board that is
    // merely closed from one that is deleted.
    QPointer<CallByName> closed;
    {
        supervision::CallByNameOwner briefOwner{s};
        briefOwner.show({{QStringLiteral("Dupont Jean"), QStringLiteral("4002")}});
        closed = briefOwner.ObjCallByName();
        ASSERT_TRUE(closed->stateRequestArmed());
        briefOwner.close();
        // The owner forgets the board at once, while the object itself lives on; the next check
        // depends on no event having run since close.
        EXPECT_EQ(briefOwner.ObjCallByName(), nullptr);
        ASSERT_FALSE(closed.isNull()) << "deleted once its handlers have returned";
        EXPECT_FALSE(closed->stateRequestArmed());
    }
    // The inner scope has ended and destroyed the owner, still without an event loop to carry out
    // a deferred deletion.
    EXPECT_TRUE(closed.isNull());
    // Waits well past the delay of 20, so a request still armed would have put its frame in the
    // sink.
    test::runEventsUntil([] { return false; }, 60);
    EXPECT_TRUE(sink.frames.empty());
}

TEST_F(CallByNameTest, StatesShowTheirPictureAndText)
{
    CallByName& board = openDefault();
    // Each value reads mailbox, state word, note. A note replaces the standard text, as Formation
    // does for p_info. The words match by case, so "Dispo" is treated like the unknown "repas" and
    // shows as busy. The cases run on one board, so the row after Formation also proves that an
    // old note is cleared.
    const struct {
        const char* value;
        StatePicture picture;
        const char* text;
        const char* note;
    } cases[] = {
        {"4002|logout||", StatePicture::Logout, "Non Connecté", ""},
        {"4002|cnx||", StatePicture::Connected, "Connecté", ""},
        {"4002|dispo||", StatePicture::Available, "Disponible", ""},
        {"4002|com||", StatePicture::Communication, "Communication", ""},
        {"4002|wrapup||", StatePicture::WrapUp, "Post_traitement", ""},
        {"4002|p_perso||", StatePicture::PersonalPause, "Pause personnelle", ""},
        {"4002|p_info||", StatePicture::AdministrativePause, "Pause informatique", ""},
        {"4002|p_info|Formation|", StatePicture::AdministrativePause, "Formation", "Formation"},
        {"4002|Dispo||", StatePicture::Busy, "Occupé", ""},
        {"4002|repas||", StatePicture::Busy, "Occupé", ""},
    };
    for (const auto& c : cases) {
        // The table is UTF-8 because of the accents in the texts, so value, text and note are
        // converted the same way before they are compared.
        board.SetStateAgentToCall(QString::fromUtf8(c.value));
        const supervision::ColleagueRow& r = board.row(1);
        EXPECT_EQ(r.picture, c.picture) << c.value;
        EXPECT_EQ(r.stateText, QString::fromUtf8(c.text)) << c.value;
        EXPECT_EQ(r.note, QString::fromUtf8(c.note)) << c.value;
        // The row keeps the word as received, even where the picture falls back to busy: for
        // "4002|repas||" section 1 is "repas".
        EXPECT_EQ(r.stateWord, QString::fromUtf8(c.value).section(QLatin1Char('|'), 1, 1)) << c.value;
    }
    EXPECT_EQ(board.row(2).picture, StatePicture::None);
}

TEST_F(CallByNameTest, AStateFindsOnlyTheFirstRowOfItsMailbox)
{
    // Both rows carry mailbox 4002, so a search that went on after its first match would also
    // change row 2.
    CallByName& board = openWith({{QStringLiteral("Dupont Jean"), QStringLiteral("4002")},
                                  {QStringLiteral("Dupont Jean bis"), QStringLiteral("4002")}});
    QSignalSpy changed(&board, &CallByName::rowChanged);
    board.SetStateAgentToCall(QStringLiteral("9999|dispo||"));
    // An unknown mailbox must leave the rows untouched and emit no change signal.
    EXPECT_EQ(changed.size(), 0);
    board.SetStateAgentToCall(QStringLiteral("4002|dispo||"));
    EXPECT_EQ(board.row(1).stateWord, QStringLiteral("dispo"));
    EXPECT_TRUE(board.row(2).stateWord.isEmpty());
}

// The call situations and the frames each sends, on the way to the server (9998 via the
// sender, the rest on the link).
TEST_F(CallByNameTest, CallFramesPerCallSituation)
{
    // Fields sent, linked and actions are the expected records of the sender, the link and the
    // action calls. With no call the frame is 27. With call 71 in communication it is 28 carrying
    // 71. A held call alone still gives 27 on PBX 100, while on 104 call 72 gets frame 04 and then
    // a 28 without the closing bar. A monitored line is released by 26 first, and only if there is
    // a call. The softphone sends nothing through the sender.
    const struct {
        const char* situation;
        bool inCall;
        bool held;
        qint16 pabx;
        const char* monitored;
        bool softphone;
        QStringList sent;
        QStringList linked;
        QStringList actions;
    } cases[] = {
        {"no call", false, false, 100, "", false, {QStringLiteral("9998:27|4002")}, {}, {}},
        {"held call, PBX 100", false, true, 100, "", false, {QStringLiteral("9998:27|4002")}, {}, {}},
        {"in communication", true, false, 100, "", false, {QStringLiteral("9998:28|71|4002|")}, {}, {}},
        {"PBX 104 with a held call", false, true, 104, "", false,
         {QStringLiteral("9998:04|72"), QStringLiteral("9998:28|72|4002")}, {}, {}},
        {"monitored line", true, false, 100, "L5", false,
         {QStringLiteral("9998:26|L5"), QStringLiteral("9998:28|71|4002|")}, {}, {}},
        {"monitored line without a call", false, false, 100, "L5", false, {QStringLiteral("9998:27|4002")}, {}, {}},
        {"softphone in communication", true, false, 100, "", true, {},
         {QStringLiteral("9991:request_poste_zoiper|4002|")}, {QStringLiteral("Fct_Hold 9")}},
        {"softphone without a call", false, false, 100, "", true, {},
         {QStringLiteral("9991:request_poste_zoiper|4002|")}, {}},
    };
    // Pushes the state request beyond the longest wait here; at 20 its frame would land in
    // sink.frames and spoil the comparison with linked.
    durations.colleagueStateRequest = 60000;
    for (const auto& c : cases) {
        // One fixture serves every case, so the call table and the three records are emptied
        // before each round.
        calls.InitTableCom();
        sender.clear();
        sink.frames.clear();
        actions.calls.clear();
        if (c.inCall) {
            const qint32 i = addCall(3, 71, QStringLiteral("0102"), QStringLiteral("sip-1"));
            // This is the number that comes back in "Fct_Hold 9", which tells it apart from call
            // id 71 used in the server frames.
            calls[i].IdAppelZoiper = 9;
        }
        if (c.held)
            addCall(6, 72, QStringLiteral("0103"));
        context.typePabx = c.pabx;
        context.ligneEcoute = QString::fromLatin1(c.monitored);
        context.zoiper = c.softphone;
        // Opened anew each round because a finished call closes the board. No row is chosen, and
        // CallAgent is expected to call the first colleague, 4002.
        CallByName& board = openDefault();
        // The spy has to exist before CallAgent, as the signal may come during that very call.
        QSignalSpy finished(&owner, &supervision::CallByNameOwner::dialPadReleaseRequested);
        board.CallAgent();
        ASSERT_TRUE(test::runEventsUntil([&] { return finished.size() == 1; }, 3000)) << c.situation;
        EXPECT_EQ(test::framesOf(sender.sent()), c.sent) << c.situation;
        EXPECT_EQ(test::framesOf(sink.frames), c.linked) << c.situation;
        EXPECT_EQ(actions.calls, c.actions) << c.situation;
        EXPECT_EQ(owner.ObjCallByName(), nullptr) << c.situation;
        // Once a call in progress has been handled, the monitored line must be forgotten; the case
        // without a call is exempt, since its line was not released.
        EXPECT_TRUE(context.ligneEcoute.isEmpty() || !c.inCall) << c.situation;
    }
}

TEST_F(CallByNameTest, ASecondCallDuringTheWaitIsRefused)
{
    addCall(3, 71, QStringLiteral("0102"));
    context.ligneEcoute = QStringLiteral("L5");
    CallByName& board = openDefault();
    // DblClick takes the row as its second argument, so this calls row 2, mailbox 4003. rightPress
    // takes the row first.
    board.DblClick(1, 2);
    // With a monitored line the call goes out in two steps, 26 and later 28, and the board reports
    // itself pending in between.
    EXPECT_TRUE(board.callPending());
    board.DblClick(1, 1);
    QSignalSpy finished(&owner, &supervision::CallByNameOwner::dialPadReleaseRequested);
    ASSERT_TRUE(test::runEventsUntil([&] { return finished.size() == 1; }, 3000));
    // Mailbox 4002, double-clicked during the wait, appears in neither frame, and 4003 is called
    // once.
    EXPECT_EQ(test::framesOf(sender.sent()),
              (QStringList{QStringLiteral("9998:26|L5"), QStringLiteral("9998:28|71|4003|")}));
}

TEST_F(CallByNameTest, HeaderRowNeitherCallsNorOpensTheMenu)
{
    CallByName& board = openDefault();
    board.DblClick(1, 0);
    // A zero in either place is refused: first as the row, then as the column.
    EXPECT_FALSE(board.rightPress(0, 1));
    EXPECT_FALSE(board.rightPress(1, 0));
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_TRUE(sink.frames.empty());
    EXPECT_NE(owner.ObjCallByName(), nullptr);
}

TEST_F(CallByNameTest, MenuItemsFollowRightsStatesAndTheCall)
{
    // The first three flags are the rights granted, the last four the expected outcome. Agent
    // states 5, 6, 9 and 10 take away pick, as does a free colleague. A logged-out colleague loses
    // park and chat but not pick. Without a call, or with a call whose server key is empty, park
    // alone goes. In every case asks equals pick: the ring question is sent exactly when the pick
    // item is offered.
    const struct {
        const char* why;
        bool pickRight, parkRight, chatRight;
        qint32 agentState;
        const char* word;
        bool inCall;
        const char* sip;
        bool pick, park, chat;
        bool asks;
    } cases[] = {
        {"all granted, busy colleague in call", true, true, true, 1, "com", true, "sip", true, true, true, true},
        {"no pick right", false, true, true, 1, "com", true, "sip", false, true, true, false},
        {"agent ringing", true, true, true, 5, "com", true, "sip", false, true, true, false},
        {"agent in communication", true, true, true, 6, "com", true, "sip", false, true, true, false},
        {"agent reserved", true, true, true, 9, "com", true, "sip", false, true, true, false},
        {"agent automaton", true, true, true, 10, "com", true, "sip", false, true, true, false},
        {"colleague free", true, true, true, 1, "dispo", true, "sip", false, true, true, false},
        {"colleague logged out", true, true, true, 1, "logout", true, "sip", true, false, false, true},
        {"no call", true, true, true, 1, "com", false, "", true, false, true, true},
        {"call without server key", true, true, true, 1, "com", true, "", true, false, true, true},
        {"no park or chat right", true, false, false, 1, "com", true, "sip", true, false, false, true},
    };
    for (const auto& c : cases) {
        calls.InitTableCom();
        sink.frames.clear();
        if (c.inCall)
            addCall(3, 71, QStringLiteral("0102"), QString::fromLatin1(c.sip));
        context.pick = c.pickRight;
        context.park = c.parkRight;
        context.chat = c.chatRight;
        context.agentAcd = c.agentState;
        CallByName& board = openDefault();
        // Shows the pick item beforehand, so a case that expects it hidden proves that the right
        // press hid it.
        board.evtRingForPick(QStringLiteral("T"));
        // The state has to arrive before the press, because the menu is decided from the word the
        // row holds at that moment.
        board.SetStateAgentToCall(QStringLiteral("4003|%1||").arg(QString::fromLatin1(c.word)));
        ASSERT_TRUE(board.rightPress(2, 3)) << c.why;
        EXPECT_EQ(board.BVToCall(), QStringLiteral("4003")) << c.why;
        EXPECT_TRUE(board.MnuCallVisible()) << c.why;
        EXPECT_EQ(board.MnuPickVisible(), c.pick) << c.why;
        EXPECT_EQ(board.MnuParcageVisible(), c.park) << c.why;
        EXPECT_EQ(board.MnuChatVisible(), c.chat) << c.why;
        const QStringList asked = c.asks ? QStringList{QStringLiteral("9991:request_ringforpick|4003|callbyname|")}
                                         : QStringList{};
        EXPECT_EQ(test::framesOf(sink.frames), asked) << c.why;
        // The next case needs a fresh board. No events are run in this loop, so the delayed state
        // request cannot slip in among the recorded frames.
        owner.close();
    }
}

TEST_F(CallByNameTest, TheRingAnswerShowsOrHidesPick)
{
    CallByName& board = openDefault();
    // The answer F comes first so that the later T also proves a hidden item can return.
    board.evtRingForPick(QStringLiteral("F"));
    EXPECT_FALSE(board.MnuPickVisible());
    board.evtRingForPick(QStringLiteral("T"));
    EXPECT_TRUE(board.MnuPickVisible());
}

TEST_F(CallByNameTest, PickParkAndChat)
{
    const qint32 i = addCall(3, 71, QStringLiteral("0102"), QStringLiteral("sip-1"));
    // A pointer rather than a reference, because park and pick close the board and the test then
    // has to take up a new one.
    CallByName* board = &openDefault();
    // The press fixes the colleague the menu commands act on, here row 2 with mailbox 4003. It
    // also sends the ring question, which the next line drops so that later comparisons see the
    // command's own frame.
    board->rightPress(2, 1);
    sink.frames.clear();
    board->MnuChat_Click();
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("OuvrirChatVyl 4003 1")});
    EXPECT_NE(owner.ObjCallByName(), nullptr);

    board->MnuParcage_Click();
    // Park names the call by its server key sip-1 and adds the caller and the colleague's mailbox.
    // Unlike chat, it closes the board.
    EXPECT_EQ(test::framesOf(sink.frames), QStringList{QStringLiteral("8000:parcage|100|sip-1|Client 0102|4003|")});
    EXPECT_EQ(owner.ObjCallByName(), nullptr);

    sink.frames.clear();
    board = &openDefault();
    board->rightPress(1, 1);
    sink.frames.clear();
    // The call ended while the menu was open: park does nothing and the board stays.
    calls.SupprimerCom(i);
    board->MnuParcage_Click();
    EXPECT_TRUE(sink.frames.empty());
    ASSERT_NE(owner.ObjCallByName(), nullptr);

    // With no link the pick still arms the automatic answer and closes the board. The sink is put
    // back afterwards to check the frame.
    holder.sink = nullptr;
    board->MnuPick_Click();
    EXPECT_EQ(actions.calls.last(), QStringLiteral("ArmerAutoAnswer"));
    EXPECT_EQ(owner.ObjCallByName(), nullptr);
    holder.sink = &sink;
    board = &openDefault();
    board->rightPress(1, 1);
    sink.frames.clear();
    board->MnuPick_Click();
    EXPECT_EQ(test::framesOf(sink.frames), QStringList{QStringLiteral("8000:Picking|100|4002|")});
}

TEST_F(CallByNameTest, ColumnWidthsAndSizeAreSaved)
{
    CallByName& board = openDefault();
    // Columns are numbered like their keys, so 2 goes to col2. The width is in the settings right
    // after the resize, whereas the window size is read back after the close.
    board.columnResized(2, 9.25);
    EXPECT_EQ(key(QStringLiteral("col2")), QStringLiteral("9.25"));
    board.setCurrentSize(4500, 1600);
    owner.close();
    EXPECT_EQ(key(QStringLiteral("Width")), QStringLiteral("4500"));
    EXPECT_EQ(key(QStringLiteral("Height")), QStringLiteral("1600"));
}

// The base part, with its settings and owner, is built before config and destroyed after it, so
// the references config holds stay valid. Tests call load before any click, which gives config its
// starting values.
class ConfigCallByNameTest : public CallByNameTest {
protected:
    supervision::ConfigCallByName config{foundation.settings, owner};
};

TEST_F(ConfigCallByNameTest, ZoomStaysBetweenSevenAndThirteen)
{
    CallByName& board = openDefault();
    config.load();
    ASSERT_EQ(config.fontSize(), 8);
    // One click already takes the font from 8 to 7; the other three must change nothing.
    for (int k = 0; k < 4; ++k)
        config.Cde_zoom_moins_Click();
    EXPECT_EQ(config.fontSize(), 7);
    EXPECT_EQ(config.rowHeight(), 8);
    // Six clicks lead from font 7 to 13 and the seventh repeats 15 because the limit is reached.
    // The heights skip 12. The row height set by zooming is not the stored default either: font 8
    // gives 9 here, while a new settings file has 11.
    const int heights[] = {9, 10, 11, 13, 14, 15, 15};
    for (const int h : heights) {
        config.cmd_zoom_plus_Click();
        EXPECT_EQ(config.rowHeight(), h);
        // The board follows every click immediately, without waiting for Ok.
        EXPECT_EQ(board.layout().HRow, h);
    }
    EXPECT_EQ(config.fontSize(), 13);
    EXPECT_EQ(board.layout().size, 13);
}

TEST_F(ConfigCallByNameTest, StateColumnWidensANarrowBoard)
{
    // Showing the column takes a width of 5000 to 5500 and leaves 6000 alone. Hiding it again does
    // not give the added width back, hence the same expected value twice.
    for (const auto& [width, after] : {std::pair{5000, 5500}, std::pair{6000, 6000}}) {
        CallByName& board = openDefault();
        board.setCurrentSize(width, 1400);
        config.load();
        config.CheckColEtat_Click(false);
        EXPECT_FALSE(board.layout().stateColumnHidden());
        EXPECT_EQ(board.layout().Width, after);
        config.CheckColEtat_Click(true);
        EXPECT_TRUE(board.layout().stateColumnHidden());
        EXPECT_EQ(board.layout().Width, after);
        owner.close();
    }
}

TEST_F(ConfigCallByNameTest, OkWritesTheLayoutCancelWritesNothing)
{
    appendUser("[CALLBYNAME]\r\nsize=9\r\nHRow=10\r\ncol1=18\r\ncol2=7\r\ncol3=4\r\ncol4=18\r\nWidth=3900\r\n"
               "Height=1395\r\nHideColState=2\r\n");
    CallByName& board = openDefault();
    config.load();
    EXPECT_FALSE(config.CheckColEtat());
    config.cmd_zoom_plus_Click();
    // Cancel: the board stays zoomed, nothing saved.
    EXPECT_EQ(key(QStringLiteral("size")), QStringLiteral("9"));
    EXPECT_EQ(board.layout().size, 10);

    // Loading again goes back to the saved keys, not to the zoomed board: Ok below writes size 9
    // and height 10 although the board had reached 10.
    config.load();
    board.columnResized(1, 20.5);
    board.setCurrentSize(4200, 1500);
    // Ok writes the whole layout of the open board, so the width and height set just above are
    // saved without closing it.
    config.Cde_Ok_Click();
    const std::map<QString, QString> expected = {
        {QStringLiteral("size"), QStringLiteral("9")},      {QStringLiteral("HRow"), QStringLiteral("10")},
        {QStringLiteral("col1"), QStringLiteral("20.5")},   {QStringLiteral("col2"), QStringLiteral("7")},
        {QStringLiteral("Width"), QStringLiteral("4200")},  {QStringLiteral("Height"), QStringLiteral("1500")},
        {QStringLiteral("HideColState"), QStringLiteral("0")}};
    for (const auto& [k, v] : expected)
        EXPECT_EQ(key(k), v) << k.toStdString();

    // Without a board only the three values are written.
    owner.close();
    // The owner has no board now, so the values come from the settings: size 9 goes to 10 with one
    // click. Width keeps the 4200 saved before, as there is no board to supply another.
    config.load();
    config.CheckColEtat_Click(true);
    config.cmd_zoom_plus_Click();
    config.Cde_Ok_Click();
    EXPECT_EQ(key(QStringLiteral("HideColState")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("size")), QStringLiteral("10"));
    EXPECT_EQ(key(QStringLiteral("Width")), QStringLiteral("4200"));
}

} // namespace
