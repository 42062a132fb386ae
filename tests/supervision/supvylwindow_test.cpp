// The board's window: it draws the cells its logic paints, shows the menu bar only in
// configuration mode, pops the agent menu with the items the press left visible, hands its
// items to the logic, and unloads the board when closed. Under Xvfb, a painted board is
// grabbed from the screen and saved.
#include "supervisionfixture.h"

#include "platform/cp1252.h"
#include "supervision/supervisionowner.h"
#include "supervision/windows/boardcolourdialog.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylwindow.h"
#include "tests/support/eventwait.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/hovertip.h"
#include "tests/support/screenshot.h"
#include "tests/support/xpointer.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

const QByteArray kWindowBoard = "1_1=2042\r\n1_2=2043\r\n1_3=2044\r\n2_1=~5\r\n2_2=\xa4Pause d\xe9jeuner\r\nBackColor2_2=255\r\n"
                          "ForeColor2_2=16777215\r\nSizeCol_SupVyl=6\r\n";

struct Window {
    Window() : f(kWindowBoard), owner(f.services()), boxes(f.foundation.logs), windows(owner, f.foundation.texts, f.actions, boxes)
    {
        f.writeSettings(kWindowBoard, "PortSupBcp=" + QByteArray::number(server.port()) + "\r\n");
        f.subscribers.list << history::Subscriber{QStringLiteral("Petit"), QStringLiteral("Léa"), QStringLiteral("2044"), {}};
    }
    supervision::SupVylWindow& w() { return *windows.SupVyl(); }
    QTableWidgetItem* item(int r, int c) { return w().GridSup().item(r - 1, c - 1); }
    void rightPress(int r, int c)
    {
        QTableWidget& g = w().GridSup();
        const QRect cell = g.visualItemRect(item(r, c));
        QTest::mousePress(g.viewport(), Qt::RightButton, {}, cell.center());
        QTest::mouseRelease(g.viewport(), Qt::RightButton, {}, cell.center());
    }

    test::FakeCtiServer server;
    test::SupervisionFixture f;
    supervision::SupervisionOwner owner;
    supervision::BoardBoxes boxes;
    supervision::SupervisionWindows windows;
};

TEST(SupVylWindow, DrawsThePaintedCellsAndItsModes)
{
    Window t;
    t.owner.openFromAgentMenu();
    ASSERT_NE(t.windows.SupVyl(), nullptr);
    EXPECT_TRUE(t.w().isVisible());
    EXPECT_TRUE(t.w().menuBar().isVisible()) << "configuration mode shows the menu bar";
    EXPECT_TRUE(t.w().action(QStringLiteral("mnuCol6"))->isChecked());
    EXPECT_TRUE(t.w().action(QStringLiteral("mnu_taille9"))->isChecked());
    EXPECT_EQ(t.item(1, 3)->text(), "2044 Petit Léa");
    EXPECT_EQ(t.item(2, 2)->background().color(), QColor(255, 0, 0));
    t.owner.ObjSupVYL()->board.GestionAff(QStringLiteral("2042"), 5, QStringLiteral("401"), QString());
    EXPECT_EQ(t.item(1, 1)->background().color(), QColor(0, 255, 0));

    t.w().action(QStringLiteral("mnu_taille12"))->trigger();
    EXPECT_TRUE(t.w().action(QStringLiteral("mnu_taille12"))->isChecked());
    EXPECT_FALSE(t.w().action(QStringLiteral("mnu_taille9"))->isChecked());
    EXPECT_EQ(t.f.setting(QStringLiteral("SizeRow_SupVyl")), "12");
    t.w().action(QStringLiteral("mnuCol3"))->trigger();
    EXPECT_EQ(t.f.setting(QStringLiteral("SizeCol_SupVyl")), "3");
    t.w().action(QStringLiteral("mnuAide"))->trigger();
    EXPECT_TRUE(t.f.actions.calls.last().startsWith(QStringLiteral("FormAideSupVYL")));

    t.owner.openFromSessionStart();
    EXPECT_FALSE(t.w().menuBar().isVisible()) << "display mode hides the menu bar";
    EXPECT_TRUE(t.w().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(SupVylWindow, RightPressPopsTheAgentMenuWithItsItems)
{
    Window t;
    t.f.context.chat = false;
    t.owner.openFromSessionStart();
    t.rightPress(1, 1);
    ASSERT_EQ(t.w().lastPopup(), t.w().menu(QStringLiteral("MnuActionPoste")));
    EXPECT_TRUE(t.w().action(QStringLiteral("MnuCallAgent"))->isVisible());
    EXPECT_FALSE(t.w().action(QStringLiteral("MnuChat"))->isVisible());
    EXPECT_EQ(t.w().action(QStringLiteral("MnuCallAgent"))->text(), "Appeler l'agent");
    t.w().lastPopup()->close();
    t.w().action(QStringLiteral("MnuCallAgent"))->trigger();
    EXPECT_EQ(test::framesOf(t.f.sender.sent()), QStringList({"9998:27|2042"}));
}

TEST(SupVylWindow, ClosingTheWindowUnloadsTheBoard)
{
    Window t;
    t.owner.openFromAgentMenu();
    t.w().close();
    EXPECT_TRUE(test::runEventsUntil([&] { return t.owner.ObjSupVYL() == nullptr; }, 2000));
    EXPECT_EQ(t.windows.SupVyl(), nullptr);
    EXPECT_FALSE(t.f.setting(QStringLiteral("col1")).isEmpty()) << "the unload writes the column widths";
}

// A box open while the board unloads is closed first and answers nothing, even when it was
// accepted just before; the board's window is hidden at once and deleted only once the box has
// returned to the handler that opened it.
TEST(SupVylWindow, ABoxOpenWhileTheBoardUnloadsIsClosedFirstAndTheWindowGoesAfterIt)
{
    for (const bool acceptedFirst : {false, true}) {
        SCOPED_TRACE(acceptedFirst ? "accepted, then the board unloads" : "the board unloads");
        Window t;
        t.owner.openFromAgentMenu();
        const QPointer<supervision::SupVylWindow> window = t.windows.SupVyl();
        QDialog box;
        box.setWindowTitle(QStringLiteral(" Couleur de Fond"));
        bool hiddenMeanwhile = false;
        QTimer::singleShot(0, &box, [&] {
            if (acceptedFirst)
                box.accept();
            t.owner.unload();
            hiddenMeanwhile = window && !window->isVisible() && t.windows.SupVyl() == nullptr;
        });
        EXPECT_FALSE(t.boxes.run(box));
        EXPECT_TRUE(hiddenMeanwhile);
        EXPECT_FALSE(window.isNull()) << "deleted under the handler that opened the box";
        EXPECT_TRUE(test::runEventsUntil([&] { return window.isNull(); }, 2000));
        EXPECT_TRUE(t.f.foundation.traceLines().contains(QStringLiteral(" Tableau de supervision ferme, boite fermee :  Couleur de Fond")));
    }
}

// On a real X server: the board with three agents in their states and a red queue, grabbed
// from the screen, shows the cells' colours; the picture is saved as PNG.
TEST(SupervisionBoardScreen, APaintedBoardIsDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    Window t;
    t.owner.openFromAgentMenu();
    supervision::SupVyl& board = t.owner.ObjSupVYL()->board;
    board.GestionAff(QStringLiteral("2042"), 5, QStringLiteral("401"), QString());
    board.GestionAff(QStringLiteral("2043"), 10, QStringLiteral("402"), QString());
    board.GestionAff(QStringLiteral("2044"), 28, QStringLiteral("403"), QStringLiteral("Devis"));
    board.GestionAffACD(QStringLiteral("5"), QStringLiteral("1"));
    supervision::SupVylWindow& w = t.w();
    w.setGeometry(40, 40, 900, 300);
    const QImage shot = test::takeScreenshot(&w, QStringLiteral("supervision-board"), {-1, 0});
    ASSERT_FALSE(shot.isNull());
    // Each cell in the colours of its agent's state, its queue's load or its own comment,
    // with its text in the text colour of that state.
    const QRgb buttonText = w.GridSup().palette().color(QPalette::ButtonText).rgb();
    const struct {
        int row;
        int column;
        const char* text;
        QRgb back;
        QRgb ink;
    } cells[] = {{1, 1, "2042 Martin Anne", qRgb(0, 255, 0), buttonText},
                 {1, 2, "2043 Durand Paul", qRgb(0, 0, 255), qRgb(255, 255, 255)},
                 {1, 3, "2044 Petit Léa", qRgb(255, 192, 128), qRgb(0, 0, 0)},
                 {2, 1, "Ventes", qRgb(255, 0, 0), qRgb(255, 255, 255)},
                 {2, 2, "Pause déjeuner", qRgb(255, 0, 0), qRgb(255, 255, 255)}};
    QTableWidget& grid = w.GridSup();
    for (const auto& c : cells) {
        QTableWidgetItem* item = t.item(c.row, c.column);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(c.text));
        const QRect place = test::cellPlace(&grid, grid.model()->index(c.row - 1, c.column - 1)).adjusted(1, 1, -1, -1);
        ASSERT_TRUE(shot.rect().contains(place)) << c.text;
        EXPECT_GT(test::pixelsOf(shot, place, c.back), place.width() * place.height() / 2) << c.text;
        EXPECT_TRUE(test::inkIn(shot, place, c.ink)) << c.text;
    }
    // An empty cell keeps the grid's colour.
    const QRect empty = test::cellPlace(&grid, grid.model()->index(3, 3)).adjusted(1, 1, -1, -1);
    for (const auto& c : cells)
        EXPECT_EQ(test::pixelsOf(shot, empty, c.back), 0) << c.text;
    // The menu bar of the configuration mode above the grid.
    EXPECT_TRUE(w.menuBar().isVisible());
    EXPECT_LE(test::placeIn(&w.menuBar()).bottom(), test::placeIn(&grid).top());
}

// On a real X server, the board as the session opens it, in display mode and without the
// focus: the states the stream sends with a reason, the pointer resting on each agent's cell,
// and that cell's note shows as its tip, with no click on the board first.
TEST(SupervisionBoardScreen, AnAgentsNoteShowsAsATipOnTheBoardThatHasNoFocus)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::XPointer pointer;
    ASSERT_TRUE(pointer.available()) << "the X server has no XTEST";
    Window t;
    t.owner.openForApplication();
    ASSERT_TRUE(t.server.waitForConnection(3000));
    ASSERT_TRUE(t.server.expect("\x02Version|19.6|\r\n")) << qPrintable(t.server.lastError());
    const struct {
        int column;
        const char* agent;
        int state;
        const char* reason;
    } cases[] = {{1, "2042", 9, "Réunion d'équipe à 15h"}, {2, "2043", 29, "Dossier n°5 – Müller"},
                 {3, "2044", 30, "Client Lefèvre"}};
    for (const auto& c : cases) {
        // An agent line on the stream: its length counts the bytes after it, CR LF included.
        const QByteArray line = platform::toCp1252(QStringLiteral("1|%1|%2|40%3|%4|\r\n")
                                                        .arg(QLatin1String(c.agent))
                                                        .arg(c.state)
                                                        .arg(c.column)
                                                        .arg(QString::fromUtf8(c.reason)));
        t.server.send(QByteArray::number(line.size()) + '|' + line);
    }
    supervision::SupVyl& board = t.owner.ObjSupVYL()->board;
    ASSERT_TRUE(test::runEventsUntil([&] { return !board.grid().at(1, 3).note.isEmpty(); }, 3000));
    supervision::SupVylWindow& w = t.w();
    ASSERT_TRUE(board.displayMode());
    w.setGeometry(40, 40, 600, 200);
    test::DrawnWindows shown({&w});
    ASSERT_TRUE(shown.waitDrawn()) << qPrintable(shown.state());

    QTableWidget& grid = w.GridSup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.agent);
        const QString note = board.grid().at(1, c.column).note;
        EXPECT_TRUE(note.contains(QString::fromUtf8(c.reason))) << qPrintable(note);
        const QRect cell = grid.visualItemRect(t.item(1, c.column));
        QLabel* tip = test::hoverTip(pointer, grid.viewport()->mapToGlobal(cell.center()), note);
        ASSERT_NE(tip, nullptr) << "no tip over the cell of agent " << c.agent;
        if (c.state == 29)
            test::expectTipDrawnOverInactive(w, *tip, QStringLiteral("supervision-board-tooltip"));
        else
            EXPECT_FALSE(w.isActiveWindow());
    }
}

} // namespace
