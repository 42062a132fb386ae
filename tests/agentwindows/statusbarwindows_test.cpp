/*
 * Checks the agent's status bar and pause picker windows by driving the logic objects of the
 * shared fixture and reading back widgets, stored settings and the frames sent to the server. A
 * test usually builds its window on bar or picker, feeds it through serverState or reasons, then
 * clicks and compares frames(). Logic positions and saved sizes are in twips and widget sizes in
 * pixels, 15 twips to a pixel at 96 dpi. The first tests call slots or post synthetic events. The
 * later fixtures need a real X server, since they compare screenshots and, for the picker, click
 * with the server's own pointer.
 */
#include "agent/agentmenu.h"
#include "agent/windows/connectwindow.h"
#include "agent/windows/formlistepause.h"
#include "agent/windows/formlogvyl.h"
#include "agent/windows/statusbarpictures.h"
#include "agent/windows/traycallbackwindow.h"
#include "tests/support/screenshot.h"
#include "tests/support/seenpointer.h"
#include "tests/support/statusbarfixture.h"
#include "tests/support/storedsections.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;
using agent::FormListePause;
using agent::FormLogVYL;

namespace {
using test::kVyl;

class StatusBarWindowsTest : public ::testing::Test, protected test::StatusBarFixture {
protected:
    // Reads the cells from top to bottom as the grid stands now, so the result also gives the sort
    // order. Each cell must hold an item, since item() is dereferenced unchecked.
    QStringList column(const QTableWidget* grid, int c) const
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << grid->item(r, c)->text();
        return out;
    }
    // The picker's size, sort and second column's width as a previous session saved them.
    void savePickerLayout()
    {
        // In twips: 4500 x 2400 gives the 300 x 160 pixels the tests expect, and 2250 below gives
        // a second column of 150.
        f.settings.EcrireParam(kVyl, QStringLiteral("ListePause_L"), QStringLiteral("4500"));
        f.settings.EcrireParam(kVyl, QStringLiteral("ListePause_H"), QStringLiteral("2400"));
        // Saved columns count from 1, so 3 is grid column 2, the code; col2 below is likewise grid
        // column 1, the label.
        f.settings.EcrireParam(kVyl, QStringLiteral("ListePause_ordre_col"), QStringLiteral("3"));
        f.settings.EcrireParam(kVyl, QStringLiteral("ListePause_ordre"), QStringLiteral("desc"));
        f.settings.EcrireParam(kVyl, QStringLiteral("ListePause_col2_L"), QStringLiteral("2250"));
    }
    void sendThreeReasons()
    {
        // Number, code, label. The codes 9, 10 and 2 tell a numeric sort from a text one:
        // descending, text would give 9, 2, 10.
        reasons.AddReason(1, 9, QStringLiteral("Pause repas"));
        reasons.AddReason(2, 10, QStringLiteral("Formation"));
        reasons.AddReason(3, 2, QStringLiteral("Réunion"));
        reasons.EndOfList();
    }
};

TEST_F(StatusBarWindowsTest, BarIsABorderlessTopmostToolWindowThatFollowsTheState)
{
    FormLogVYL window(bar, f.folder().path());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
    // The design layout at 96 dpi: 2610 x 630 twips.
    EXPECT_EQ(window.size(), QSize(174, 42));
    bar.setVisible(true);
    EXPECT_TRUE(window.isVisible());

    // State 7 belongs to icon 0: its frame and Tag mark it as the current one while icon 3 stays
    // without a frame.
    serverState(7);
    EXPECT_EQ(window.ImgEtat(0)->frameShape(), QFrame::Box);
    EXPECT_EQ(window.ImgEtat(3)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(window.ImgEtat(0)->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_TRUE(window.ImgEtat(0)->toolTip().contains(QStringLiteral("T1405")));
    // The clock is moved by hand and the timer's slot called directly, so 65000 ms become 01:05
    // without waiting.
    clock.advance(65000);
    bar.counters().TimerSec_Timer();
    EXPECT_EQ(window.Cpt_Img(0)->text(), QStringLiteral("01:05"));
    EXPECT_FALSE(window.Cpt_TpsWrapUp()->isVisible());
}

TEST_F(StatusBarWindowsTest, ClicksOnIconsAndCountersSendTheirRequests)
{
    FormLogVYL window(bar, f.folder().path());
    bar.setVisible(true);
    serverState(6);
    // The frame is a four-digit code, then the length of the data in six digits. This request
    // carries no data, hence 0104 and 000000.
    QTest::mouseClick(window.ImgEtat(0), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(frames(), QStringList({"0104000000"}));
    // Emptied so that the next comparison sees the frame of the second click alone.
    journal.lines.clear();
    // The counter under the meeting icon acts as the icon.
    QTest::mouseClick(window.Cpt_Img(1), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(frames(), QStringList({"0105000000"}));
    QSignalSpy menu(&window, &FormLogVYL::menuRequested);
    // Inside the bar, which is 42 pixels high, but close to its lower left corner, so that the
    // window itself gets the click.
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(1, 40));
    EXPECT_EQ(menu.count(), 1);
}

TEST_F(StatusBarWindowsTest, DragOnAnIconDocksAndSavesThePosition)
{
    FormLogVYL window(bar, f.folder().path());
    bar.setVisible(true);
    // 1920 x 1080 pixels in twips. It is fixed here so that docking does not depend on the screen
    // the test runs on.
    bar.layout().setScreenSize(28800, 16200);
    bar.layout().moveTo(6000, 6000);
    // Dropped near the left edge: a column at left 0.
    QTest::mousePress(window.ImgEtat(2), Qt::LeftButton, {}, QPoint(30, 10));
    // From x 30 to x -330 is 360 pixels to the left, or 5400 twips: the bar would land at 6000 -
    // 5400 = 600, near enough to the edge to dock at 0. The height does not change, so Top stays
    // 6000.
    QTest::mouseRelease(window.ImgEtat(2), Qt::LeftButton, {}, QPoint(-330, 10));
    EXPECT_EQ(bar.layout().disposition(), agent::Disposition::TableColumn);
    EXPECT_EQ(bar.layout().left(), 0);
    // The column measures 730 x 2700 twips: 48.67 pixels rounded to 49, and 180.
    EXPECT_EQ(window.size(), QSize(49, 180));
    const QString log = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Log");
    EXPECT_EQ(f.settings.LireParam(log, QStringLiteral("Left")), QStringLiteral("0"));
    EXPECT_EQ(f.settings.LireParam(log, QStringLiteral("Top")), QStringLiteral("6000"));
    // The drag ended away from the icon: no click.
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(StatusBarWindowsTest, LayoutsAndDocking)
{
    agent::StatusBarLayout& l = bar.layout();
    l.setScreenSize(28800, 16200);
    // Near a side edge the bar becomes a column and keeps its height on the screen; near a corner
    // it becomes a row, so top and bottom win over the sides. At the right and bottom the bar's
    // own size is taken off: the row is 2700 x 730, so it ends at 26100, 15470. Away from the
    // edges it stays where it was dropped.
    const struct {
        QPoint drop;
        agent::Disposition disposition;
        QPoint where;
    } cases[] = {
        {{500, 8000}, agent::Disposition::TableColumn, {0, 8000}},
        {{300, 200}, agent::Disposition::Line, {0, 0}},
        {{28000, 5000}, agent::Disposition::TableColumn, {28800 - 730, 5000}},
        {{28000, 15000}, agent::Disposition::Line, {28800 - 2700, 16200 - 730}},
        {{10000, 8000}, agent::Disposition::Design, {10000, 8000}},
    };
    for (const auto& c : cases) {
        // Loaded anew for each case, so that a case does not start from the layout the one before
        // docked into.
        l.Load();
        // Pressed at (0, 0), the drop point is the place asked for the bar's top left corner, as
        // the last case shows by landing exactly on it.
        l.pressIcon(QPoint(0, 0));
        l.releaseIcon(0, c.drop);
        EXPECT_EQ(l.disposition(), c.disposition) << c.drop.x() << "," << c.drop.y();
        EXPECT_EQ(QPoint(l.left(), l.top()), c.where) << c.drop.x() << "," << c.drop.y();
    }
    // A drag on the background moves without docking, even off the screen.
    l.Load();
    l.pressBackground(QPoint(0, 0));
    l.releaseBackground(QPoint(-900, 40000));
    EXPECT_EQ(QPoint(l.left(), l.top()), QPoint(-900, 40000));
    EXPECT_EQ(l.disposition(), agent::Disposition::Design);
    // In the column the counters stand one below the other: from 470 to 1085 is a step of 615
    // twips, or 41 pixels.
    l.WindowsVertical();
    EXPECT_EQ(l.counter(0), QPoint(30, 470));
    EXPECT_EQ(l.counter(1), QPoint(30, 1085));
    EXPECT_EQ(l.countdown(), QPoint(50, 1390));
}

TEST_F(StatusBarWindowsTest, PickerSortsAndSizesAsLastSaved)
{
    // Stored before the window and the list exist, because the size, the width and the order
    // expected below all come from it.
    savePickerLayout();
    FormListePause window(picker, bar.commands());
    sendThreeReasons();
    // Asked for before any showing, and the grid is already usable: the accessor does not depend
    // on Show.
    QTableWidget* grid = window.ListePause();
    EXPECT_EQ(window.size(), QSize(300, 160));
    // The grid leaves 7 pixels free at the top and at the right of the 300 x 160 window, and
    // reaches its bottom: 7 + 153 = 160.
    EXPECT_EQ(grid->geometry(), QRect(0, 7, 293, 153));
    EXPECT_EQ(grid->columnWidth(1), 150);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral(" Traitements Administratifs"));
    // Codes sort as numbers: 10, 9, 2.
    EXPECT_EQ(column(grid, 2), QStringList({"10", "9", "2"}));

    // The first header click on column 2 flips to ascending.
    grid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(grid, 1), QStringList({"Formation", "Pause repas", "Réunion"}));
    grid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(grid, 1), QStringList({"Réunion", "Pause repas", "Formation"}));

    // The picked row's own cells go to the server.
    serverState(1);
    picker.Show(QPoint(0, 0));
    EXPECT_TRUE(window.isVisible());
    // After the second flip row 2 is Formation, sent second with code 10. The frame is thus 0105,
    // the length 000003 and the data "10|". A row looked up in the order of arrival would send
    // Réunion's code 2 instead.
    grid->cellClicked(2, 0);
    EXPECT_EQ(frames(), QStringList({"010500000310|"}));
    EXPECT_EQ(frm.MotifPauseEnCours(), QStringLiteral("Formation"));
    EXPECT_FALSE(window.isVisible());
}

// A picker nobody opened holds no widgets, though its size follows the logic; opened, it shows
// the reasons the server sent meanwhile, in the saved order and widths.
TEST_F(StatusBarWindowsTest, ThePickerIsBuiltWhenFirstShown)
{
    // The same layout as in the test above, but here the reasons arrive while there is no grid to
    // put them in.
    savePickerLayout();
    FormListePause window(picker, bar.commands());
    sendThreeReasons();
    // findChildren goes through the whole tree, so a single label or grid built too early fails
    // here.
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(window.size(), QSize(300, 160));

    serverState(1);
    picker.Show(QPoint(0, 0));
    ASSERT_TRUE(window.isVisible());
    // Found by its object name and not through ListePause(), which hands out a grid even before a
    // showing and would hide one that Show failed to build.
    const auto* grid = window.findChild<QTableWidget*>(QStringLiteral("ListePause"));
    ASSERT_NE(grid, nullptr);
    // Shown, it keeps the size and the grid the logic gave: nobody resized it.
    EXPECT_EQ(grid->geometry(), QRect(0, 7, 293, 153));
    EXPECT_EQ(grid->columnWidth(1), 150);
    EXPECT_EQ(column(grid, 2), QStringList({"10", "9", "2"}));
    // Rows move whole: codes 10, 9, 2 bring their labels along, which here happens to be
    // alphabetical order as well.
    EXPECT_EQ(column(grid, 1), QStringList({"Formation", "Pause repas", "Réunion"}));
    EXPECT_EQ(window.size(), QSize(300, 160));
}

TEST_F(StatusBarWindowsTest, MenuCommandsAndTheBarsRightClickReachTheCallback)
{
    agent::ConnectWindow connectWindow(frm, false);
    FormLogVYL window(bar, f.folder().path());
    // Nothing reads wiring again, but it must stay in scope for the whole test. Declared last, it
    // is also destroyed first, before the windows it was given.
    agent::TrayCallbackWindow wiring(connectWindow, tray, window);
    serverState(7);
    // Triggering the action takes the same path as choosing the entry in the menu; the request
    // carries no data, so its length is zero.
    connectWindow.action(agent::menu::kMnuDisponible)->trigger();
    EXPECT_EQ(frames(), QStringList({"0106000000"}));
    connectWindow.action(agent::menu::kMnuEnglish)->trigger();
    EXPECT_EQ(f.texts.language(), 2);

    // Without a tray, the bar's right click opens the agent menu.
    bool shown = false;
    // Armed before the signal because the test runs no event loop of its own: the timer can only
    // fire in the loop that runs while the menu is open. Closing the menu there lets that loop end
    // and the call below return.
    QTimer::singleShot(0, connectWindow.menu(), [&] {
        shown = connectWindow.menu()->isVisible();
        connectWindow.menu()->close();
    });
    // Emitted directly in place of a right click. By the time it returns, the menu has been shown
    // and closed, so shown can be read at once.
    window.menuRequested();
    EXPECT_TRUE(shown);
}

TEST_F(StatusBarWindowsTest, MissingPicturesAreDrawnAndFilesAreUsedWhenPresent)
{
    // The first argument is the icon's index: 1 gives the reunion pictures and 2 the wrapup ones.
    EXPECT_EQ(agent::stateImageName(2, agent::StateImage::WrapUp2), QStringLiteral("wrapup2.jpg"));
    EXPECT_EQ(agent::stateImageName(1, agent::StateImage::Off), QStringLiteral("reunion0.jpg"));
    // The temporary folder holds no jpg directory yet, so both pictures have to be drawn, and they
    // must differ for the agent to tell lit from off.
    const QImage drawnOff = agent::stateImage(f.folder().path(), 0, agent::StateImage::Off, 38).toImage();
    const QImage drawnLit = agent::stateImage(f.folder().path(), 0, agent::StateImage::Lit, 38).toImage();
    EXPECT_FALSE(drawnOff.isNull());
    EXPECT_NE(drawnOff, drawnLit);
    QImage red(38, 38, QImage::Format_RGB32);
    red.fill(Qt::red);
    // QImage::save does not create directories, so the folder has to exist first.
    QDir().mkpath(f.folder().filePath(QStringLiteral("jpg")));
    ASSERT_TRUE(red.save(f.folder().filePath(QStringLiteral("jpg/pause1.jpg")), "JPEG"));
    // The same arguments as for drawnLit: only the new file makes the difference, so a picture
    // remembered from the first call would fail here.
    const QImage read = agent::stateImage(f.folder().path(), 0, agent::StateImage::Lit, 38).toImage();
    // JPEG does not keep colours exactly, hence limits around pure red in place of 255 and 0.
    EXPECT_GT(qRed(read.pixel(19, 19)), 200);
    EXPECT_LT(qGreen(read.pixel(19, 19)), 60);
}

class StatusBarScreen : public StatusBarWindowsTest {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running at all, so no window is opened on
        // another platform.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    }
};

// In the design layout, the row and the column: each icon's counter, one of them past the hour,
// and the wrap-up countdown are drawn whole inside the bar.
TEST_F(StatusBarScreen, CountersAreDrawnWholeInEveryLayout)
{
    FormLogVYL window(bar, f.folder().path());
    // The state is set before the clock moves, so the seconds are counted for that state, and the
    // tick at the end brings the counters up to date.
    const auto lit = [&](qint32 state, qint64 seconds) {
        serverState(state);
        clock.advance(seconds * 1000);
        bar.counters().TimerSec_Timer();
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds: the one counter in the longer form,
    // 01:02:05.
    lit(7, 3725);
    lit(8, 65);
    lit(6, 30);
    // Enters state 4 with no time passing, so that the countdown is set within it. The 5 seconds
    // that follow then bring 120 down to 115 and the state's own counter to 00:05.
    lit(4, 0);
    bar.setCpt_TpsWrapUp(QStringLiteral("120"));
    lit(4, 5);
    // In the order of the icons, not of the calls above: states 7, 8, 4 and 6 belong to icons 0,
    // 1, 2 and 3.
    const QStringList counters{QStringLiteral("01:02:05"), QStringLiteral("01:05"), QStringLiteral("00:05"),
                               QStringLiteral("00:30")};
    bar.setVisible(true);
    const struct {
        const char* name;
        // Null leaves the layout as it is. The design layout must therefore come first, since
        // nothing in the loop goes back to it.
        void (agent::StatusBarLayout::*apply)();
    } layouts[] = {{"status-bar", nullptr},
                   {"status-bar-row", &agent::StatusBarLayout::WindowsHorizontal},
                   {"status-bar-column", &agent::StatusBarLayout::WindowsVertical}};
    bar.layout().setScreenSize(28800, 16200);
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        if (l.apply)
            (bar.layout().*l.apply)();
        const QImage shot = test::takeScreenshot(&window, QString::fromLatin1(l.name), {-1, 0});
        ASSERT_FALSE(shot.isNull());
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(window.rect().contains(window.Cpt_Img(i)->geometry())) << "counter " << i;
            EXPECT_TRUE(test::showsText(shot, window.Cpt_Img(i), counters[i]));
        }
        EXPECT_TRUE(test::showsText(shot, window.Cpt_TpsWrapUp(), QStringLiteral("115")));
    }
}

// The parameter is the number of reasons sent. It must not exceed the ten entries of the test's
// table, which is read by index without a check.
class PauseScreens : public StatusBarWindowsTest, public ::testing::WithParamInterface<int> {};

// On a real X server, at the height the picker gives 3 or 10 reasons: the header and every
// reason's number, label and code are drawn whole, and a click of the mouse on the last
// reason picks it.
TEST_P(PauseScreens, EveryReasonIsDrawnWholeAndTheLastCanBeClicked)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    const struct {
        qint32 code;
        const char* label;
    } reasonList[] = {{9, "Pause repas"},         {10, "Formation"},       {2, "Réunion"},
                      {4, "Pause café"},          {11, "Rappel client"},   {15, "Courrier"},
                      {21, "Dossier en cours"},   {30, "Entretien annuel"}, {42, "Aide à un collègue"},
                      {105, "Saisie des fiches"}};
    FormListePause window(picker, bar.commands());
    const int count = GetParam();
    for (int i = 0; i < count; ++i)
        reasons.AddReason(i + 1, reasonList[i].code, QString::fromUtf8(reasonList[i].label));
    reasons.EndOfList();
    serverState(1);
    picker.Show(QPoint(6000, 4500));
    ASSERT_TRUE(window.isVisible());
    // 300 twips a reason plus 150: three give 1050. Ten would give 3150 and are held at 3000.
    EXPECT_EQ(window.height(), test::px(count < 10 ? count * 300 + 150 : 3000));
    test::DrawnWindows drawn({&window});
    ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
    const QImage shot = drawn.picture(&window);
    test::saveScreenshot(shot, QStringLiteral("pause-picker-%1").arg(count));
    const QTableWidget* grid = window.ListePause();
    ASSERT_EQ(grid->rowCount(), count);
    for (int c = 0; c < agent::PausePicker::kColumns; ++c)
        EXPECT_TRUE(test::showsSection(shot, grid->horizontalHeader(), c));
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < agent::PausePicker::kColumns; ++c)
            EXPECT_TRUE(test::showsCell(shot, grid, grid->model()->index(r, c)));

    // The label cell of the last row, in the coordinates of the viewport, which is why the
    // viewport maps it to the screen. No sort was saved, so the last row is the last reason sent.
    const QRect last = grid->visualRect(grid->model()->index(count - 1, 1));
    test::SeenPointer pointer;
    ASSERT_TRUE(pointer.click(grid->viewport()->mapToGlobal(last.center())));
    const QString code = QString::number(reasonList[count - 1].code);
    // The length counts the closing bar: code 2 gives 0105, 000002, "2|" and code 105 gives 0105,
    // 000004, "105|".
    const QString frame = QStringLiteral("0105%1%2|").arg(code.size() + 1, 6, 10, QLatin1Char('0')).arg(code);
    // The click travels through the X server and comes back as an event, so the frame is not there
    // yet when click returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frames().isEmpty(); }, 5000));
    EXPECT_EQ(frames(), QStringList{frame});
    EXPECT_EQ(frm.MotifPauseEnCours(), QString::fromUtf8(reasonList[count - 1].label));
    EXPECT_FALSE(window.isVisible());
}
// One count below the height limit and one at it.
INSTANTIATE_TEST_SUITE_P(Reasons, PauseScreens, ::testing::Values(3, 10));

// The picker on a real X server, sized only by the agent: the mouse on its size grip, the
// reasons that come from the server between two showings.
class PausePickerScreens : public StatusBarWindowsTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        // A failed assertion here also keeps the test body from running, so the tests can use the
        // pointer without asking again.
        ASSERT_TRUE(pointer.available()) << "the X server has no XTEST";
        serverState(1);
    }
    // Codes start at 20, so the first reason has number 1 and code 20 and the two cannot be
    // mistaken for each other in a frame.
    void sendReasons(const QStringList& labels)
    {
        for (int i = 0; i < labels.size(); ++i)
            reasons.AddReason(i + 1, 20 + i, labels[i]);
        reasons.EndOfList();
    }
    static QStringList tenReasons()
    {
        return {QStringLiteral("Pause repas"),      QStringLiteral("Formation"),        QStringLiteral("Réunion"),
                QStringLiteral("Pause café"),       QStringLiteral("Rappel client"),    QStringLiteral("Courrier"),
                QStringLiteral("Dossier en cours"), QStringLiteral("Entretien annuel"), QStringLiteral("Aide à un collègue"),
                QStringLiteral("Saisie des fiches")};
    }
    // A key that was never written compares equal to QString(), which is how the tests see that
    // nothing was saved.
    QString stored(const char* key) const { return f.settings.LireParam(kVyl, QLatin1String(key)); }
    // Every reason the grid shows, and the three headers, stand whole on the screen.
    void expectDrawnWhole(const QImage& shot, const QTableWidget* grid, int visibleRows)
    {
        for (int c = 0; c < agent::PausePicker::kColumns; ++c)
            EXPECT_TRUE(test::showsSection(shot, grid->horizontalHeader(), c)) << "header " << c;
        // Stops at visibleRows, because a row scrolled out of the viewport has no pixels in the
        // screenshot to compare.
        for (int r = 0; r < visibleRows; ++r)
            for (int c = 0; c < agent::PausePicker::kColumns; ++c)
                EXPECT_TRUE(test::showsCell(shot, grid, grid->model()->index(r, c))) << r << ", " << c;
    }

    // Constructed with the fixture, before SetUp has looked at the platform; SetUp asks
    // available() before a test relies on it.
    test::SeenPointer pointer;
};

// One reason, shown and picked, then ten from the server: the first showing saved no size, so
// the ten open at the height made for them, each drawn whole. A drag of the size grip is the
// agent's resize, and that one is saved.
TEST_F(PausePickerScreens, OnlyTheAgentsResizeIsSavedAndTheNextListOpensAtItsOwnHeight)
{
    FormListePause window(picker, bar.commands());
    sendReasons({QStringLiteral("Pause repas")});
    picker.Show(QPoint(6000, 4500));
    test::DrawnWindows first({&window});
    ASSERT_TRUE(first.waitDrawn()) << qPrintable(first.state());
    // One reason: 300 + 150 twips.
    EXPECT_EQ(window.height(), test::px(450));
    const QTableWidget* grid = window.ListePause();
    ASSERT_TRUE(pointer.click(grid->viewport(), grid->visualItemRect(grid->item(0, 1)).center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    EXPECT_EQ(frames(), QStringList{QStringLiteral("010500000320|")});
    EXPECT_EQ(stored("ListePause_L"), QString()) << "saved by a showing nobody resized";
    EXPECT_EQ(stored("ListePause_H"), QString());

    // The same window gets a second list. The grid pointer taken during the first showing is used
    // again below, so the grid must be refilled and not replaced.
    sendReasons(tenReasons());
    picker.Show(QPoint(6000, 4500));
    test::DrawnWindows ten({&window});
    ASSERT_TRUE(ten.waitDrawn()) << qPrintable(ten.state());
    EXPECT_EQ(window.size(), QSize(test::px(3600), test::px(3000)));
    const QImage shot = ten.picture(&window);
    test::saveScreenshot(shot, QStringLiteral("pause-picker-after-one"));
    expectDrawnWhole(shot, grid, 10);
    EXPECT_EQ(stored("ListePause_L"), QString());

    // The agent drags the grip 30 pixels right and 45 down.
    const QWidget* grip = test::named(window, "Poignee");
    ASSERT_NE(grip, nullptr);
    // Taken before the drag, like the size below, because the grip moves along with the corner it
    // resizes.
    const QPoint from = grip->mapToGlobal(grip->rect().center());
    const QSize before = window.size();
    ASSERT_TRUE(pointer.drag(from, from + QPoint(30, 45)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == before + QSize(30, 45); }, 5000))
        << window.width() << " x " << window.height();
    // Saved in twips, 15 to a pixel: 240 + 30 pixels wide gives 4050, and 200 + 45 high gives
    // 3675.
    EXPECT_EQ(stored("ListePause_L"), QString::number(window.width() * 15));
    EXPECT_EQ(stored("ListePause_H"), QString::number(window.height() * 15));
}

// Twelve reasons in the designed window: the scroll bar comes beside the columns, and the
// headers and the labels still stand whole.
TEST_F(PausePickerScreens, MoreReasonsThanRowsScrollBesideWholeLabels)
{
    FormListePause window(picker, bar.commands());
    // The two long labels go last, so they stay below the visible rows until the grid is scrolled.
    sendReasons(tenReasons() << QStringLiteral("Traitements Administratifs") << QStringLiteral("Réunion d'équipe"));
    picker.Show(QPoint(6000, 4500));
    test::DrawnWindows drawn({&window});
    ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
    EXPECT_EQ(window.size(), QSize(test::px(3600), test::px(3000)));
    QTableWidget* grid = window.ListePause();
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
    const QImage top = drawn.picture(&window);
    test::saveScreenshot(top, QStringLiteral("pause-picker-12"));
    // Counts the rows from the top that lie entirely inside the viewport. A row cut by the lower
    // edge ends the count, as does the end of the list.
    int whole = 0;
    while (whole < grid->rowCount() && grid->viewport()->rect().contains(grid->visualItemRect(grid->item(whole, 1))))
        ++whole;
    EXPECT_EQ(whole, 10) << "the rows hold ten reasons";
    expectDrawnWhole(top, grid, whole);

    // Scrolled to the end, the two longest labels.
    grid->scrollToBottom();
    // Scrolling repaints the grid, so the window has to be waited for again before the second
    // picture.
    ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
    const QImage bottom = drawn.picture(&window);
    test::saveScreenshot(bottom, QStringLiteral("pause-picker-12-end"));
    for (int r = 10; r < 12; ++r)
        EXPECT_TRUE(test::showsCell(bottom, grid, grid->model()->index(r, 1))) << qPrintable(grid->item(r, 1)->text());
    EXPECT_TRUE(test::showsSection(bottom, grid->horizontalHeader(), 1));
}

} // namespace
