// The board's configuration windows: the menu's lists beside the board, sorted by a header
// click; the comment editor opened on a cell, applied and cancelled; a foreign drop ignored;
// the legend; and, under Xvfb, the board in configuration mode with its windows.
#include "supervisionfixture.h"

#include "calls/callsubscribers.h"
#include "supervision/cellconfiguration.h"
#include "supervision/supervisionowner.h"
#include "supervision/supervisionsettings.h"
#include "supervision/windows/boardconfigurationwindows.h"
#include "supervision/windows/commentwindows.h"
#include "supervision/windows/draglistwindow.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylwindow.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

const QByteArray kBoard = "1_1=2042\r\n2_1=~5\r\n2_2=\xa4Pause\r\nBackColor2_2=255\r\nForeColor2_2=16777215\r\n";

class CallSubscribers final : public calls::SubscriberTable {
public:
    qsizetype NbAbonnes() const override { return list.size(); }
    calls::CallSubscriber subscriberAt(qsizetype index) const override { return list.at(index); }
    QList<calls::CallSubscriber> list{{QStringLiteral("Martin"), QStringLiteral("Anne"), QStringLiteral("2042"), false},
                                   {QStringLiteral("Durand"), QStringLiteral("Paul"), QStringLiteral("2043"), false},
                                   {QStringLiteral("Virtuel"), QStringLiteral("Un"), QStringLiteral("2099"), true}};
};

class ConfigurationWindowsTest : public ::testing::Test {
protected:
    ConfigurationWindowsTest()
    {
        f.writeSettings(kBoard, "PortSupBcp=" + QByteArray::number(server.port()) + "\r\n");
        owner.openFromAgentMenu();
        windows.SupVyl()->move(400, 100);
    }
    test::FakeCtiServer server;
    test::SupervisionFixture f{kBoard};
    CallSubscribers callSubscribers;
    supervision::SupervisionOwner owner{f.services()};
    supervision::SupervisionWindows windows{owner, f.foundation.texts, f.actions};
    supervision::BoardConfigurationWindows configuration{
        owner, windows, {f.tabAcd, callSubscribers, f.colours, f.foundation.texts, f.durations}};
};

TEST_F(ConfigurationWindowsTest, TheMenuShowsTheListsBesideTheBoard)
{
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_Agent"), 3, 3);
    supervision::DragListWindow* subscribers = configuration.FormListeAbonnes();
    ASSERT_NE(subscribers, nullptr);
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_ACD"), 3, 3);
    supervision::DragListWindow* queues = configuration.FormListeACDForSup();
    ASSERT_NE(queues, nullptr);
    EXPECT_TRUE(subscribers->isVisible());
    EXPECT_EQ(subscribers->y(), windows.SupVyl()->y());
    EXPECT_EQ(subscribers->x() + subscribers->frameGeometry().width(), windows.SupVyl()->x());
    QTableWidget& subscriberGrid = subscribers->grid();
    ASSERT_EQ(subscriberGrid.rowCount(), 2);
    EXPECT_EQ(subscriberGrid.item(0, 1)->text(), QStringLiteral("Durand Paul"));
    QTableWidget& acd = queues->grid();
    ASSERT_EQ(acd.rowCount(), 2);
    EXPECT_EQ(acd.item(0, 0)->text(), QStringLiteral("Support"));
    QTest::mouseClick(acd.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(acd.horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(acd.item(0, 0)->text(), QStringLiteral("Ventes"));

    // A press stores its cell; a short one starts no drag.
    QTest::mousePress(acd.viewport(), Qt::LeftButton, {}, acd.visualItemRect(acd.item(1, 0)).center());
    QTest::mouseRelease(acd.viewport(), Qt::LeftButton, {}, acd.visualItemRect(acd.item(1, 0)).center());
    EXPECT_EQ(configuration.dragState().LigneACD, 2);
    EXPECT_FALSE(configuration.dragState().DragACDEnCours);

    // The lists go with the board.
    owner.unload();
    EXPECT_EQ(configuration.FormListeAbonnes(), nullptr);
    EXPECT_EQ(configuration.FormListeACDForSup(), nullptr);
}

TEST_F(ConfigurationWindowsTest, TheCommentEditorAppliesCancelsAndCloses)
{
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_Texte"), 1, 1);
    supervision::SupVylColorWindow* editor = configuration.SupVylColor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Text_libre().text(), QStringLiteral("2042"));
    EXPECT_EQ(editor->pos(), windows.SupVyl()->pos());
    f.colours.answer = 255;
    QTest::mouseClick(&editor->x_back(), Qt::LeftButton);
    EXPECT_EQ(editor->backColour(), 255u);
    editor->Text_libre().setText(QStringLiteral("Lunch"));
    QTest::mouseClick(&editor->Cde_Appliquer(), Qt::LeftButton);
    EXPECT_EQ(f.setting(QStringLiteral("1_1")), supervision::CarTexte + QStringLiteral("Lunch"));
    EXPECT_EQ(f.setting(QStringLiteral("BackColor1_1")), QStringLiteral("255"));
    EXPECT_EQ(windows.SupVyl()->GridSup().item(0, 0)->text(), QStringLiteral("Lunch"));
    // Cancel puts back the text the cell had when the editor opened; the settings keep Apply's.
    QTest::mouseClick(&editor->Cde_Annuler(), Qt::LeftButton);
    EXPECT_EQ(owner.ObjSupVYL()->board.grid().at(1, 1).text, QStringLiteral("2042 Martin Anne"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return configuration.SupVylColor() == nullptr; }, 2000));
    EXPECT_EQ(f.setting(QStringLiteral("1_1")), supervision::CarTexte + QStringLiteral("Lunch"));

    // The editor on a comment cell.
    configuration.showCellColour(2, 2);
    ASSERT_NE(configuration.SupVylColor(), nullptr);
    EXPECT_EQ(configuration.SupVylColor()->Text_libre().text(), QStringLiteral("Pause"));
    QTest::mouseClick(&configuration.SupVylColor()->Cde_Ok(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return configuration.SupVylColor() == nullptr; }, 2000));
}

TEST_F(ConfigurationWindowsTest, ADropFromAnotherProgramDoesNothing)
{
    QTableWidget& g = windows.SupVyl()->GridSup();
    QMimeData data;
    data.setData(supervision::DragListWindow::mimeType(), "1");
    const QPoint at = g.visualItemRect(g.item(4, 4)).center();
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(g.viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(g.viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(f.setting(QStringLiteral("5_5")).isEmpty());
    EXPECT_TRUE(owner.ObjSupVYL()->board.grid().at(5, 5).text.isEmpty());
}

TEST_F(ConfigurationWindowsTest, TheLegendShowsTheStateColours)
{
    configuration.showLegend(0, 0);
    supervision::LegendWindow* legend = configuration.FormAideSupVYL();
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_EQ(legend->findChildren<QLabel*>().size(), 8);
    EXPECT_TRUE(legend->findChild<QLabel*>(QStringLiteral("LabBusy"))->styleSheet().contains(QStringLiteral("#ff00ff")));
}

class BoardConfigurationScreen : public ConfigurationWindowsTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        ASSERT_NO_FATAL_FAILURE(test::loadShippedTexts(f.foundation.folder(), f.foundation.texts));
    }
};

TEST_F(BoardConfigurationScreen, TheBoardInConfigurationModeAndItsWindowsAreDrawn)
{
    windows.SupVyl()->resize(700, 260);
    test::takeScreenshot(windows.SupVyl(), QStringLiteral("supervision-board-configuration"), {300, 40});
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_Agent"), 3, 3);
    test::takeScreenshot(configuration.FormListeAbonnes(), QStringLiteral("supervision-subscriber-list"), {-1, 0});
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_ACD"), 3, 3);
    test::takeScreenshot(configuration.FormListeACDForSup(), QStringLiteral("supervision-queue-list"), {-1, 0});
    configuration.configureCell(QStringLiteral("MenuConfigsupervision_Texte"), 2, 2);
    test::takeScreenshot(configuration.SupVylColor(), QStringLiteral("supervision-comment-editor"), {-1, 0});
    configuration.showLegend(0, 0);
    test::takeScreenshot(configuration.FormAideSupVYL(), QStringLiteral("supervision-legend"), {40, 400});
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
    const QPoint from = g.visualItemRect(g.item(1, 1)).center();
    const QPoint to = g.visualItemRect(g.item(4, 4)).center();
    struct {
        bool enter = false;
        bool overItself = true;
        bool overTarget = false;
        bool dropped = false;
    } seen;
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
        QDrag::cancel();
    });
    board->runCellDrag(2, 2);
    EXPECT_TRUE(seen.enter) << "refused where it starts, the drag would get no further moves";
    EXPECT_FALSE(seen.overItself);
    EXPECT_TRUE(seen.overTarget);
    EXPECT_TRUE(seen.dropped);
    EXPECT_EQ(f.setting(QStringLiteral("5_5")), supervision::CarTexte + QStringLiteral("Pause"));
    EXPECT_EQ(f.setting(QStringLiteral("BackColor5_5")), QStringLiteral("255"));
    EXPECT_EQ(f.setting(QStringLiteral("ForeColor5_5")), QStringLiteral("16777215"));
    EXPECT_TRUE(f.setting(QStringLiteral("2_2")).isEmpty());
    EXPECT_TRUE(f.setting(QStringLiteral("BackColor2_2")).isEmpty());
}

} // namespace
