// The communication window's frame and tools, the dial pad's fold states and speed dials, and
// the missed-call notice, driven offscreen; and, under Xvfb, their screenshots.
#include "calls/dialler.h"
#include "calls/dialpad.h"
#include "calls/dialpadpanel.h"
#include "calls/failurewatch.h"
#include "calls/missedcallnotice.h"
#include "calls/numberformat.h"
#include "calls/calldatabasewindows.h"
#include "calls/windows/avertirappeljournalfrm.h"
#include "calls/windows/formclavier.h"
#include "calls/windows/formconfignumero.h"
#include "cti/actionbuttons.h"
#include "history/speeddialstore.h"
#include "platform/twips.h"
#include "tests/calls/dialpadparts.h"
#include "tests/callswindows/communicationfixture.h"
#include "tests/support/eventwait.h"
#include "tests/support/screenshot.h"
#include "tests/support/seenpointer.h"
#include "tests/support/testpaths.h"
#include "tests/support/xpointer.h"
#include "tests/support/storedsections.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;
namespace etat = cti::etat;
using calls::frame::ToolKind;

namespace {
using test::kVyl;
using test::kWinCom;

// Checks the size, placing and behaviour of the communication window, the dial pad and the
// missed-call notice, first offscreen and then from pictures taken on an X server. Expected sizes
// are written in twips and converted by px, so that they can be compared with widget geometry in
// pixels. One fixture holds the windows' shared logic; the screen tests derive from it, load the
// shipped texts and skip themselves without X. The helper functions compare a picture with the
// layout, and the tests bring the windows into each state through clicks or through the logic's
// own methods.
int px(int twips)
{
    return platform::twipsToPixels(twips, platform::kDpiReference);
}

// Stands in for the windows that need the call database: opening the history is counted, the other
// requests do nothing.
class NoDatabase final : public calls::CallDatabaseWindows {
public:
    void FormHistorique() override { ++history; }
    void FormAnnuaireVYL() override {}
    void FormFiltrage() override {}
    void nouveauContact(const QString&) override {}
    int history = 0;
};

// Builds the communication window, the dial pad's logic and the notice over one set of settings
// and texts. The dial pad window itself is made by the tests, since some of them need to see it
// before it is shown.
class CallWindowsFrameTest : public ::testing::Test, public test::CommunicationFixture {
protected:
    CallWindowsFrameTest()
    {
        // Runs after all the members are built, so the window already exists when the
        // communication is loaded.
        identity.setNameBv(QStringLiteral("4001"));
        communication.load();
    }

    calls::FormAppelSortantCsta window{{communication.ListView1(), labels, rows, frame, texts}, dispatcher};
    // Must stay above the three references below, which are bound to its members, and database
    // above notice, which is built from it.
    test::DialPadParts parts{*this};
    calls::DialPad& pad = parts.pad;
    history::SpeedDialStore& store = parts.store;
    calls::DialPadPanel& panel = parts.panel;
    NoDatabase database;
    calls::MissedCallNotice notice{settings, texts, database};
};

// Walks through the window's life: first opening, enlarging, minimising to the tray, shortcuts,
// unloading. Each step starts from the state that the one before left, so their order matters.
TEST_F(CallWindowsFrameTest, CommunicationWindowOpensMinimisesAndEnlarges)
{
    // Connects the window to the communication; the later showTopmost() calls go to the
    // communication and the window appears through this link.
    window.follow(communication);
    communication.showTopmost();
    ASSERT_TRUE(window.isVisible());
    // First run: 6200 x 1600 twips and the rows' font 8.
    EXPECT_EQ(window.size(), QSize(px(6200), px(1600)));
    EXPECT_EQ(window.CallRef(1)->font().pointSize(), 8);
    // The default is also written back, so a first opening leaves a stored font size.
    EXPECT_EQ(settings.LireParam(kWinCom, QStringLiteral("Size")), QStringLiteral("8"));
    // QRect::right() is the last pixel inside, so width - 3 leaves two pixels free at the right.
    EXPECT_EQ(window.piece(calls::frame::RightTop)->geometry().right(), window.width() - 3);

    QTest::mouseClick(window.BtnMax(), Qt::LeftButton);
    EXPECT_EQ(window.size(), QSize(px(7000), px(2000)));
    EXPECT_EQ(window.CallRef(1)->font().pointSize(), 10);
    // The stored value comes back from whole pixels: at 15 twips a pixel, 7000 becomes 467 pixels,
    // and 467 x 15 is 7005.
    EXPECT_EQ(settings.LireParam(kWinCom, QStringLiteral("Width")), QStringLiteral("7005"));

    // The close button minimises into the tray call icon; the decoder's show brings it back.
    QTest::mouseClick(window.BtnClose(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // The tray icon and the window take turns: the icon is set while the window is hidden and gone
    // once it is back.
    EXPECT_TRUE(systray.isSet());
    communication.showTopmost();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(systray.isSet());

    // Ctrl+Shift+Z runs the customer card; Ctrl+Z alone nothing.
    QSignalSpy tool(&window, &calls::FormAppelSortantCsta::toolClicked);
    // The shortcut acts on the release of the key. The count of 1 after both releases shows that
    // the first was ignored.
    QTest::keyRelease(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyRelease(&window, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(tool.count(), 1);
    EXPECT_EQ(tool.at(0).at(0).value<ToolKind>(), calls::frame::Copy);
    // The mouse and the shortcut report through the same signal, so this click is its second
    // record.
    QTest::mouseClick(window.tool(calls::frame::Keypad), Qt::LeftButton);
    EXPECT_EQ(tool.at(1).at(0).value<ToolKind>(), calls::frame::Keypad);

    // The unload empties the call table and keeps the place.
    addListedCall(10, etat::kCommunication, QStringLiteral("Call A"));
    communication.unload();
    EXPECT_EQ(calls.PremiereCom(), 0);
    EXPECT_FALSE(settings.LireParam(kWinCom, QStringLiteral("Left")).isEmpty());
}

// A pointer move as the window system gives it to a child.
void hover(QWidget* w)
{
    // Built on the stack and sent directly: sendEvent returns after the widget has handled it and
    // does not take ownership, so the tests can check the result on the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

TEST_F(CallWindowsFrameTest, TheActionButtonUnderThePointerIsHighlightedUntilThePointerReachesTheFrame)
{
    window.follow(communication);
    communication.showTopmost();
    window.setAction(0, QStringLiteral("05"), QStringLiteral("Raccrocher"), QStringLiteral("Raccrocher"));
    window.setAction(1, QStringLiteral("03"), QStringLiteral("Attente"), QStringLiteral("Attente"));
    // Kept before any hover as the look to return to. Buttons 0 and 1 are compared with it and
    // with one another, so the test needs no knowledge of the style texts.
    const QString plain = window.CdeAction(0)->styleSheet();
    hover(window.CdeAction(1));
    EXPECT_EQ(window.highlight().highlighted(), 1);
    EXPECT_NE(window.CdeAction(1)->styleSheet(), plain);
    EXPECT_EQ(window.CdeAction(0)->styleSheet(), plain);
    const QString lit = window.CdeAction(1)->styleSheet();
    // Moving straight from one button to the other must put out the first and give the second the
    // same lit style.
    hover(window.CdeAction(0));
    EXPECT_EQ(window.CdeAction(0)->styleSheet(), lit);
    EXPECT_EQ(window.CdeAction(1)->styleSheet(), plain);
    // No leave event is sent to the button; it is the move over the frame that puts the light out.
    hover(window.piece(calls::frame::MidMid));
    // Includes the buttons that were given no action.
    for (int i = 0; i < calls::FormAppelSortantCsta::kActionCount; ++i)
        EXPECT_EQ(window.CdeAction(i)->styleSheet(), plain) << i;
    EXPECT_TRUE(window.highlight().BoutonsEteints());
}

// The number of visible rows depends on the window's height: of four calls, two have a row at the
// first size and three once enlarged. The rest stay in the list without a visible row.
TEST_F(CallWindowsFrameTest, RowsStopAboveTheLineAtEachSize)
{
    window.follow(communication);
    communication.showTopmost();
    for (int i = 1; i <= 4; ++i)
        addListedCall(10 + i, etat::kCommunication, QStringLiteral("Call %1").arg(i));
    EXPECT_TRUE(window.CallRef(2)->isVisible());
    EXPECT_FALSE(window.CallRef(3)->isVisible());
    QTest::mouseClick(window.BtnMax(), Qt::LeftButton);
    EXPECT_TRUE(window.CallRef(3)->isVisible());
    EXPECT_FALSE(window.CallRef(4)->isVisible());
}

// Goes through the three heights, then edits a speed dial and dials it. The click on ImgUp folds
// the pad from fully open to its smallest height in one step.
TEST_F(CallWindowsFrameTest, DialPadFoldsAndEditsItsSpeedDials)
{
    // Written past the label's limit: the button's label shows the first 20 characters, while the
    // store and the editor keep the 32.
    store.Write(4, QStringLiteral("Standard de la mairie principale"), QStringLiteral("0102030405"));
    calls::FormClavier pad2(pad, panel, texts);
    pad2.showForDialling();
    EXPECT_EQ(pad2.height(), px(1695));
    QTest::mouseClick(pad2.toolButton(QStringLiteral("ImgDown")), Qt::LeftButton);
    EXPECT_EQ(pad2.height(), px(3705));
    EXPECT_FALSE(pad2.CdeAppelAbrege(11)->isVisible());
    QTest::mouseClick(pad2.toolButton(QStringLiteral("ImgDown2")), Qt::LeftButton);
    EXPECT_EQ(pad2.height(), px(5460));
    EXPECT_TRUE(pad2.CdeAppelAbrege(11)->isVisible());
    QTest::mouseClick(pad2.toolButton(QStringLiteral("ImgUp")), Qt::LeftButton);
    EXPECT_EQ(pad2.height(), px(1695));
    // Folding is remembered in the settings as OFF.
    EXPECT_EQ(settings.LireParam(kVyl, QStringLiteral("Clavier")), QStringLiteral("OFF"));

    // A right press on speed dial 4's button: the editor with the whole label, at the pad's corner.
    EXPECT_EQ(pad2.LabAbrege(4)->text(), QStringLiteral("Standard de la mairi"));
    // The press alone opens the editor, no release is sent.
    QTest::mousePress(pad2.CdeAppelAbrege(4), Qt::RightButton);
    // The editor is found among the pad's children, so the pad has to be its parent.
    auto* editor = pad2.findChild<calls::FormConfigNumero*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->StrTxtName()->text(), QStringLiteral("Standard de la mairie principale"));
    EXPECT_EQ(editor->StrTxtTelephone()->text(), QStringLiteral("0102030405"));
    EXPECT_EQ(editor->pos(), pad2.pos());
    editor->StrTxtName()->setText(QStringLiteral("Mairie"));
    // OK writes the new label to the store, and the pad's label follows without being reopened.
    QTest::mouseClick(editor->CdeOk(), Qt::LeftButton);
    EXPECT_EQ(pad2.LabAbrege(4)->text(), QStringLiteral("Mairie"));
    EXPECT_EQ(store.Libelle(4), QStringLiteral("Mairie"));

    // A left click dials it and hides the pad.
    QTest::mousePress(pad2.CdeAppelAbrege(4), Qt::LeftButton);
    // The number goes out like a typed one, with the outside 0 before 0102030405.
    QTest::mouseRelease(pad2.CdeAppelAbrege(4), Qt::LeftButton);
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001401|00102030405")});
    EXPECT_FALSE(pad2.isVisible());
}

// A pad nobody opened holds no widgets; opened, it shows what its logic learnt meanwhile: the
// fold, a speed dial written, the line's buttons and the number put into the field.
TEST_F(CallWindowsFrameTest, TheDialPadIsBuiltWhenFirstShown)
{
    calls::FormClavier pad2(pad, panel, texts);
    EXPECT_TRUE(pad2.findChildren<QWidget*>().isEmpty());
    // The height is known without widgets, and below it follows the fold to 5460 twips while there
    // are still none.
    EXPECT_EQ(pad2.height(), px(1695));

    panel.ImgDown_Click();
    panel.ImgDown2_Click();
    store.Write(4, QStringLiteral("Standard de la mairie principale"), QStringLiteral("0102030405"));
    // The same features are set on the panel before and after the building; the window has to read
    // them when it makes its buttons.
    panel.setFeatureVisible(calls::DialPadPanel::Feature::DoNotDisturb, true);
    panel.setFeatureTooltip(calls::DialPadPanel::Feature::DoNotDisturb, QStringLiteral("Ne pas déranger|4711"));
    pad.paste(QStringLiteral("01 02 03 04 05"));
    EXPECT_TRUE(pad2.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(pad2.height(), px(5460));

    pad2.show();
    EXPECT_EQ(pad2.height(), px(5460));
    EXPECT_TRUE(pad2.CdeAppelAbrege(11)->isVisible());
    // Fully open, the arrow that unfolds the first part has no more use and is hidden.
    EXPECT_FALSE(pad2.toolButton(QStringLiteral("ImgDown"))->isVisible());
    EXPECT_EQ(pad2.LabAbrege(4)->text(), QStringLiteral("Standard de la mairi"));
    EXPECT_EQ(pad2.LabAbrege(4)->toolTip(), panel.speedDial(4).tooltip);
    QToolButton* dnd = pad2.toolButton(QStringLiteral("ImgDnd"));
    EXPECT_TRUE(dnd->isVisible());
    EXPECT_EQ(dnd->toolTip(), QStringLiteral("Ne pas déranger|4711"));
    // The pair of do-not-disturb buttons is independent: making one visible does not show the
    // other.
    EXPECT_FALSE(pad2.toolButton(QStringLiteral("ImgNotDnd"))->isVisible());
    // The pasted number as it was, the caret before it.
    EXPECT_EQ(pad2.NumTelAppel()->text(), QStringLiteral("01 02 03 04 05"));
    EXPECT_EQ(pad2.NumTelAppel()->cursorPosition(), 0);
    EXPECT_EQ(pad2.toolButton(QStringLiteral("CdeGoAppel"))->text(), texts.ReadString(textids::kDialPadCallTab));

    // Built, it follows its logic as before.
    pad.paste(QStringLiteral("0601020304"));
    EXPECT_EQ(pad2.NumTelAppel()->text(), pad.NumTelAppel());
    EXPECT_EQ(pad2.NumTelAppel()->text(), QStringLiteral("0601020304"));
    QTest::mouseClick(pad2.toolButton(QStringLiteral("ImgUp")), Qt::LeftButton);
    EXPECT_EQ(pad2.height(), px(1695));
    EXPECT_FALSE(pad2.CdeAppelAbrege(11)->isVisible());
}

// The notice hides through either button, but the ticked box makes a lasting difference: after OK
// with the tick, a further message no longer shows the window.
TEST_F(CallWindowsFrameTest, MissedCallNoticeShowsAndStops)
{
    calls::AvertirAppelJournalFrm w(notice, texts);
    notice.AvertirMsg(1);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.LabMessage()->textFormat(), Qt::PlainText);
    // Reading the journal goes through the database windows, where the counter catches it, and
    // closes the notice.
    QTest::mouseClick(w.CdeLireJournal(), Qt::LeftButton);
    EXPECT_EQ(database.history, 1);
    EXPECT_FALSE(w.isVisible());
    notice.AvertirMsg(1);
    // The tick takes effect with the click on OK, so it has to be set before it.
    w.CheckAvertir()->setChecked(true);
    QTest::mouseClick(w.CdeOk(), Qt::LeftButton);
    notice.AvertirMsg(1);
    EXPECT_FALSE(w.isVisible());
}

// The base for the tests that look at real pixels. Its windows are built by the inherited
// constructor, before SetUp loads the texts.
class CallsScreen : public CallWindowsFrameTest {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        // Stops here if loading fails, as the checks compare what is drawn with these texts.
        ASSERT_NO_FATAL_FAILURE(test::loadShippedTexts(folder(), texts));
    }
};

// The communication window after its relayout at W x H pixels: the skin's title, the call rows
// from y 28, the action buttons 5 pixels above the bottom with their captions, the dial pad's
// tool button 3 above them, and the see-through margin around the skin.
void expectCommunicationLayout(const QImage& shot, calls::FormAppelSortantCsta& window, const foundation::Texts& texts)
{
    using test::showsText;
    // The lower controls are placed from the bottom: with a height of 107 pixels the buttons start
    // at 84 and the tools at 81.
    const int h = window.height();
    EXPECT_EQ(shot.size(), QSize(px(6200), px(1600))) << "the first run's size";
    // The title has three blanks behind the shipped text, and they count in the comparison.
    EXPECT_TRUE(showsText(shot, test::named(window, "lab_form"), texts.ReadString(220) + QStringLiteral("   ")));
    EXPECT_EQ(test::named(window, "lab_form")->geometry(), QRect(8, 4, 244, 15));
    EXPECT_TRUE(test::inkIn(shot, test::placeIn(test::named(window, "lab_form")), qRgb(255, 255, 255)));
    // The buttons are 69 wide but not evenly spaced: gaps of 3 pixels between the first three,
    // none before the last, since 164 + 69 is 233.
    const int lefts[] = {20, 92, 164, 233};
    // Captions are placed on their own, not as children centred in a button: they start 4, 8, 7
    // and 8 pixels inside.
    const int captionLefts[] = {24, 100, 171, 241};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(window.CdeAction(i)->geometry(), QRect(lefts[i], h - (18 + 5), 69, 18)) << i;
        EXPECT_EQ(window.LabAction(i)->pos(), QPoint(captionLefts[i], h - (18 + 5) + 2)) << i;
        EXPECT_EQ(window.LabAction(i)->width(), 62) << i;
    }
    for (int i = 0; i < 4; ++i) {
        // Geometry is checked for all four above, the drawn caption just for those visible, as a
        // hidden button leaves no ink.
        if (window.CdeAction(i)->isVisible()) {
            EXPECT_TRUE(showsText(shot, window.LabAction(i))) << i;
        }
    }
    QToolButton* keypad = window.tool(ToolKind::Keypad);
    // Tools are 24 wide and 25 apart, so Copy follows at 308 + 25 = 333.
    EXPECT_EQ(keypad->geometry(), QRect(308, h - (18 + 5) - 3, 24, 24));
    EXPECT_EQ(window.tool(ToolKind::Copy)->geometry(), QRect(333, h - (18 + 5) - 3, 24, 24));
    EXPECT_EQ(window.CallRef(1)->geometry().topLeft(), QPoint(34, 28));
    EXPECT_TRUE(showsText(shot, window.CallRef(1)));
    EXPECT_TRUE(test::inkIn(shot, test::placeIn(window.CallRef(1)), qRgb(255, 255, 255)));
    // The red of the colour key is never drawn: the margin shows what lies below.
    EXPECT_EQ(test::pixelsOf(shot, shot.rect(), qRgb(255, 0, 0)), 0);
    // The corner belongs to the margin, the other point to the skin near the top edge at half the
    // width. Equal colours would mean that the margin was filled.
    EXPECT_NE(test::colourAt(shot, {0, 0}), test::colourAt(shot, {shot.width() / 2, 10})) << "the margin is not the skin";
}

// The dial pad, 5835 twips wide, in one of its fold states: the controls of its layout, its
// title and number, and no red where its colour key lets the screen show.
void expectPadLayout(const QImage& shot, calls::FormClavier& pad, const foundation::Texts& texts, int heightTwips)
{
    // The list is in twips as x, y, width and height. Its lowest controls end at 990 + 480 = 1470,
    // above the folded height of 1695, which is why one list serves for the three fold states.
    EXPECT_EQ(shot.size(), QSize(px(5835), px(heightTwips)));
    EXPECT_TRUE(test::laidOut(&pad, {{"lab_form", {165, 60, 5265, 270}},
                                     {"btn_close", {5415, 30, 330, 285}},
                                     {"ImgColler", {5265, 330, 480, 480}},
                                     {"CdeGoAppel", {255, 450, 1035, 315}},
                                     {"NumTelAppel", {1395, 450, 3855, 405}},
                                     {"CdeRazNuméro", {300, 990, 480, 480}},
                                     {"ImgBis", {970, 990, 450, 450}},
                                     {"ImgAnnuaire", {1610, 990, 480, 480}},
                                     {"Cde_Historique", {4290, 990, 480, 480}}}));
    EXPECT_TRUE(test::showsText(shot, test::named(pad, "lab_form"), texts.ReadString(1055)));
    EXPECT_TRUE(test::showsText(shot, test::named(pad, "CdeGoAppel"), texts.ReadString(262)));
    // Whoever calls this has to put 0102030405 into the field first.
    EXPECT_TRUE(test::showsText(shot, pad.NumTelAppel(), QStringLiteral("0102030405")));
    EXPECT_EQ(test::pixelsOf(shot, shot.rect(), qRgb(255, 0, 0)), 0);
}

// A fold arrow of the pad lies whole inside the window's picture, with its arrow drawn.
::testing::AssertionResult wholeInside(const QImage& shot, const calls::FormClavier& pad, const char* name)
{
    // The arrows end exactly at the window's lower edge, for example ImgDown at 1500 + 195 = 1695
    // twips. One pixel too many would cut them off, so the outline is compared with the picture
    // before the drawing is.
    const QToolButton* arrow = pad.toolButton(QString::fromLatin1(name));
    if (!QRect(QPoint(), shot.size()).contains(arrow->geometry()))
        return ::testing::AssertionFailure() << name << " passes the window's edge";
    return test::showsText(shot, arrow);
}

// One long run through the windows, each picture in its own block. A window is hidden before the
// next is shown, so that it does not cover the next one's picture.
TEST_F(CallsScreen, TheCallWindowsAreDrawn)
{
    using test::laidOut;
    using test::showsText;
    window.follow(communication);
    communication.showTopmost();
    addListedCall(10, etat::kCommunication, QStringLiteral(" 01 02 03 04 05 en communication"));
    const qint32 b = addListedCall(11, etat::kSonnerie, QStringLiteral(" Dupont Jean sonne"));
    // Sets the start 75 seconds back in the call table, so the row has a duration to show. The
    // refresh below brings the changed table to the rows.
    calls[b].DateDebut = QDateTime::currentDateTime().addSecs(-75).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    labels.Affichage_ecran_telephonique();
    // The four actions on a connected call with another one held, with their shipped captions.
    const struct {
        // The ids are not in the same order throughout: the first action has its caption before
        // its tooltip, 222 and 223, the others after it.
        const char* code;
        int tooltip;
        int caption;
    } actions[] = {{"03", 223, 222}, {"07", 224, 225}, {"08", 226, 227}, {"05", 228, 229}};
    for (int i = 0; i < 4; ++i) {
        window.setAction(i, QString::fromLatin1(actions[i].code), texts.ReadString(actions[i].tooltip),
                         texts.ReadString(actions[i].caption));
    }
    // The recorder offered: the third tool button.
    profile.enr = true;
    // The profile and the window are set separately; the second call is what offers the button.
    window.setRecorderVisible(true);
    {
        const QImage shot = test::takeScreenshot(&window, QStringLiteral("communication-two-calls"));
        ASSERT_FALSE(shot.isNull());
        expectCommunicationLayout(shot, window, texts);
        // The next place in the row of tools: 333 + 25 = 358, on the same line as Copy.
        EXPECT_TRUE(test::placedAt(window.tool(ToolKind::Recorder), QRect(358, window.tool(ToolKind::Copy)->y(), 24, 24)));
        EXPECT_TRUE(showsText(shot, window.tool(ToolKind::Recorder)));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(window.LabAction(i)->text(), texts.ReadString(actions[i].caption));
        }
        // Rows 1 and 2 fit above the line at 6200 x 1600 twips, 3 pixels apart, with their durations.
        EXPECT_EQ(window.CallRef(2)->geometry().topLeft(), QPoint(34, 28 + 16 + 3));
        EXPECT_TRUE(showsText(shot, window.CallRef(2)));
        EXPECT_TRUE(showsText(shot, window.TimeCallRef(2)));
        // right() + 1 is the first pixel after the label, so 20 pixels stay free up to the
        // window's edge.
        EXPECT_EQ(window.TimeCallRef(2)->geometry().right() + 1, window.width() - 20);
        EXPECT_FALSE(window.CallRef(3)->isVisible());
    }

    // Entries 1 and 6 are for the first unfolded part, 11 and 12 for the second, so each state has
    // something of its own to show.
    store.Write(1, QStringLiteral("Accueil"), QStringLiteral("100"));
    store.Write(6, QStringLiteral("Standard de la mairie principale"), QStringLiteral("0102030405"));
    store.Write(11, QStringLiteral("Hotline"), QStringLiteral("3000"));
    store.Write(12, QStringLiteral("Comptabilite"), QStringLiteral("3001"));
    window.hide(); // stays on top where the next windows are shown
    calls::FormClavier pad2(pad, panel, texts);
    // Pasted before the window is shown; the same number is then expected in the pictures of all
    // three fold states.
    pad.paste(QStringLiteral("0102030405"));
    {
        const QImage shot = test::takeScreenshot(&pad2, QStringLiteral("dialpad-folded"));
        ASSERT_FALSE(shot.isNull());
        expectPadLayout(shot, pad2, texts, 1695);
        EXPECT_TRUE(laidOut(&pad2, {{"ImgDown", {2595, 1500, 750, 195}}}));
        EXPECT_TRUE(wholeInside(shot, pad2, "ImgDown"));
        EXPECT_TRUE(pad2.toolButton(QStringLiteral("ImgDown"))->isVisible());
        EXPECT_FALSE(pad2.toolButton(QStringLiteral("ImgUp"))->isVisible());
        // This label is not hidden but lies lower than the folded window reaches, so its visible
        // region is tested and not isVisible(). Entries of the last part, in contrast, are hidden
        // outright in the half-open state.
        EXPECT_FALSE(pad2.LabAbrege(1)->visibleRegion().intersects(pad2.LabAbrege(1)->rect())) << "below the fold";
    }
    // Unfolds through the logic; the window, already built, has to follow by itself.
    panel.ImgDown_Click();
    {
        const QImage shot = test::takeScreenshot(&pad2, QStringLiteral("dialpad-half-open"));
        ASSERT_FALSE(shot.isNull());
        expectPadLayout(shot, pad2, texts, 3705);
        // The lower arrow sits on the edge again: 3495 + 210 = 3705.
        EXPECT_TRUE(laidOut(&pad2, {{"ImgUp", {2580, 1515, 780, 210}}, {"ImgDown2", {2640, 3495, 750, 210}}}));
        EXPECT_TRUE(wholeInside(shot, pad2, "ImgUp"));
        EXPECT_TRUE(wholeInside(shot, pad2, "ImgDown2"));
        EXPECT_TRUE(showsText(shot, pad2.LabAbrege(1), QStringLiteral("Accueil")));
        // The label of 32 characters is cut after 20, as on the button in the editing test.
        EXPECT_TRUE(showsText(shot, pad2.LabAbrege(6), QStringLiteral("Standard de la mairi")));
        EXPECT_EQ(pad2.LabAbrege(1)->width(), px(1800));
        EXPECT_LT(pad2.LabAbrege(1)->x(), pad2.LabAbrege(6)->x()) << "the left column, then the right one";
        EXPECT_FALSE(pad2.LabAbrege(11)->isVisible());
        EXPECT_FALSE(pad2.CdeAppelAbrege(16)->isVisible());
    }
    panel.ImgDown2_Click();
    {
        const QImage shot = test::takeScreenshot(&pad2, QStringLiteral("dialpad-open"));
        ASSERT_FALSE(shot.isNull());
        expectPadLayout(shot, pad2, texts, 5460);
        // And once more, fully open: 5280 + 180 = 5460.
        EXPECT_TRUE(laidOut(&pad2, {{"ImgUp2", {2595, 5280, 765, 180}}}));
        EXPECT_TRUE(wholeInside(shot, pad2, "ImgUp2"));
        EXPECT_TRUE(showsText(shot, pad2.LabAbrege(11), QStringLiteral("Hotline")));
        EXPECT_TRUE(showsText(shot, pad2.LabAbrege(12), QStringLiteral("Comptabilite")));
        // Entry 12 stands under 11, not beside it: numbers run down a column.
        EXPECT_GT(pad2.LabAbrege(12)->y(), pad2.LabAbrege(11)->y());
    }

    pad2.hide();
    calls::AvertirAppelJournalFrm w(notice, texts);
    notice.AvertirMsg(1);
    {
        const QImage shot = test::takeScreenshot(&w, QStringLiteral("missed-call-notice"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(showsText(shot, test::named(w, "lab_form"), texts.ReadString(1311)));
        // The count passed to AvertirMsg stands with its blanks between two shipped texts.
        EXPECT_TRUE(showsText(shot, w.LabMessage(),
                              texts.ReadString(1306) + QStringLiteral(" 1 ") + texts.ReadString(1312)));
        EXPECT_TRUE(showsText(shot, w.CheckAvertir(), texts.ReadString(1309)));
        EXPECT_TRUE(showsText(shot, w.CdeOk(), texts.ReadString(10)));
        EXPECT_TRUE(showsText(shot, w.CdeLireJournal(), texts.ReadString(1314)));
        EXPECT_EQ(test::pixelsOf(shot, shot.rect(), qRgb(255, 0, 0)), 0);
    }
    w.hide();
    // Opened on entry 6, whose long label comes from the store while the number is handed in.
    calls::FormConfigNumero editor(store, texts, 6, QStringLiteral("0102030405"));
    {
        // 4395 x 1740 twips: the title, the two fields under their labels, the two buttons.
        const QImage shot = test::takeScreenshot(&editor, QStringLiteral("speed-dial-editor"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(px(4395), px(1740)));
        EXPECT_TRUE(showsText(shot, test::named(editor, "lab_form"), texts.ReadString(265)));
        EXPECT_TRUE(showsText(shot, test::named(editor, "LabName"), texts.ReadString(266)));
        EXPECT_TRUE(showsText(shot, test::named(editor, "LabTelephone"), texts.ReadString(267)));
        EXPECT_TRUE(showsText(shot, test::named(editor, "CdeOk"), texts.ReadString(268)));
        EXPECT_TRUE(showsText(shot, test::named(editor, "Cde_Annuler"), texts.ReadString(269)));
        EXPECT_TRUE(showsText(shot, test::named(editor, "StrTxtTelephone"), QStringLiteral("0102030405")));
        // The label has 32 characters, so the check asks for black ink in the field and not for
        // the whole text.
        EXPECT_TRUE(test::inkIn(shot, test::placeIn(test::named(editor, "StrTxtName")), qRgb(0, 0, 0)))
            << "the label's start";
        EXPECT_EQ(test::pixelsOf(shot, shot.rect(), qRgb(255, 0, 0)), 0);
    }
}

// Covers the drawn states the run above leaves out: a lit action button and the pad's buttons that
// depend on the line.
TEST_F(CallsScreen, TheHighlightedActionAndThePadsLineButtonsAreDrawn)
{
    window.follow(communication);
    communication.showTopmost();
    addListedCall(10, etat::kCommunication, QStringLiteral(" 01 02 03 04 05 en communication"));
    labels.Affichage_ecran_telephonique();
    window.setAction(0, QStringLiteral("05"), QStringLiteral("Raccrocher"), QStringLiteral("Raccrocher"));
    window.setAction(1, QStringLiteral("03"), QStringLiteral("Attente"), QStringLiteral("Attente"));
    // Lights the button through the logic, without a pointer that could move during the picture.
    window.highlight().Aff_Btn(1);
    {
        // The highlighted button is drawn in its own picture, the others in the plain one.
        const QImage shot = test::takeScreenshot(&window, QStringLiteral("communication-highlighted-action"));
        ASSERT_FALSE(shot.isNull());
        expectCommunicationLayout(shot, window, texts);
        const QRect plain = test::placeIn(window.CdeAction(0));
        const QRect lit = test::placeIn(window.CdeAction(1));
        // Three pixels in is left of both captions, which start 4 and 8 pixels inside, so the
        // point shows the button's picture and not a letter.
        const QPoint inside(3, 3);
        // Compares the grey values at the same spot of both buttons; the margin of 32 out of 255
        // keeps small differences in drawing from passing as a highlight.
        EXPECT_GT(qGray(test::colourAt(shot, lit.topLeft() + inside)),
                  qGray(test::colourAt(shot, plain.topLeft() + inside)) + 32)
            << "the lit picture is the lighter one";
        // Never given an action, so it stays hidden, and the layout check above skips its caption.
        EXPECT_FALSE(window.CdeAction(2)->isVisible());
    }

    // Do-not-disturb on, a forwarding to cancel, filtering offered, and the web link.
    using Feature = calls::DialPadPanel::Feature;
    window.hide(); // stays on top where the pad is shown
    calls::FormClavier pad2(pad, panel, texts);
    // Disturb shows ImgNotDnd, the counterpart of the button that DoNotDisturb shows.
    panel.setFeatureVisible(Feature::Disturb, true);
    panel.setFeatureVisible(Feature::CancelForwarding, true);
    panel.setFeatureTooltip(Feature::CancelForwarding, QStringLiteral("Renvoi vers 300"));
    panel.setFeatureVisible(Feature::Filtering, true);
    const QImage shot = test::takeScreenshot(&pad2, QStringLiteral("dialpad-line-buttons"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(test::laidOut(&pad2, {{"ImgRedirection", {2280, 990, 480, 480}},
                                      {"ImgCancelRenvoi", {2950, 990, 480, 480}},
                                      {"ImgNotDnd", {3620, 990, 480, 480}},
                                      {"Label3", {4470, 1515, 1275, 255}}}));
    for (const char* shown : {"ImgRedirection", "ImgCancelRenvoi", "ImgNotDnd"})
        EXPECT_TRUE(test::showsText(shot, pad2.toolButton(QString::fromLatin1(shown)))) << shown;
    // The program's own site, its host without "www.", whole in the link's place.
    EXPECT_TRUE(test::showsText(shot, pad2.Label3(), QStringLiteral("velmor.example")));
    // The colour is tested apart from the text, as the text check does not say that the link is
    // blue.
    EXPECT_TRUE(test::inkIn(shot, test::placeIn(pad2.Label3()), qRgb(0x7f, 0xb2, 0xff))) << "the link in blue";
    EXPECT_EQ(pad2.toolButton(QStringLiteral("ImgCancelRenvoi"))->toolTip(), QStringLiteral("Renvoi vers 300"));
    EXPECT_FALSE(pad2.Label3()->text().isEmpty());
    EXPECT_FALSE(pad2.Label3()->isHidden());
}

// The rights of the agent as the action buttons read them: none of the optional ones.
struct PlainRights final : cti::ButtonRights {
    bool Flag_ProtocoleTexte() const override { return false; }
    bool Flag_Enr() const override { return false; }
    bool Flag_FctPark() const override { return false; }
    bool Flag_Redirection() const override { return false; }
    QString Poste_Secretaire() const override { return {}; }
};

// A held call with a colleague in communication: the customer-card button is offered. At the
// first run's width it would overlap the lower right border and stays hidden; enlarged, the
// window has room for it, inside the border.
TEST_F(CallsScreen, TheCustomerCardButtonShowsOnlyInsideTheRightBorder)
{
    // The agent's extension has four digits, like the colleague's 2002 and unlike the outside
    // number on hold.
    settings.EcrireParam(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), QStringLiteral("2001"));
    PlainRights rights;
    // Declared before the window that receives its address, so it is destroyed after it.
    cti::ActionButtons buttons{{communication.ListView1(), communication, calls, pabx, rights, settings, texts}};
    // A second window over the same lists, this time with the button logic. The fixture's own
    // window is not made to follow here, so showTopmost() brings up this one.
    calls::FormAppelSortantCsta card{{communication.ListView1(), labels, rows, frame, texts}, dispatcher, &buttons};
    card.follow(communication);
    communication.showTopmost();
    const qint32 held = addListedCall(10, etat::kAttente, QStringLiteral(" 01 02 03 04 05 en attente"));
    const qint32 colleague = addListedCall(11, etat::kCommunication, QStringLiteral(" 2002 en communication"));
    calls[held].Numero = QStringLiteral("0102030405");
    calls[colleague].Numero = QStringLiteral("2002");
    // Row 1 is the held call; the buttons are worked out for the selected call, so this precedes
    // AffecterBoutonsCom().
    communication.ListView1().select(1);
    buttons.AffecterBoutonsCom();
    QToolButton* transfer = card.tool(ToolKind::CardTransfer);
    // Reads both geometries when called, so the same test serves before and after the enlarging.
    const auto insideTheBorder = [&] {
        return transfer->geometry().right() < card.piece(calls::frame::RightDown)->geometry().left();
    };
    {
        const QImage shot = test::takeScreenshot(&card, QStringLiteral("communication-card-hidden"));
        ASSERT_FALSE(shot.isNull());
        // The tag names the colleague's place in the call table: the button is offered, although
        // the window does not show it.
        EXPECT_EQ(buttons.cardTransferTag(), QString::number(colleague));
        EXPECT_FALSE(insideTheBorder());
        EXPECT_FALSE(transfer->isVisible()) << "drawn over the right border";
    }
    test::XPointer pointer;
    ASSERT_TRUE(pointer.available());
    pointer.click(card.BtnMax()->mapToGlobal(card.BtnMax()->rect().center()));
    // A click through the X server arrives later, so the new width is waited for before going on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.width() == px(7000); })) << card.width();
    // Works the buttons out again with the new width.
    buttons.AffecterBoutonsCom();
    {
        const QImage shot = test::takeScreenshot(&card, QStringLiteral("communication-card-shown"), {-1, 0});
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(transfer->isVisible());
        EXPECT_TRUE(insideTheBorder()) << transfer->geometry().right();
        // Fifth place in the row of tools: 308 + 4 x 25 = 408, so its right side is at 432.
        EXPECT_TRUE(test::placedAt(transfer, QRect(408, card.tool(ToolKind::Copy)->y(), 24, 24)));
        EXPECT_TRUE(test::showsText(shot, transfer));
    }
}

// Follows a customer's numbers from the scripted source through the menu into the field, and
// checks that the menu is readable and opens near the button.
TEST_F(CallsScreen, TheCrmNumberMenuOpensOnThePadsPasteButton)
{
    settings.EcrireParam(kVyl, QStringLiteral("AppliInformatique"), QStringLiteral("2"));
    // A title, the entries as shown and the bare numbers; the last two lists run in parallel, so
    // entry 2 stands for number 2.
    parts.crmNumbers.menu = calls::CrmNumberMenu{
        QStringLiteral("Martin & Fils"),
        {QStringLiteral("Tél.1: 01 02 03 04 05"), QStringLiteral("Tél.2: 06 07 08 09 10"),
         QStringLiteral("Tél.3: 09 87 65 43 21")},
        {QStringLiteral("01 02 03 04 05"), QStringLiteral("06 07 08 09 10"), QStringLiteral("09 87 65 43 21")}};
    calls::FormClavier pad2(pad, panel, texts);
    pad2.move(40, 40);
    pad2.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pad2));
    QToolButton* paste = pad2.toolButton(QStringLiteral("ImgColler"));
    // The synthetic click below does not move the real pointer, so it is placed on the button
    // first.
    QCursor::setPos(paste->mapToGlobal(paste->rect().center()));
    QTest::mouseClick(paste, Qt::LeftButton);
    QMenu& menu = pad2.MnuGoldmine();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QStringList textLines;
    for (QAction* a : menu.actions())
        textLines << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The ampersand of the name is doubled, because Qt takes a single one in a menu text as the
    // mark of a shortcut letter and would not draw it.
    EXPECT_EQ(textLines, (QStringList{QStringLiteral("Martin && Fils"), QStringLiteral("-"),
                                   QStringLiteral("Tél.1: 01 02 03 04 05"), QStringLiteral("Tél.2: 06 07 08 09 10"),
                                   QStringLiteral("Tél.3: 09 87 65 43 21")}));

    // The pad with its menu open, as one picture.
    test::DrawnWindows drawn({&pad2, &menu});
    ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
    // The rectangle around both windows, so the saved picture holds the pad and the part of the
    // menu that hangs outside it.
    const QRect zone = test::DrawnWindows::placeOnScreen(&pad2).united(test::DrawnWindows::placeOnScreen(&menu));
    test::saveScreenshot(drawn.screen().copy(zone), QStringLiteral("dialpad-crm-menu"));
    // The menu opens at the paste button and shows each of its entries.
    const QImage shown = drawn.picture(&menu);
    // The distance is the sum of the horizontal and vertical offsets from the button's centre, at
    // most 40 pixels.
    EXPECT_LE((menu.geometry().topLeft() - paste->mapToGlobal(paste->rect().center())).manhattanLength(), 40);
    for (QAction* a : menu.actions()) {
        if (!a->isSeparator()) {
            // Looks for the text colour inside each entry's own rectangle, so one entry left blank
            // cannot hide behind the others.
            EXPECT_TRUE(test::inkIn(shown, menu.actionGeometry(a), menu.palette().color(QPalette::WindowText).rgb()))
                << qPrintable(a->text());
        }
    }

    menu.findChild<QAction*>(QStringLiteral("MnuDial2"))->trigger();
    // trigger() runs the action without a click, so the menu is closed by hand.
    menu.close();
    // The field receives the number from the second list, without the label "Tél.2:".
    EXPECT_EQ(pad2.NumTelAppel()->text(), QStringLiteral("06 07 08 09 10"));
}

// Through the X server: a text put on the clipboard and pasted with the pad's paste button stands
// in the field as it was copied, blanks, "+" and label included, and is dialled as it stands.
TEST_F(CallsScreen, APastedNumberStandsInTheFieldAsCopiedAndIsDialledSo)
{
    test::SeenPointer pointer;
    calls::FormClavier pad2(pad, panel, texts);
    // A number with + and blanks, one with a label, and plain digits: none of them may be
    // regrouped or stripped on the way into the field.
    const QString pasted[] = {QStringLiteral("+44 20 7946 0958"), QStringLiteral("Tel: 01 23 45 67 89"),
                              QStringLiteral("0601020304")};
    for (int n = 0; n < int(std::size(pasted)); ++n) {
        const QString& copied = pasted[n];
        SCOPED_TRACE(copied.toStdString());
        pad2.move(40, 40);
        // Needed in each round, as dialling hides the pad.
        pad2.show();
        // Set before the click, which is what reads the clipboard.
        QGuiApplication::clipboard()->setText(copied);
        ASSERT_TRUE(pointer.click(pad2.toolButton(QStringLiteral("ImgColler"))));
        // The click arrives through the X server, so the test waits up to 5 seconds for text in
        // the field. This relies on the field being empty at the start of the round.
        ASSERT_TRUE(test::runEventsUntil([&] { return !pad.NumTelAppel().isEmpty(); }, 5000));
        EXPECT_EQ(pad2.NumTelAppel()->text().toStdString(), copied.toStdString());
        const QImage shot = test::takeScreenshot(&pad2, QStringLiteral("dialpad-pasted-%1").arg(n + 1));
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(test::showsText(shot, pad2.NumTelAppel(), copied));

        ASSERT_TRUE(pointer.click(pad2.toolButton(QStringLiteral("CdeGoAppel"))));
        // The pad hides itself when it dials, which serves as the sign that the click was handled.
        ASSERT_TRUE(test::runEventsUntil([&] { return !pad2.isVisible(); }, 5000));
        // The dialler remembers the text as it stood in the field, not the digits made from it.
        EXPECT_EQ(parts.dialler.DernierNumero().toStdString(), copied.toStdString());
        // Without this the next round would find the old number, end its wait at once and compare
        // too early.
        pad.clear();
    }
}

} // namespace
