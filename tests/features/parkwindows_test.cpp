// The park windows and the busy-queue window driven through their widgets, as the agent
// clicks and types, with the frames they send; and their screenshots on a real X server.
#include "features/windows/parkwindows.h"
#include "foundation/settings.h"
#include "parkfixture.h"
#include "tests/support/screenshot.h"

#include <QFrame>
#include <optional>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;
using features::ParkCardWindow;

namespace {
const QString kInfoParcage = QStringLiteral("INFOPARCAGE");
const QString kVyl = QStringLiteral("SOFTWARE\\Velmor\\VYL");

class ParkWindowsTest : public ::testing::Test, protected test::ParkFixture {
protected:
    ParkWindowsTest()
    {
        f.identity.setNameBv(QStringLiteral("101"));
        profile.NomAgent = QStringLiteral("Dupont Jean");
        tabAcd.add({.NumACD = 3, .FlagACD = true, .NomACD = QStringLiteral("Ventes"), .NumeroACD = 30});
        windows.emplace(park, busyQueue, f.texts);
    }
    static QPoint centre(QWidget* w) { return w->rect().center(); }
    static void clickOn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, centre(w)); }

    // Built once the texts are those the windows are to show.
    std::optional<features::ParkWindows> windows;
};

// A card holds neither its title bar nor its controls until it shows; shown, its bar runs along
// its top.
TEST_F(ParkWindowsTest, AConfirmedParkIsOfferedFromItsWindow)
{
    features::FormParcage& w = windows->formParcage;
    for (const QWidget* card : std::initializer_list<const QWidget*>{&w, &windows->formInfopark, &windows->formListePark})
        EXPECT_TRUE(card->findChildren<QLabel*>().isEmpty()) << qPrintable(card->objectName());
    receive(QStringLiteral("OkPark|5001|7||2042|"));
    ASSERT_TRUE(w.isVisible());
    const auto* bar = w.findChild<QLabel*>(QStringLiteral("img_Barre"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(bar->height(), ParkCardWindow::px(240));
    EXPECT_GT(bar->width(), w.width() / 2);
    EXPECT_EQ(w.IdPark()->text(), QStringLiteral("7"));
    EXPECT_EQ(w.Label_park()->text(), QStringLiteral("5001"));
    EXPECT_EQ(w.LabelComments_ForVyl()->text(), QStringLiteral("Votre commentaire    Martin Paul"));
    EXPECT_EQ(w.size(), QSize(ParkCardWindow::px(6360), ParkCardWindow::px(3330)));
    QTest::keyClicks(w.Commentaires(), QStringLiteral("appelle-le"));
    clickOn(w.Cde_envoyer());
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8001:2042|infovyl_park|101|7||5001|appelle-le|")});
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ParkWindowsTest, AParkForNobodyShowsOnlyTakeBackAndClose)
{
    features::FormParcage& w = windows->formParcage;
    receive(QStringLiteral("OkPark|0102030405|7|Alpha|0|"));
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Commentaires()->isVisible());
    EXPECT_FALSE(w.Cde_envoyer()->isVisible());
    EXPECT_FALSE(w.LabelComments_ForVyl()->isVisible());
    EXPECT_EQ(w.height(), ParkCardWindow::px(1900));
    EXPECT_EQ(w.Cde_Reprendre()->y(), ParkCardWindow::px(1400));
    EXPECT_EQ(w.Cde_Quit()->y(), ParkCardWindow::px(1400));
    EXPECT_GT(w.height(), w.Cde_Quit()->geometry().bottom()) << "the buttons stay inside the short window";
    clickOn(w.Cde_Reprendre());
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8000:UnPark|101|7|")});
    EXPECT_EQ(actions.autoAnswers, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ParkWindowsTest, ADraggedCardKeepsItsNewPlace)
{
    features::FormInfopark& w = windows->formInfopark;
    receive(QStringLiteral("infovyl_park|2042|7||5001||"));
    ASSERT_TRUE(w.isVisible());
    w.move(ParkCardWindow::px(1500), ParkCardWindow::px(3000));
    w.close();
    EXPECT_FALSE(w.isVisible()) << "the window's close is the card's close";
    EXPECT_EQ(f.settings.LireParam(kInfoParcage, QStringLiteral("Left")), QStringLiteral("1500"));
    EXPECT_EQ(f.settings.LireParam(kInfoParcage, QStringLiteral("Top")), QStringLiteral("3000"));
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(ParkWindowsTest, AnOfferIsAcceptedAndARefusalTakenBackFromTheNotice)
{
    features::FormInfopark& w = windows->formInfopark;
    receive(QStringLiteral("infovyl_park|2042|7|Alpha|5001|à toi|"));
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.CommentsfromVyl()->toPlainText(), QStringLiteral(" De la part de Martin Paul (2042)\nà toi"));
    EXPECT_FALSE(w.Cde_Quit()->isVisible());
    EXPECT_TRUE(w.Cde_discuter()->isVisible());
    QTest::keyClicks(w.Commentaires(), QStringLiteral("ok"));
    clickOn(w.Cde_accepter());
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8001:2042|accept_park|101|7|Alpha|5001|ok|")});
    EXPECT_FALSE(w.isVisible());

    receive(QStringLiteral("refus_park|2042|7|Alpha|5001|non|"));
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.height(), ParkCardWindow::px(3210));
    EXPECT_FALSE(w.Commentaires()->isVisible());
    EXPECT_FALSE(w.Cde_accepter()->isVisible());
    ASSERT_TRUE(w.Cde_Repondre()->isVisible() && w.Cde_Quit()->isVisible());
    EXPECT_EQ(w.Cde_Repondre()->y(), w.Cde_Quit()->y()) << "side by side";
    EXPECT_LT(w.Cde_Repondre()->geometry().right(), w.Cde_Quit()->x());
    EXPECT_GT(w.height(), w.Cde_Quit()->geometry().bottom());
    clickOn(w.Cde_Repondre());
    EXPECT_EQ(frames().last(), QStringLiteral("8000:UnPark|101|7|"));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ParkWindowsTest, TheListTakesACallByDoubleClickAndItsPopup)
{
    features::FormListePark& w = windows->formListePark;
    receive(QStringLiteral("Liste_Park|2|7|0102030405|Alpha|9|5002||"));
    ASSERT_TRUE(w.isVisible());
    QTableWidget* grid = w.ListeCallParck();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("01 02 03 04 05  Alpha"));
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("5002"));
    EXPECT_EQ(w.pos(), QPoint(ParkCardWindow::px(3000), ParkCardWindow::px(9000 - 2145)));

    const QPoint row1 = grid->visualItemRect(grid->item(1, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(w.CodeParkTxt()->text(), QStringLiteral("9"));
    EXPECT_TRUE(frames().isEmpty());

    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, QPoint(5, grid->viewport()->height() - 2));
    EXPECT_FALSE(w.Mnu_Park0()->isVisible()) << "no row there";

    const QPoint row0 = grid->visualItemRect(grid->item(0, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row0);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row0);
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8000:UnPark|101|7|")});
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ParkWindowsTest, TheShortListTakesAParkIdTypedWithEnter)
{
    features::FormListePark& w = windows->formListePark;
    receive(QStringLiteral("Liste_Park|0|"));
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(w.ListeCallParck()->isVisible());
    EXPECT_EQ(w.lab_form()->text(), QStringLiteral("Reprise de parcage"));
    EXPECT_EQ(w.height(), ParkCardWindow::px(1000));
    EXPECT_GT(w.height(), w.CodeParkTxt()->geometry().bottom());
    QTest::keyClicks(w.CodeParkTxt(), QStringLiteral("12x"));
    QTest::keyClick(w.CodeParkTxt(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible()) << "no park id: nothing";
    w.CodeParkTxt()->clear();
    QTest::keyClicks(w.CodeParkTxt(), QStringLiteral("12"));
    QTest::keyClick(w.CodeParkTxt(), Qt::Key_Return);
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8000:UnPark|101|12|")});
    EXPECT_FALSE(w.isVisible());
}

// The window holds no widgets until the request opens it.
TEST_F(ParkWindowsTest, TheBusyQueueWindowGoesFromTheChoiceToTheRequest)
{
    features::FormCallACDBusy& w = windows->formCallACDBusy;
    EXPECT_TRUE(w.findChildren<QWidget*>().isEmpty());
    busyQueue.open({.P_id_acd = 3, .Telephone_Txt = QStringLiteral("0612345678"), .P_Refcom = 4711,
                      .P_RefcomActive = 0, .P_Arborescence = 5, .FrameForV7 = true, .withoutTitle = false,
                      .position = {1200, 900}});
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ventes occupé"));
    EXPECT_TRUE(w.FrameForV7()->isVisible());
    EXPECT_TRUE(w.Option1(0)->isChecked());
    EXPECT_FALSE(w.Associate_Data()->isVisible());
    QTest::mouseClick(w.Option1(1), Qt::LeftButton, {}, QPoint(4, w.Option1(1)->height() / 2));
    clickOn(w.Cde_Appliquer());
    EXPECT_FALSE(w.FrameForV7()->isVisible());
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(w.Telephone_Txt()->text(), QStringLiteral("0612345678"));
    QTest::keyClicks(w.Comment_Txt(), QStringLiteral("rappel|vite"));
    clickOn(w.Cde_Ok());
    EXPECT_EQ(frames(), QStringList{QStringLiteral("633:Dupont Jean|3|0612345678|Dupont Jean : rappelvite||4711|")});
    EXPECT_FALSE(w.isVisible());
}

using test::takeScreenshot;

class ParkScreen : public ParkWindowsTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        ASSERT_NO_FATAL_FAILURE(test::loadShippedTexts(f.folder(), f.texts));
        windows.reset();
        windows.emplace(park, busyQueue, f.texts);
    }
};

TEST_F(ParkScreen, TheParkWindowsAndTheBusyQueueWindowAreDrawn)
{
    receive(QStringLiteral("OkPark|0102030405|7|Société Alpha|2042|"));
    takeScreenshot(&windows->formParcage, QStringLiteral("park-window"));
    park.parkForm().Cde_Quit_Click();
    receive(QStringLiteral("OkPark|0102030405|8|Société Alpha|0|"));
    takeScreenshot(&windows->formParcage, QStringLiteral("park-window-short"));
    receive(QStringLiteral("infovyl_park|2042|7|Société Alpha|0102030405|Client important, à rappeler avant midi|"));
    takeScreenshot(&windows->formInfopark, QStringLiteral("park-notice"));
    receive(QStringLiteral("refus_park|2042|7|Société Alpha|0102030405|Je suis en réunion|"));
    takeScreenshot(&windows->formInfopark, QStringLiteral("park-notice-refusal"));
    receive(QStringLiteral("Liste_Park|3|7|0102030405|Société Alpha|9|5002||12|0612345678|Beta|"));
    takeScreenshot(&windows->formListePark, QStringLiteral("park-list"));
    receive(QStringLiteral("Liste_Park|0|"));
    takeScreenshot(&windows->formListePark, QStringLiteral("park-list-empty"));
    f.settings.EcrireParam(kVyl, QStringLiteral("CTIRappel"), QStringLiteral("Oui"));
    busyQueue.open({.P_id_acd = 3, .Telephone_Txt = QStringLiteral("0612345678"), .P_Refcom = 4711,
                      .P_RefcomActive = 0, .P_Arborescence = 5, .FrameForV7 = true, .withoutTitle = false,
                      .position = {1200, 900}});
    takeScreenshot(&windows->formCallACDBusy, QStringLiteral("busy-queue-choice"));
    busyQueue.setTransfer(false);
    busyQueue.Cde_Appliquer_Click();
    takeScreenshot(&windows->formCallACDBusy, QStringLiteral("busy-queue-request"));
}

} // namespace
