// The colleague board's windows: the rows and states drawn, the layout applied, the right
// press's menu, Enter and Escape on the grid, the close and tools pictures, the placement above
// the dial pad, the settings window's buttons; and both windows on a real X server, where a
// colleague's reason shows as the tip of the state picture.
#include "supervision/callbynameowner.h"
#include "supervision/configcallbyname.h"
#include "supervision/windows/callbynamewindow.h"
#include "supervision/windows/callbynamewindows.h"
#include "supervision/windows/configcallbynamewindow.h"
#include "tests/support/hovertip.h"
#include "tests/support/screenshot.h"
#include "tests/support/xpointer.h"
#include "tests/supervision/supervisionfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Runs the board's real widgets on top of the owner: showing rows makes the window appear, and
// simulated presses, keys and clicks go in through the widgets. The results are read from the
// grid, the recorded frames and actions, the owner's signals and the settings keys. The accessors
// are valid while a board is open, since the window goes away with it. The derived fixture repeats
// the work on a real X server, where screenshots and a moving pointer show what is actually drawn.
class CallByNameWindowTest : public ::testing::Test, public test::SupervisionFixture {
protected:
    CallByNameWindowTest()
    {
        // Keeps the delayed state request out of sink.frames, which the right-press test compares
        // as a complete list.
        durations.colleagueStateRequest = 60000;
        // A known place for the pad: the board is positioned from its right edge and its top, and
        // 400 pixels are left above it.
        pad.setGeometry(300, 400, 200, 150);
    }
    // Three colleagues, at grid rows 0 to 2 with mailboxes 4002 to 4004.
    void open()
    {
        owner.show({{QStringLiteral("Dupont Jean"), QStringLiteral("4002")},
                    {QStringLiteral("Martin Anne"), QStringLiteral("4003")},
                    {QStringLiteral("Petit Luc"), QStringLiteral("4004")}});
    }
    // Dereferences the window pointer unchecked, and grid goes through it too. The pointer is null
    // once the board has closed, so neither may be used after that.
    supervision::CallByNameWindow& w() { return *windows.FormCallByName(); }
    QTableWidget& grid() { return w().ListeBVToCall(); }

    supervision::SupervisionServices s = services();
    supervision::CallByNameOwner owner{s};
    QWidget pad;
    // Declared last because it takes references to owner and pad; it is thus destroyed before
    // them.
    supervision::CallByNameWindows windows{owner, pad, foundation.settings, foundation.texts};
};

TEST_F(CallByNameWindowTest, RowsAndStatesAreDrawnAboveThePad)
{
    open();
    ASSERT_NE(windows.FormCallByName(), nullptr);
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().frameGeometry().right(), pad.frameGeometry().right());
    // The board sits directly on top of the pad, but a board taller than the space above is held
    // at the screen's upper edge: a height of 450 over a top of 400 would give 0, not -50.
    EXPECT_EQ(w().y(), std::max(0, pad.frameGeometry().top() - w().height()));
    ASSERT_EQ(grid().rowCount(), 3);
    // Grid rows count from 0 and board rows from 1, so item row 1 is the second colleague. The
    // columns are name, mailbox, state picture and state text.
    EXPECT_EQ(grid().item(1, 0)->text(), QStringLiteral("Martin Anne"));
    EXPECT_EQ(grid().item(1, 1)->text(), QStringLiteral("4003"));
    EXPECT_TRUE(grid().isColumnHidden(3));
    owner.ObjCallByName()->SetStateAgentToCall(QStringLiteral("4003|p_info|Formation|"));
    EXPECT_FALSE(grid().item(1, 2)->icon().isNull());
    EXPECT_EQ(grid().item(1, 2)->toolTip(), QStringLiteral("Formation"));
    // The text column is filled even while hidden, so showing it later needs no new state.
    EXPECT_EQ(grid().item(1, 3)->text(), QStringLiteral("Formation"));
    EXPECT_TRUE(grid().item(0, 2)->icon().isNull());

    // A narrower first column is saved in characters, with a decimal point.
    grid().horizontalHeader()->resizeSection(0, int(10 * w().columnUnit()));
    // The key holds units of columnUnit, not pixels. The section was set to ten units cut to whole
    // pixels, and the conversion back has to give a plain 10 despite the lost fraction.
    EXPECT_EQ(foundation.settings.LireParam(QStringLiteral("CALLBYNAME"), QStringLiteral("col1")), QStringLiteral("10"));
}

TEST_F(CallByNameWindowTest, RightPressOpensTheMenuWithItsItems)
{
    // Set before opening, and no call is added either, so park has to be missing from the menu.
    context.park = false;
    open();
    // visualItemRect answers in viewport coordinates, which is why the press goes to the viewport
    // and not to the grid itself.
    const QRect cell = grid().visualItemRect(grid().item(1, 0));
    QTest::mousePress(grid().viewport(), Qt::RightButton, {}, cell.center());
    // The press alone opens the menu, with no release, and control returns while it is still
    // showing.
    EXPECT_TRUE(w().MnuActionPoste().isVisible());
    EXPECT_FALSE(w().action(QStringLiteral("MnuParcage"))->isVisible());
    EXPECT_TRUE(w().action(QStringLiteral("MnuChat"))->isVisible());
    EXPECT_EQ(test::framesOf(sink.frames), QStringList{QStringLiteral("9991:request_ringforpick|4003|callbyname|")});
    w().MnuActionPoste().hide();
    // Triggered after the menu is hidden: the colleague chosen by the press, 4003, must still be
    // remembered.
    w().action(QStringLiteral("MnuChat"))->trigger();
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("OuvrirChatVyl 4003 1")});
}

TEST_F(CallByNameWindowTest, EnterCallsEscapeClearsThePad)
{
    open();
    QSignalSpy clears(&owner, &supervision::CallByNameOwner::dialPadClearRequested);
    // Escape asks the owner to clear the pad and leaves the board open, as the rest of the test
    // needs it.
    QTest::keyClick(&grid(), Qt::Key_Escape);
    EXPECT_EQ(clears.size(), 1);
    windows.focusBoard();
    // Row 2 is the third colleague, so Return must call 4004 whichever column is current.
    grid().setCurrentCell(2, 1);
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(test::framesOf(sender.sent()), QStringList{QStringLiteral("9998:27|4004")});
    // The call has closed the board; from here on w() and grid() have nothing to refer to.
    EXPECT_EQ(owner.ObjCallByName(), nullptr);
}

TEST_F(CallByNameWindowTest, ClosePictureClosesToolsOpenTheSettingsBeside)
{
    open();
    QTest::mouseClick(&w().Cde_Outils(), Qt::LeftButton);
    supervision::ConfigCallByNameWindow* config = windows.FormConfigCallByName();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->y(), w().y());
    // The settings window stands to the left of the board with its right side against it and the
    // tops level.
    EXPECT_EQ(config->x(), w().x() - config->width());
    // A checked box means the state column is hidden, which is the default. The click below
    // unchecks it, and the column appears before Ok is pressed.
    EXPECT_TRUE(config->CheckColEtat().isChecked());
    config->CheckColEtat().click();
    EXPECT_FALSE(grid().isColumnHidden(3));
    // Compared with the size before the click rather than a fixed number, so the check does not
    // depend on the default font.
    const int before = grid().font().pointSize();
    QTest::mouseClick(&config->cmd_zoom_plus(), Qt::LeftButton);
    EXPECT_EQ(grid().font().pointSize(), before + 1);
    QTest::mouseClick(&config->Cde_Ok(), Qt::LeftButton);
    EXPECT_EQ(foundation.settings.LireParam(QStringLiteral("CALLBYNAME"), QStringLiteral("HideColState")),
              QStringLiteral("0"));
    // Waits with events running, because the window need not be gone as soon as the click returns.
    // The close picture below is handled the same way.
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.FormConfigCallByName() == nullptr; }, 2000));

    QTest::mouseClick(&w().Img_Close(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.ObjCallByName() == nullptr; }, 2000));
    EXPECT_EQ(windows.FormCallByName(), nullptr);
}

class CallByNameScreen : public CallByNameWindowTest {
protected:
    // Skipping in SetUp keeps the test bodies from running on a platform without a real screen.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        // A fatal failure inside a helper merely leaves that helper; the macro makes it end SetUp
        // too. The texts are loaded before a window opens, as the captions are later compared with
        // them by number.
        ASSERT_NO_FATAL_FAILURE(test::loadShippedTexts(foundation.folder(), foundation.texts));
    }
};

TEST_F(CallByNameScreen, TheBoardAndItsSettingsAreDrawn)
{
    open();
    supervision::CallByName& board = *owner.ObjCallByName();
    // The column must be visible because its cells are checked in the screenshot, and the width is
    // then set explicitly.
    board.setStateColumnHidden(false);
    board.resizeTo(6000, 1800);
    board.SetStateAgentToCall(QStringLiteral("4002|dispo||"));
    board.SetStateAgentToCall(QStringLiteral("4003|p_info|Formation|"));
    board.SetStateAgentToCall(QStringLiteral("4004|logout||"));
    const foundation::Texts& texts = foundation.texts;
    {
        // 6000 x 1800 twips: the title bar with its tools and close pictures at the right, the
        // white grid of the colleagues under it, each with its state picture and text.
        const QImage shot = test::takeScreenshot(windows.FormCallByName(), QStringLiteral("colleague-board"));
        ASSERT_FALSE(shot.isNull());
        const double dpi = w().logicalDpiY();
        // A twip is 1/1440 inch, so at 96 dpi the 6000 by 1800 board has to be 400 by 120 pixels.
        // Using the window's own dpi keeps the check valid at other settings.
        EXPECT_EQ(shot.size(), test::twipsRect(0, 0, 6000, 1800, dpi).size());
        const QRect bar = test::placeIn(test::named(w(), "img_Barre"));
        EXPECT_EQ(bar.topLeft(), QPoint(0, 0));
        // More than half of the bar must have its background colour; the pictures and any title
        // take up the rest.
        EXPECT_GT(test::pixelsOf(shot, bar, qRgb(0x1b, 0x31, 0x57)), bar.width() * bar.height() / 2);
        const QRect tools = test::placeIn(&w().Cde_Outils());
        const QRect close = test::placeIn(test::named(w(), "Img_Close"));
        for (const QRect& picture : {tools, close}) {
            EXPECT_TRUE(bar.contains(picture.topLeft()) && bar.contains(picture.topRight())) << "on the title bar";
        }
        EXPECT_LT(tools.right(), close.left());
        EXPECT_GT(tools.left(), shot.width() / 2);
        for (const QRect& picture : {tools, close}) {
            // The colour is taken from the palette, so the check follows the style in use instead
            // of a fixed colour.
            EXPECT_TRUE(test::inkIn(shot, picture, w().Cde_Outils().palette().color(QPalette::ButtonText).rgb(), 96));
        }
        QTableWidget& g = grid();
        EXPECT_GT(test::placeIn(&g).top(), bar.bottom());
        const QStringList names{QStringLiteral("Dupont Jean"), QStringLiteral("Martin Anne"), QStringLiteral("Petit Luc")};
        // The second state reads Formation because the reason sent with p_info takes the place of
        // the standard pause text.
        const QStringList states{QStringLiteral("Disponible"), QStringLiteral("Formation"), QStringLiteral("Non Connecté")};
        ASSERT_EQ(g.rowCount(), 3);
        EXPECT_FALSE(g.isColumnHidden(3));
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(g.item(row, 0)->text(), names[row]);
            EXPECT_EQ(g.item(row, 1)->text(), QStringLiteral("400%1").arg(row + 2));
            EXPECT_EQ(g.item(row, 3)->text(), states[row]);
            // Column 2 is left out since it holds a picture and no text; it gets its own check
            // below.
            for (int column : {0, 1, 3}) {
                // One pixel is taken off each side so that grid lines are not counted as text or
                // background.
                const QRect cell = test::cellPlace(&g, g.model()->index(row, column)).adjusted(1, 1, -1, -1);
                EXPECT_TRUE(test::inkIn(shot, cell, g.palette().color(QPalette::Text).rgb())) << row << ", " << column;
                EXPECT_GT(test::pixelsOf(shot, cell, qRgb(255, 255, 255)), cell.width() * cell.height() / 2)
                    << row << ", " << column;
            }
            const QRect picture = test::cellPlace(&g, g.model()->index(row, 2)).adjusted(1, 1, -1, -1);
            // An empty cell would be nearly one flat colour; more than three colours mean that a
            // picture was really drawn.
            EXPECT_GT(test::coloursIn(shot, picture).size(), 3) << "the state picture of row " << row;
        }
        // The three state pictures differ.
        const auto pictureOf = [&](int row) {
            return shot.copy(test::cellPlace(&g, g.model()->index(row, 2)));
        };
        EXPECT_NE(pictureOf(0), pictureOf(1));
        EXPECT_NE(pictureOf(1), pictureOf(2));
    }
    QTest::mouseClick(&w().Cde_Outils(), Qt::LeftButton);
    {
        // The title, the size caption with its two zoom buttons, the check box and the buttons.
        QWidget* settings = windows.FormConfigCallByName();
        const QImage shot = test::takeScreenshot(settings, QStringLiteral("colleague-board-settings"), {40, 300});
        ASSERT_FALSE(shot.isNull());
        // Pairs each widget's name with the number of its text, so a caption is compared with the
        // loaded texts and not with wording repeated here.
        test::expectCaptions(shot, *settings, texts,
                             {{"lab_form", 1400}, {"Lab_Taille", 712}, {"CheckColEtat", 7804}, {"Cde_Ok", 10},
                              {"Cde_Annuler", 13}});
        const QRect size = test::placeIn(test::named(*settings, "Lab_Taille"));
        const QRect minus = test::placeIn(test::named(*settings, "Cde_zoom_moins"));
        const QRect plus = test::placeIn(test::named(*settings, "cmd_zoom_plus"));
        EXPECT_GT(minus.left(), size.right());
        EXPECT_GT(plus.left(), minus.right());
        // Caption and button may differ in height, so their centres are compared, with three
        // pixels of tolerance.
        EXPECT_LE(std::abs(minus.center().y() - size.center().y()), 3);
        // The zoom buttons have no numbered text in the list above, so the check is simply that
        // something is written on them.
        EXPECT_TRUE(test::showsText(shot, test::named(*settings, "Cde_zoom_moins")));
        EXPECT_TRUE(test::showsText(shot, test::named(*settings, "cmd_zoom_plus")));
        EXPECT_GT(test::placeIn(test::named(*settings, "CheckColEtat")).top(), size.bottom());
        EXPECT_GT(test::placeIn(test::named(*settings, "Cde_Ok")).top(),
                  test::placeIn(test::named(*settings, "CheckColEtat")).bottom());
    }
}

// The board opens beside the dial pad without taking the focus, its state column hidden: the
// tip of a colleague's state picture is the one place the reason shows, and it shows under the
// resting pointer with no click on the board first.
TEST_F(CallByNameScreen, AColleaguesReasonShowsAsATipOnTheBoardThatHasNoFocus)
{
    test::XPointer pointer;
    ASSERT_TRUE(pointer.available()) << "the X server has no XTEST";
    open();
    supervision::CallByName& board = *owner.ObjCallByName();
    // Accents, the degree sign and a dash outside Latin-1 check that the reason reaches the tip
    // unchanged. The third colleague has no reason and is not hovered.
    board.SetStateAgentToCall(QStringLiteral("4002|p_info|Réunion d'équipe à 15h|"));
    board.SetStateAgentToCall(QStringLiteral("4003|p_info|Dossier n°5 – Müller|"));
    board.SetStateAgentToCall(QStringLiteral("4004|dispo||"));
    ASSERT_TRUE(grid().isColumnHidden(3));
    test::DrawnWindows shown({&w()});
    // The pointer is moved to screen positions, so the window must be drawn and in place before
    // they are computed.
    ASSERT_TRUE(shown.waitDrawn()) << qPrintable(shown.state());

    const QString reasons[] = {QStringLiteral("Réunion d'équipe à 15h"), QStringLiteral("Dossier n°5 – Müller")};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const QRect picture = grid().visualItemRect(grid().item(row, 2));
        // The real pointer needs screen coordinates, hence the mapping from the viewport. The
        // expected reason is passed along so that a tip left from the previous row is not taken
        // for this one.
        QLabel* tip = test::hoverTip(pointer, grid().viewport()->mapToGlobal(picture.center()), reasons[row]);
        ASSERT_NE(tip, nullptr) << "no tip over the state picture of row " << row;
        // The first row checks directly that hovering has not activated the board; the second
        // hands the board and the tip to the drawing check.
        if (row == 1)
            test::expectTipDrawnOverInactive(w(), *tip, QStringLiteral("colleague-board-tooltip"));
        else
            EXPECT_FALSE(w().isActiveWindow());
    }
}

} // namespace
