// The board's configuration windows: the menu's lists beside the board, sorted by a header
// click; the comment editor opened on a cell, applied and cancelled; a foreign drop ignored;
// the legend; and, under Xvfb, the board in configuration mode with its windows.
#include "supervisionfixture.h"

#include "calls/callsubscribers.h"
#include "supervision/cellconfiguration.h"
#include "supervision/supervisionowner.h"
#include "supervision/supervisionsettings.h"
#include "supervision/windows/boardcolourdialog.h"
#include "supervision/windows/boardconfigurationwindows.h"
#include "supervision/windows/commentwindows.h"
#include "supervision/windows/draglistwindow.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylwindow.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/screenshot.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Keys are row_column counted from 1, so 2_1 is the Qt item (1, 0). A bare number is an agent, ~5
// is queue 5 and the byte \xa4 marks a comment. Colour numbers hold red in the low byte: 255 is
// pure red, 16777215 white. A hex escape takes every hex digit that follows it, so a comment
// starting with 0-9 or a-f would need the literal split after \xa4.
const QByteArray kConfiguredBoard = "1_1=2042\r\n2_1=~5\r\n2_2=\xa4Pause\r\nBackColor2_2=255\r\nForeColor2_2=16777215\r\n";

// Feeds the subscriber list from memory. The entries are out of name order and the last has its
// flag set, which lets the tests see that the grid sorts by name and leaves that entry out: of
// these three, only Durand and Martin get a row.
class BoardSubscribers final : public calls::SubscriberTable {
public:
    qsizetype NbAbonnes() const override { return list.size(); }
    calls::CallSubscriber subscriberAt(qsizetype index) const override { return list.at(index); }
    QList<calls::CallSubscriber> list{{QStringLiteral("Martin"), QStringLiteral("Anne"), QStringLiteral("2042"), false},
                                   {QStringLiteral("Durand"), QStringLiteral("Paul"), QStringLiteral("2043"), false},
                                   {QStringLiteral("Virtuel"), QStringLiteral("Un"), QStringLiteral("2099"), true}};
};

// Members are built in declaration order and destroyed in reverse. The constructor body therefore
// finds the server and all the objects in place when it opens the board, and configuration is
// destroyed before the owner and the windows it was given. Keep that order when adding a member.
class ConfigurationWindowsTest : public ::testing::Test {
protected:
    ConfigurationWindowsTest()
    {
        // The fake server's port is known only at run time, so the settings are written again with
        // it. This has to come before the board is opened on the next line.
        f.writeSettings(kConfiguredBoard, "PortSupBcp=" + QByteArray::number(server.port()) + "\r\n");
        owner.openFromAgentMenu();
        // The lists open to the left of the board with their right edge on its left edge, so the
        // board needs free screen there: a list 250 pixels wide would start at x = 150.
        windows.SupVyl()->move(400, 100);
    }
    test::FakeCtiServer server;
    test::SupervisionFixture f{kConfiguredBoard};
    BoardSubscribers callSubscribers;
    supervision::SupervisionOwner owner{f.services()};
    supervision::BoardBoxes boxes{f.foundation.logs};
    supervision::SupervisionWindows windows{owner, f.foundation.texts, f.actions, boxes};
    supervision::BoardConfigurationWindows configuration{
        owner, windows, {f.tabAcd, callSubscribers, f.colours, boxes, f.foundation.texts, f.durations}};
};

// Opens both lists through the menu's item names, then checks place, sorting, a header click, a
// press without a drag and the lists' end with the board.
TEST_F(ConfigurationWindowsTest, TheMenuShowsTheListsBesideTheBoard)
{
    // The item name decides which window opens, and the two numbers are the cell's row and column.
    // Cell 3_3 has no entry in the settings, so the lists are opened from an empty cell.
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_Agent"), 3, 3);
    supervision::DragListWindow* subscribers = configuration.FormListeAbonnes();
    ASSERT_NE(subscribers, nullptr);
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_ACD"), 3, 3);
    supervision::DragListWindow* queues = configuration.FormListeACDForSup();
    ASSERT_NE(queues, nullptr);
    EXPECT_TRUE(subscribers->isVisible());
    EXPECT_EQ(subscribers->y(), windows.SupVyl()->y());
    // x() counts from the outer frame, so the width has to be the frame's as well; width() alone
    // would leave out the window borders and miss the board's edge.
    EXPECT_EQ(subscribers->x() + subscribers->frameGeometry().width(), windows.SupVyl()->x());
    QTableWidget& subscriberGrid = subscribers->grid();
    ASSERT_EQ(subscriberGrid.rowCount(), 2);
    // Martin comes first in the table but Durand first in the grid, so this row also proves the
    // initial sort by name.
    EXPECT_EQ(subscriberGrid.item(0, 1)->text(), QStringLiteral("Durand Paul"));
    QTableWidget& acd = queues->grid();
    ASSERT_EQ(acd.rowCount(), 2);
    EXPECT_EQ(acd.item(0, 0)->text(), QStringLiteral("Support"));
    // The header is a scroll area and takes its mouse events on its viewport. The point lies 5
    // pixels inside section 0, and the click turns the order round: Support, Ventes becomes
    // Ventes, Support.
    QTest::mouseClick(acd.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(acd.horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(acd.item(0, 0)->text(), QStringLiteral("Ventes"));

    // A press stores its cell; a short one starts no drag.
    QTest::mousePress(acd.viewport(), Qt::LeftButton, {}, acd.visualItemRect(acd.item(1, 0)).center());
    QTest::mouseRelease(acd.viewport(), Qt::LeftButton, {}, acd.visualItemRect(acd.item(1, 0)).center());
    // The stored row counts from 1: the press was on Qt row 1, which gives 2.
    EXPECT_EQ(configuration.dragState().LigneACD, 2);
    EXPECT_FALSE(configuration.dragState().DragACDEnCours);

    // The lists go with the board.
    owner.unload();
    // Unloading the board makes both accessors return null, so the pointers and grid references
    // taken above are not used from here on.
    EXPECT_EQ(configuration.FormListeAbonnes(), nullptr);
    EXPECT_EQ(configuration.FormListeACDForSup(), nullptr);
}

// Follows one editor through a colour choice, Apply and Cancel on an agent's cell, then opens a
// second one on a comment and leaves it with Ok.
TEST_F(ConfigurationWindowsTest, TheCommentEditorAppliesCancelsAndCloses)
{
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_Texte"), 1, 1);
    supervision::SupVylColorWindow* editor = configuration.SupVylColor();
    ASSERT_NE(editor, nullptr);
    // The editor shows what the settings store for the cell, the bare number, while the board
    // draws the same cell as 2042 Martin Anne.
    EXPECT_EQ(editor->Text_libre().text(), QStringLiteral("2042"));
    EXPECT_EQ(editor->pos(), windows.SupVyl()->pos());
    f.colours.answer = 255;
    QTest::mouseClick(&editor->x_back(), Qt::LeftButton);
    EXPECT_EQ(editor->backColour(), 255u);
    editor->Text_libre().setText(QStringLiteral("Lunch"));
    QTest::mouseClick(&editor->Cde_Appliquer(), Qt::LeftButton);
    // Apply stores the text behind the comment mark, which turns the agent's cell into a comment.
    // The board, checked below, shows the text without the mark.
    EXPECT_EQ(f.setting(QStringLiteral("1_1")), supervision::CarTexte + QStringLiteral("Lunch"));
    EXPECT_EQ(f.setting(QStringLiteral("BackColor1_1")), QStringLiteral("255"));
    EXPECT_EQ(windows.SupVyl()->GridSup().item(0, 0)->text(), QStringLiteral("Lunch"));
    // Cancel puts back the text the cell had when the editor opened; the settings keep Apply's.
    QTest::mouseClick(&editor->Cde_Annuler(), Qt::LeftButton);
    EXPECT_EQ(owner.ObjSupVYL()->board.grid().at(1, 1).text, QStringLiteral("2042 Martin Anne"));
    // The editor does not have to be gone when the click returns, so events run for up to two
    // seconds until the accessor gives null. The next editor is opened only after that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return configuration.SupVylColor() == nullptr; }, 2000));
    EXPECT_EQ(f.setting(QStringLiteral("1_1")), supervision::CarTexte + QStringLiteral("Lunch"));

    // The editor on a comment cell.
    configuration.showCellColour(2, 2);
    ASSERT_NE(configuration.SupVylColor(), nullptr);
    // The mark in front of the stored comment is stripped for editing: \xa4Pause is offered as
    // Pause.
    EXPECT_EQ(configuration.SupVylColor()->Text_libre().text(), QStringLiteral("Pause"));
    QTest::mouseClick(&configuration.SupVylColor()->Cde_Ok(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return configuration.SupVylColor() == nullptr; }, 2000));
}

// The data carries the list's own type and a plausible row, so the type alone must not be enough
// for the board to take a drop.
TEST_F(ConfigurationWindowsTest, ADropFromAnotherProgramDoesNothing)
{
    QTableWidget& g = windows.SupVyl()->GridSup();
    QMimeData data;
    data.setData(supervision::DragListWindow::mimeType(), "1");
    // Item (4, 4) is cell 5_5, which is empty at the start; any text or setting found there
    // afterwards could only come from the drop.
    const QPoint at = g.visualItemRect(g.item(4, 4)).center();
    // The events are built by hand while no drag of this program is running, so their source() is
    // null, just as for a drag that comes from another program.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(g.viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(g.viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(f.setting(QStringLiteral("5_5")).isEmpty());
    EXPECT_TRUE(owner.ObjSupVYL()->board.grid().at(5, 5).text.isEmpty());
}

// Reads the style sheet instead of pixels, so it needs no X server. The drawn colours are checked
// by the screen test below.
TEST_F(ConfigurationWindowsTest, TheLegendShowsTheStateColours)
{
    configuration.showLegend(0, 0);
    supervision::LegendWindow* legend = configuration.FormAideSupVYL();
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_EQ(legend->findChildren<QLabel*>().size(), 8);
    EXPECT_TRUE(legend->findChild<QLabel*>(QStringLiteral("LabBusy"))->styleSheet().contains(QStringLiteral("#ff00ff")));
}

// Adds to the fixture what the tests on a real screen need. The base constructor has already
// opened the board when SetUp runs.
class BoardConfigurationScreen : public ConfigurationWindowsTest {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so on other platforms the pixel checks
        // are not tried at all.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        // The wrapper turns a fatal failure inside the helper into one of SetUp, which then
        // returns and keeps the body from running on missing texts.
        ASSERT_NO_FATAL_FAILURE(test::loadShippedTexts(f.foundation.folder(), f.foundation.texts));
    }
};

// A cell's place in its window, inside its grid lines.
QRect cellInside(const QTableWidget& grid, int row, int column)
{
    // One pixel goes from each side, so a cell of 80 by 20 gives 78 by 18. Otherwise the grid
    // lines would count as ink or as background.
    return test::cellPlace(&grid, grid.model()->index(row, column)).adjusted(1, 1, -1, -1);
}

// Each window is shot and then checked against that picture: first the board, then the two lists,
// the comment editor and the legend.
TEST_F(BoardConfigurationScreen, TheBoardInConfigurationModeAndItsWindowsAreDrawn)
{
    const foundation::Texts& texts = f.foundation.texts;
    QImage shot;
    // Every shot replaces the one before, and the pixel checks read this shared picture. A
    // window's checks must therefore stand between its own shot and the next.
    const auto shoot = [&](QWidget* w, const char* name, QPoint at) {
        shot = test::takeScreenshot(w, QString::fromLatin1(name), at);
        return !shot.isNull();
    };
    {
        // The menu bar of the configuration mode over the grid; the agent's cell, the queue's
        // and the red comment with its white text.
        windows.SupVyl()->resize(700, 260);
        ASSERT_TRUE(shoot(windows.SupVyl(), "supervision-board-configuration", {300, 40}));
        supervision::SupVylWindow& board = *windows.SupVyl();
        QTableWidget& grid = board.GridSup();
        EXPECT_TRUE(board.menuBar().isVisible());
        EXPECT_LE(test::placeIn(&board.menuBar()).bottom(), test::placeIn(&grid).top());
        // The geometry of an action is in the menu bar's coordinates while the picture is of the
        // whole window, so it is mapped to the board before ink is looked for.
        for (QAction* menu : board.menuBar().actions()) {
            const QRect r = board.menuBar().actionGeometry(menu);
            EXPECT_TRUE(test::inkIn(shot, QRect(board.menuBar().mapTo(&board, r.topLeft()), r.size()),
                                    board.menuBar().palette().color(QPalette::ButtonText).rgb()))
                << qPrintable(menu->text());
        }
        EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("2042 Martin Anne"));
        EXPECT_EQ(grid.item(1, 0)->text(), QStringLiteral("Ventes"));
        const QRgb text = grid.palette().color(QPalette::Text).rgb();
        // These points hold the column in x and the row in y, hence the swap in the call:
        // QPoint(0, 1) is row 1, column 0, the queue.
        for (const QPoint cell : {QPoint(0, 0), QPoint(0, 1)})
            EXPECT_TRUE(test::inkIn(shot, cellInside(grid, cell.y(), cell.x()), text)) << cell.y();
        const QRect comment = cellInside(grid, 1, 1);
        EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("Pause"));
        // The text covers part of the background, so more than half of the cell is asked for, not
        // all of it: of 78 by 18 pixels, at least 703 must be red.
        EXPECT_GT(test::pixelsOf(shot, comment, qRgb(255, 0, 0)), comment.width() * comment.height() / 2);
        EXPECT_TRUE(test::inkIn(shot, comment, qRgb(255, 255, 255)));
        // The comment's colour must stay in its own cell, so the agent's cell may not hold a
        // single red pixel.
        EXPECT_EQ(test::pixelsOf(shot, cellInside(grid, 0, 0), qRgb(255, 0, 0)), 0);
    }
    // The two drag lists: the caption over the grid, the headers, the rows sorted.
    const auto expectList = [&](QWidget* window, int title, const char* gridName, const QStringList& headers,
                                const QList<QStringList>& rows) {
        EXPECT_EQ(window->windowTitle(), texts.ReadString(title));
        QWidget* caption = test::named(*window, "Label1");
        EXPECT_TRUE(test::showsText(shot, caption, texts.ReadString(7819)));
        auto* list = window->findChild<QTableWidget*>(QString::fromLatin1(gridName));
        // A failed ASSERT leaves only this lambda; the test itself goes on with the next window.
        ASSERT_NE(list, nullptr);
        // The list may start on the caption's last pixel row but not higher: with a caption bottom
        // of 30, a top of 30 passes and 29 fails.
        EXPECT_GT(test::placeIn(list).top(), test::placeIn(caption).bottom() - 1);
        for (int c = 0; c < headers.size(); ++c) {
            EXPECT_EQ(list->horizontalHeaderItem(c)->text(), headers[c]);
            EXPECT_TRUE(test::inkIn(shot, test::headerPlace(list->horizontalHeader(), c),
                                    list->palette().color(QPalette::ButtonText).rgb()))
                << qPrintable(headers[c]);
        }
        // Must hold before the loop, because item() returns null for a row that is not there and
        // the loop dereferences it.
        ASSERT_EQ(list->rowCount(), rows.size());
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                EXPECT_EQ(list->item(r, c)->text(), rows[r][c]);
                EXPECT_TRUE(test::inkIn(shot, cellInside(*list, r, c), list->palette().color(QPalette::Text).rgb()))
                    << qPrintable(rows[r][c]);
            }
    };
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_Agent"), 3, 3);
    ASSERT_TRUE(shoot(configuration.FormListeAbonnes(), "supervision-subscriber-list", {-1, 0}));
    // The order follows the names in the second column, not the numbers: 2043 Durand stands before
    // 2042 Martin.
    expectList(configuration.FormListeAbonnes(), 7817, "ListeAbo", {QStringLiteral("BV"), QStringLiteral("Agents")},
               {{QStringLiteral("2043"), QStringLiteral("Durand Paul")}, {QStringLiteral("2042"), QStringLiteral("Martin Anne")}});
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_ACD"), 3, 3);
    ASSERT_TRUE(shoot(configuration.FormListeACDForSup(), "supervision-queue-list", {-1, 0}));
    expectList(configuration.FormListeACDForSup(), 7818, "ListeACD", {texts.ReadString(7818)},
               {{QStringLiteral("Support")}, {QStringLiteral("Ventes")}});
    {
        // The comment editor: its three captions, the text on the cell's colours, the swatches
        // of both colours, the three buttons.
        configuration.configureCell(QStringLiteral("MenuConfigsupervision_Texte"), 2, 2);
        QWidget* editor = configuration.SupVylColor();
        ASSERT_TRUE(shoot(editor, "supervision-comment-editor", {-1, 0}));
        EXPECT_EQ(editor->windowTitle(), texts.ReadString(753));
        for (int text : {754, 755, 756})
            EXPECT_TRUE(test::showsText(shot, test::readingText(*editor, texts.ReadString(text)), texts.ReadString(text)));
        test::expectCaptions(shot, *editor, texts, {{"Cde_Ok", 10}, {"Cde_Appliquer", 757}, {"Cde_Annuler", 758}});
        QWidget* text = test::named(*editor, "Text_libre");
        EXPECT_TRUE(test::showsText(shot, text, QStringLiteral("Pause")));
        // Three pixels less on each side keep the text box's frame out of the colour count; the
        // swatches below lose four for the same reason.
        const QRect box = test::placeIn(text).adjusted(3, 3, -3, -3);
        EXPECT_GT(test::pixelsOf(shot, box, qRgb(255, 0, 0)), box.width() * box.height() / 2);
        EXPECT_TRUE(test::inkIn(shot, box, qRgb(255, 255, 255)));
        for (const auto& [swatch, colour] : {std::pair{"x_back", qRgb(255, 0, 0)}, std::pair{"x_fore", qRgb(255, 255, 255)}}) {
            const QRect r = test::placeIn(test::named(*editor, swatch)).adjusted(4, 4, -4, -4);
            EXPECT_GT(test::pixelsOf(shot, r, colour), r.width() * r.height() / 2) << swatch;
        }
    }
    {
        // The legend at its design size: each state's caption whole on its colour, in the
        // legend's order.
        configuration.showLegend(0, 0);
        QWidget* legend = configuration.FormAideSupVYL();
        ASSERT_TRUE(shoot(legend, "supervision-legend", {40, 400}));
        EXPECT_EQ(legend->windowTitle(), texts.ReadString(713));
        // A twip is 1/1440 inch, so at 96 dpi 3450 by 2145 twips are 230 by 143 pixels. The
        // expected size follows the screen's resolution.
        EXPECT_EQ(shot.size(), test::twipsRect(0, 0, 3450, 2145, legend->logicalDpiX()).size());
        // The order of the entries matters: the loop below expects each label to lie wholly under
        // the one before.
        const struct {
            const char* name;
            int text;
            QRgb back;
        } labels[] = {{"LabDispo", 706, qRgb(0, 255, 0)},          {"LabBusy", 707, qRgb(255, 0, 255)},
                      {"LabPauseAdministrative", 708, qRgb(0, 255, 255)}, {"LabPausePersonelle", 709, qRgb(0, 0, 255)},
                      {"LabAbsent", 710, qRgb(235, 235, 235)},    {"Lab_email", 7834, qRgb(255, 192, 128)},
                      {"lab_tache", 7835, qRgb(255, 128, 0)},     {"lab_tchat", 7836, qRgb(192, 64, 0)}};
        // Starting at -1 lets the first label begin at the very top, y = 0. After that it holds
        // the previous label's last pixel row, so overlapping labels fail.
        int top = -1;
        for (const auto& l : labels) {
            QWidget* label = test::named(*legend, l.name);
            EXPECT_TRUE(test::showsText(shot, label, texts.ReadString(l.text)));
            const QRect r = test::placeIn(label);
            EXPECT_GT(test::pixelsOf(shot, r, l.back), r.width() * r.height() / 2) << l.name;
            EXPECT_GT(r.top(), top) << l.name;
            top = r.bottom();
        }
    }
}

// The held press's timer starts the drag with the pointer still on its cell: the grid takes the
// drag in there, refuses a drop on the cell itself, and a drop on another cell moves the
// comment with its colours.
TEST_F(BoardConfigurationScreen, ADragStartedOnItsOwnCellIsTakenInAndDropsElsewhere)
{
    supervision::SupVylWindow* board = windows.SupVyl();
    board->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
    QTableWidget& g = board->GridSup();
    // Items (1, 1) and (4, 4) are cells 2_2 and 5_5, the red comment and an empty cell.
    const QPoint from = g.visualItemRect(g.item(1, 1)).center();
    const QPoint to = g.visualItemRect(g.item(4, 4)).center();
    // Each flag starts at the opposite of what is expected below, so the test also fails if the
    // timer's function never runs.
    struct {
        bool enter = false;
        bool overItself = true;
        bool overTarget = false;
        bool dropped = false;
    } seen;
    // The timer is set before the drag because runCellDrag returns only when the drag is over; the
    // function runs from the events handled meanwhile.
    QTimer::singleShot(50, board, [&] {
        QMimeData data;
        data.setData(supervision::SupVylWindow::cellMimeType(), "Pause");
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(from, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(g.viewport(), &enter);
        seen.enter = enter.isAccepted();
        QDragMoveEvent still(from, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(g.viewport(), &still);
        seen.overItself = still.isAccepted();
        QDragMoveEvent over(to, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(g.viewport(), &over);
        seen.overTarget = over.isAccepted();
        QDropEvent drop(to, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(g.viewport(), &drop);
        seen.dropped = drop.isAccepted();
        // Ends the running drag so that runCellDrag can return; the events sent by hand do not end
        // it.
        QDrag::cancel();
    });
    board->runCellDrag(2, 2);
    EXPECT_TRUE(seen.enter) << "refused where it starts, the drag would get no further moves";
    EXPECT_FALSE(seen.overItself);
    EXPECT_TRUE(seen.overTarget);
    EXPECT_TRUE(seen.dropped);
    // A move, not a copy: the text and both colours now stand under 5_5, and the keys of 2_2 are
    // empty.
    EXPECT_EQ(f.setting(QStringLiteral("5_5")), supervision::CarTexte + QStringLiteral("Pause"));
    EXPECT_EQ(f.setting(QStringLiteral("BackColor5_5")), QStringLiteral("255"));
    EXPECT_EQ(f.setting(QStringLiteral("ForeColor5_5")), QStringLiteral("16777215"));
    EXPECT_TRUE(f.setting(QStringLiteral("2_2")).isEmpty());
    EXPECT_TRUE(f.setting(QStringLiteral("BackColor2_2")).isEmpty());
}

} // namespace
