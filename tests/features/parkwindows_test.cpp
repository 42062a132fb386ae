// The park windows and the busy-queue window driven through their widgets, as the agent
// clicks and types, with the frames they send; and their screenshots on a real X server.
#include "features/windows/parkwindows.h"
#include "foundation/settings.h"
#include "parkfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/storedsections.h"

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
// Settings section of the notice window's place, apart from the park window's own.
const QString kInfoParcage = QStringLiteral("INFOPARCAGE");
using test::kVyl;

// Puts the real windows over the fixture's forms. Messages still come in through receive() and
// frames are still read from the sink, but clicks and typing go through the widgets, so the wiring
// between widget and form is tested too.
class ParkWindowsTest : public ::testing::Test, protected test::ParkFixture {
protected:
    ParkWindowsTest()
    {
        f.identity.setNameBv(QStringLiteral("101"));
        profile.NomAgent = QStringLiteral("Dupont Jean");
        tabAcd.add({.NumACD = 3, .FlagACD = true, .NomACD = QStringLiteral("Ventes"), .NumeroACD = 30});
        // Built in the body, once the fixture's members exist and the agent and the group are in
        // place.
        windows.emplace(park, busyQueue, f.texts);
    }
    // The centre is in the widget's own coordinates, which is what QTest::mouseClick() expects.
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
    // findChildren() searches the whole tree below a card, so an empty result means no label has
    // been built at any depth.
    for (const QWidget* card : std::initializer_list<const QWidget*>{&w, &windows->formInfopark, &windows->formListePark})
        EXPECT_TRUE(card->findChildren<QLabel*>().isEmpty()) << qPrintable(card->objectName());
    receive(QStringLiteral("OkPark|5001|7||2042|"));
    ASSERT_TRUE(w.isVisible());
    // Widgets are looked up by object name, so renaming one in the window breaks such a lookup at
    // run time, not at compile time. Hence the check for null before use.
    const auto* bar = w.findChild<QLabel*>(QStringLiteral("img_Barre"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    // Forms measure in twips and widgets in pixels; px() is the one conversion used on both sides
    // of these comparisons.
    EXPECT_EQ(bar->height(), ParkCardWindow::px(240));
    // A loose bound: the bar has to span the card, while its exact width is checked against the
    // drawn window further down.
    EXPECT_GT(bar->width(), w.width() / 2);
    EXPECT_EQ(w.IdPark()->text(), QStringLiteral("7"));
    EXPECT_EQ(w.Label_park()->text(), QStringLiteral("5001"));
    EXPECT_EQ(w.LabelComments_ForVyl()->text(), QStringLiteral("Votre commentaire    Martin Paul"));
    EXPECT_EQ(w.size(), QSize(ParkCardWindow::px(6360), ParkCardWindow::px(3330)));
    // Typed into the widget, so the text has to reach the form by itself before the click turns it
    // into a frame.
    QTest::keyClicks(w.Commentaires(), QStringLiteral("appelle-le"));
    clickOn(w.Cde_envoyer());
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8001:2042|infovyl_park|101|7||5001|appelle-le|")});
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ParkWindowsTest, AParkForNobodyShowsOnlyTakeBackAndClose)
{
    features::FormParcage& w = windows->formParcage;
    // The colleague is 0, so the widgets for a comment have no use and must be hidden, not merely
    // lie below the window's edge.
    receive(QStringLiteral("OkPark|0102030405|7|Alpha|0|"));
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Commentaires()->isVisible());
    EXPECT_FALSE(w.Cde_envoyer()->isVisible());
    EXPECT_FALSE(w.LabelComments_ForVyl()->isVisible());
    EXPECT_EQ(w.height(), ParkCardWindow::px(1900));
    // Both buttons move up together; left at their full-layout height they would lie outside a
    // window of 1900 twips.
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
    // Moves the widget itself, as a drag does, so the form has to learn of the new place from the
    // window.
    w.move(ParkCardWindow::px(1500), ParkCardWindow::px(3000));
    w.close();
    EXPECT_FALSE(w.isVisible()) << "the window's close is the card's close";
    // The place goes from twips to pixels and back before it is stored. The settings must hold
    // 1500 and 3000 twips again, not pixel values.
    EXPECT_EQ(f.settings.LireParam(kInfoParcage, QStringLiteral("Left")), QStringLiteral("1500"));
    EXPECT_EQ(f.settings.LireParam(kInfoParcage, QStringLiteral("Top")), QStringLiteral("3000"));
    // Closing the window is not an answer: the colleague hears nothing of it.
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(ParkWindowsTest, AnOfferIsAcceptedAndARefusalTakenBackFromTheNotice)
{
    features::FormInfopark& w = windows->formInfopark;
    receive(QStringLiteral("infovyl_park|2042|7|Alpha|5001|à toi|"));
    ASSERT_TRUE(w.isVisible());
    // The form joins the two lines with CR LF, but a text edit hands its content back with a plain
    // line feed. That is why this string differs from the one in the form's own tests.
    EXPECT_EQ(w.CommentsfromVyl()->toPlainText(), QStringLiteral(" De la part de Martin Paul (2042)\nà toi"));
    EXPECT_FALSE(w.Cde_Quit()->isVisible());
    EXPECT_TRUE(w.Cde_discuter()->isVisible());
    QTest::keyClicks(w.Commentaires(), QStringLiteral("ok"));
    clickOn(w.Cde_accepter());
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8001:2042|accept_park|101|7|Alpha|5001|ok|")});
    EXPECT_FALSE(w.isVisible());

    // The notice closed with the acceptance, so the refusal opens it again. It must come up
    // without the buttons and the answer box the offer used.
    receive(QStringLiteral("refus_park|2042|7|Alpha|5001|non|"));
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.height(), ParkCardWindow::px(3210));
    EXPECT_FALSE(w.Commentaires()->isVisible());
    EXPECT_FALSE(w.Cde_accepter()->isVisible());
    ASSERT_TRUE(w.Cde_Repondre()->isVisible() && w.Cde_Quit()->isVisible());
    EXPECT_EQ(w.Cde_Repondre()->y(), w.Cde_Quit()->y()) << "side by side";
    // The same top edge alone would also hold for buttons lying over each other, so the right edge
    // of one is compared with the left edge of the other.
    EXPECT_LT(w.Cde_Repondre()->geometry().right(), w.Cde_Quit()->x());
    // The row of buttons moved up with the shrinking window, and its bottom edge must still lie
    // inside.
    EXPECT_GT(w.height(), w.Cde_Quit()->geometry().bottom());
    clickOn(w.Cde_Repondre());
    // The acceptance from the first half is still recorded, so the new frame is the last of two.
    EXPECT_EQ(frames().last(), QStringLiteral("8000:UnPark|101|7|"));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ParkWindowsTest, TheListTakesACallByDoubleClickAndItsPopup)
{
    features::FormListePark& w = windows->formListePark;
    // Two rows, one with a client and one without: column 0 takes the park id and column 1 the
    // caller's text as the form made it.
    receive(QStringLiteral("Liste_Park|2|7|0102030405|Alpha|9|5002||"));
    ASSERT_TRUE(w.isVisible());
    QTableWidget* grid = w.ListeCallParck();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("01 02 03 04 05  Alpha"));
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("5002"));
    // The full list is 2145 twips high and ends at the dial pad's top edge, which puts its own top
    // at 9000 - 2145 = 6855 twips.
    EXPECT_EQ(w.pos(), QPoint(ParkCardWindow::px(3000), ParkCardWindow::px(9000 - 2145)));

    // visualItemRect() answers in the viewport's coordinates, so the events below go to the
    // viewport and not to the table around it.
    const QPoint row1 = grid->visualItemRect(grid->item(1, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(w.CodeParkTxt()->text(), QStringLiteral("9"));
    EXPECT_TRUE(frames().isEmpty());

    // Two pixels above the viewport's bottom edge, below both rows. The press hits no item, so the
    // form has to refuse the popup.
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, QPoint(5, grid->viewport()->height() - 2));
    EXPECT_FALSE(w.Mnu_Park0()->isVisible()) << "no row there";

    const QPoint row0 = grid->visualItemRect(grid->item(0, 1)).center();
    // The earlier click left 9 in the box. This click and the double click that follows are on row
    // 0, so 7 is the id that must be sent.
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
    // The box has moved up from its place in the full list, and has to end inside the 1000 twips
    // left.
    EXPECT_GT(w.height(), w.CodeParkTxt()->geometry().bottom());
    // Letters can be typed, so the form and not the box decides what is an id. "12x" is refused as
    // a whole instead of being read as 12.
    QTest::keyClicks(w.CodeParkTxt(), QStringLiteral("12x"));
    QTest::keyClick(w.CodeParkTxt(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible()) << "no park id: nothing";
    // The refused text stays in the box; without clearing it the next keys would be added to
    // "12x".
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
    // The choice is asked for, but with no active call (0). That is enough here, since the test
    // takes the way that does not redirect.
    busyQueue.open({.P_id_acd = 3, .Telephone_Txt = QStringLiteral("0612345678"), .P_Refcom = 4711,
                      .P_RefcomActive = 0, .P_Arborescence = 5, .FrameForV7 = true, .withoutTitle = false,
                      .position = {1200, 900}});
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ventes occupé"));
    EXPECT_TRUE(w.FrameForV7()->isVisible());
    // The first option is the transfer, selected when the window opens.
    EXPECT_TRUE(w.Option1(0)->isChecked());
    // The setting CTIRappel is not stored in this test, so the data box stays hidden and its field
    // in the frame below is empty.
    EXPECT_FALSE(w.Associate_Data()->isVisible());
    // A radio button reacts to clicks on its indicator and text, not over its whole width. The
    // click therefore goes near the left edge, at half height, and not to the centre.
    QTest::mouseClick(w.Option1(1), Qt::LeftButton, {}, QPoint(4, w.Option1(1)->height() / 2));
    clickOn(w.Cde_Appliquer());
    EXPECT_FALSE(w.FrameForV7()->isVisible());
    EXPECT_TRUE(frames().isEmpty());
    // The number given at opening must be in its box once the choice has made way for the form.
    EXPECT_EQ(w.Telephone_Txt()->text(), QStringLiteral("0612345678"));
    QTest::keyClicks(w.Comment_Txt(), QStringLiteral("rappel|vite"));
    clickOn(w.Cde_Ok());
    // The typed bar is gone, and the agent's name stands before the comment although it was never
    // typed.
    EXPECT_EQ(frames(), QStringList{QStringLiteral("633:Dupont Jean|3|0612345678|Dupont Jean : rappelvite||4711|")});
    EXPECT_FALSE(w.isVisible());
}

using test::takeScreenshot;

// The same windows with the shipped texts, drawn by an X server. Skipping in SetUp() keeps the
// test body from running on a platform whose fonts and sizes would not compare.
class ParkScreen : public ParkWindowsTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        // The texts must be loaded before the windows are built again below; the set built by the
        // base class was made with the fixture's short list. A failed load ends SetUp() here.
        ASSERT_NO_FATAL_FAILURE(test::loadShippedTexts(f.folder(), f.texts));
        windows.reset();
        windows.emplace(park, busyQueue, f.texts);
    }
};

// Colour looked for in the title on its bar and in the picture of the close button.
const QRgb kWhite = qRgb(255, 255, 255);

// Takes the windows through their states one after another and compares each picture. The states
// build on each other: some messages arrive while their window is still open from the step before,
// so moving a block changes what the next one tests.
TEST_F(ParkScreen, TheParkWindowsAndTheBusyQueueWindowAreDrawn)
{
    using test::inkIn;
    using test::laidOut;
    using test::named;
    using test::placedAt;
    using test::placeIn;
    using test::px;
    using test::showsText;
    receive(QStringLiteral("OkPark|0102030405|7|Société Alpha|2042|"));
    {
        features::FormParcage& w = windows->formParcage;
        const QImage shot = takeScreenshot(&w, QStringLiteral("park-window"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(px(6360), px(3330)));
        // Each entry is a widget's name with its left, top, width and height in twips. Label1 ends
        // 15 twips before the park id: it starts at 210, the id at 2460, which leaves a width of
        // 2235.
        EXPECT_TRUE(laidOut(&w, {{"lab_form", {210, 30, 1515, 255}},
                                 {"Label3", {210, 360, 2025, 255}},
                                 {"Label1", {210, 720, 2460 - 210 - 15, 285}},
                                 {"IdPark", {2460, 600, 855, 435}},
                                 {"LabelComments_ForVyl", {180, 1080, 6045, 255}},
                                 {"Commentaires", {150, 1380, 6075, 1305}},
                                 {"Cde_envoyer", {3330, 2910, 795, 285}},
                                 {"Cde_Reprendre", {4410, 2910, 795, 285}},
                                 {"Cde_Quit", {5370, 2910, 795, 285}}}));
        // The bar stops 80 twips short of the window's 6360, at 6280.
        EXPECT_TRUE(placedAt(named(w, "img_Barre"), QRect(0, 0, px(6360 - 80), px(240))));
        EXPECT_TRUE(showsText(shot, named(w, "lab_form"), QStringLiteral("Parcage")));
        EXPECT_TRUE(inkIn(shot, placeIn(named(w, "lab_form")), kWhite));
        EXPECT_TRUE(showsText(shot, named(w, "Label3"), QStringLiteral("Votre correspondant :")));
        EXPECT_TRUE(showsText(shot, named(w, "Label_park"), QStringLiteral("01 02 03 04 05  - Société Alpha")));
        EXPECT_TRUE(showsText(shot, named(w, "Label1"), QStringLiteral("Parcage en position n°")));
        EXPECT_TRUE(showsText(shot, named(w, "IdPark"), QStringLiteral("7")));
        // The colour is checked apart from the text, since the right digit in the wrong colour
        // would pass the line above.
        EXPECT_TRUE(inkIn(shot, placeIn(named(w, "IdPark")), qRgb(255, 128, 0), 8, 20)) << "the park id in orange";
        EXPECT_TRUE(showsText(shot, named(w, "LabelComments_ForVyl"), QStringLiteral("Votre commentaire    Martin Paul")));
    }
    // Closes the form first, so the next message shows the short layout from a fresh load.
    park.parkForm().Cde_Quit_Click();
    receive(QStringLiteral("OkPark|0102030405|8|Société Alpha|0|"));
    {
        // For nobody: no comment, the window 1900 twips high, its two buttons at 1400.
        features::FormParcage& w = windows->formParcage;
        const QImage shot = takeScreenshot(&w, QStringLiteral("park-window-short"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(px(6360), px(1900)));
        // Only the height changes for the two buttons: they keep 4410 and 5370 from the left and
        // go from 2910 up to 1400.
        EXPECT_TRUE(laidOut(&w, {{"Cde_Reprendre", {4410, 1400, 795, 285}}, {"Cde_Quit", {5370, 1400, 795, 285}}}));
        for (const char* hidden : {"LabelComments_ForVyl", "Commentaires", "Cde_envoyer"})
            EXPECT_FALSE(named(w, hidden)->isVisible()) << hidden;
        EXPECT_TRUE(showsText(shot, named(w, "IdPark"), QStringLiteral("8")));
        EXPECT_TRUE(showsText(shot, named(w, "Label_park"), QStringLiteral("01 02 03 04 05  - Société Alpha")));
    }
    receive(QStringLiteral("infovyl_park|2042|7|Société Alpha|0102030405|Client important, à rappeler avant midi|"));
    {
        features::FormInfopark& w = windows->formInfopark;
        const QImage shot = takeScreenshot(&w, QStringLiteral("park-notice"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(px(5265), px(4395)));
        // The close button is missing from the table because an offer hides it. Names are given as
        // the widgets carry them, so "Cde_Répondre" has its accent here, unlike the accessor used
        // in the tests above.
        EXPECT_TRUE(laidOut(&w, {{"Label1", {120, 420, 975, 315}},
                                 {"IdPark", {1620, 390, 645, 255}},
                                 {"Label2", {120, 870, 1485, 285}},
                                 {"LabClient", {1605, 870, 3480, 315}},
                                 {"Label4", {150, 1260, 4935, 315}},
                                 {"CommentsfromVyl", {60, 1500, 5175, 1005}},
                                 {"Lab_reponse", {180, 2550, 4935, 285}},
                                 {"Commentaires", {60, 2790, 5175, 1215}},
                                 {"Cde_accepter", {2640, 4080, 795, 285}},
                                 {"Cde_Répondre", {3540, 4080, 795, 285}},
                                 {"Cde_refuser", {4440, 4080, 795, 285}}}));
        EXPECT_TRUE(showsText(shot, named(w, "IdPark"), QStringLiteral("7")));
        EXPECT_TRUE(inkIn(shot, placeIn(named(w, "IdPark")), qRgb(0, 0, 255))) << "the park id in blue";
        EXPECT_TRUE(showsText(shot, named(w, "Label2"), QStringLiteral("Correspondant :")));
        EXPECT_TRUE(showsText(shot, named(w, "LabClient"), QStringLiteral("01 02 03 04 05  - Société Alpha")));
        EXPECT_TRUE(showsText(shot, named(w, "Lab_reponse"), QStringLiteral("Votre réponse")));
        EXPECT_TRUE(inkIn(shot, placeIn(named(w, "CommentsfromVyl")), qRgb(0, 0, 0))) << "the colleague's comment";
    }
    // The notice is still open with the offer. The refusal has to shrink it from 4395 to 3210
    // twips and rearrange it while it is shown.
    receive(QStringLiteral("refus_park|2042|7|Société Alpha|0102030405|Je suis en réunion|"));
    {
        // The refusal: 3210 twips high, the answer and close buttons 100 twips under the reply label.
        features::FormInfopark& w = windows->formInfopark;
        const QImage shot = takeScreenshot(&w, QStringLiteral("park-notice-refusal"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(px(5265), px(3210)));
        // The reply label is hidden now, but its top of 2550 still sets the place of the buttons:
        // 2650 twips, the value the form reports as quitTop().
        EXPECT_EQ(named(w, "Cde_Quit")->y(), px(2550 + 100));
        EXPECT_EQ(named(w, "Cde_Répondre")->y(), px(2550 + 100));
        for (const char* hidden : {"Cde_accepter", "Cde_refuser", "Lab_reponse", "Commentaires"})
            EXPECT_FALSE(named(w, hidden)->isVisible()) << hidden;
        EXPECT_TRUE(named(w, "Cde_Répondre")->isVisible());
        EXPECT_TRUE(inkIn(shot, placeIn(named(w, "Cde_Quit")), kWhite)) << "the close button's picture";
    }
    receive(QStringLiteral("Liste_Park|3|7|0102030405|Société Alpha|9|5002||12|0612345678|Beta|"));
    {
        features::FormListePark& w = windows->formListePark;
        const QImage shot = takeScreenshot(&w, QStringLiteral("park-list"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(px(4620), px(2145)));
        // The grid is 4520 wide and 2145 - (240 + 700) = 1205 high. It starts under the bar at 240
        // and ends at 1445, clear of the row for typing an id, whose label starts at 1740.
        EXPECT_TRUE(laidOut(&w, {{"lab_form", {180, 30, 4155, 255}},
                                 {"Img_Close", {4620 - 400, 60, 195, 165}},
                                 {"ListeCallParck", {0, 240, 4620 - 100, 2145 - (240 + 700)}},
                                 {"Lab_CodePark", {90, 1740, 3255, 345}},
                                 {"CodeParkTxt", {3510, 1680, 435, 405}},
                                 {"CdeUnpark", {4140, 1710, 360, 360}}}));
        EXPECT_TRUE(showsText(shot, named(w, "lab_form"), QStringLiteral("Liste des communications en parcage")));
        EXPECT_TRUE(showsText(shot, named(w, "Lab_CodePark"), QStringLiteral("Indiquer le numéro de parcage")));
        auto* grid = w.findChild<QTableWidget*>(QStringLiteral("ListeCallParck"));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->rowCount(), 3);
        // Each park id and each caller, the third one too, drawn whole in the grid.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                EXPECT_TRUE(test::showsCell(shot, grid, grid->model()->index(row, column)));
    }
    // Received over the open list, which must drop its three rows and shrink.
    receive(QStringLiteral("Liste_Park|0|"));
    {
        // No parked call: 1000 twips high, the take-back row moved up, no grid.
        features::FormListePark& w = windows->formListePark;
        const QImage shot = takeScreenshot(&w, QStringLiteral("park-list-empty"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(px(4620), px(1000)));
        EXPECT_FALSE(named(w, "ListeCallParck")->isVisible());
        // The three widgets do not move by one common distance: the label goes from 1740 to 500,
        // the box from 1680 to 350 and the button from 1710 to 400. Left, width and height stay as
        // they were.
        EXPECT_TRUE(laidOut(&w, {{"Lab_CodePark", {90, 500, 3255, 345}},
                                 {"CodeParkTxt", {3510, 350, 435, 405}},
                                 {"CdeUnpark", {4140, 400, 360, 360}}}));
        EXPECT_TRUE(showsText(shot, named(w, "lab_form"), QStringLiteral("Reprise de parcage")));
    }
    // Stored before the window opens, so that the request form further down shows the data box and
    // its label.
    f.settings.EcrireParam(kVyl, QStringLiteral("CTIRappel"), QStringLiteral("Oui"));
    busyQueue.open({.P_id_acd = 3, .Telephone_Txt = QStringLiteral("0612345678"), .P_Refcom = 4711,
                      .P_RefcomActive = 0, .P_Arborescence = 5, .FrameForV7 = true, .withoutTitle = false,
                      .position = {1200, 900}});
    {
        // The choice covers the request form.
        features::FormCallACDBusy& w = windows->formCallACDBusy;
        const QImage shot = takeScreenshot(&w, QStringLiteral("busy-queue-choice"), {-1, 0});
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(px(5730), px(3120)));
        QWidget* frame = named(w, "FrameForV7");
        // The frame has to fill the window exactly; a smaller one would leave parts of the request
        // form in sight.
        EXPECT_EQ(placeIn(frame), w.rect());
        EXPECT_TRUE(placedAt(named(w, "Option1(0)"), test::twipsRect(5130, 660, 255, 195), frame, 1));
        EXPECT_TRUE(placedAt(named(w, "Option1(1)"), test::twipsRect(5130, 1230, 255, 195), frame, 1));
        EXPECT_TRUE(placedAt(named(w, "Cde_Appliquer"), test::twipsRect(4140, 2520, 1245, 345), frame, 1));
        // Texts are compared with what the loaded file holds for the number, not with literals, so
        // a changed wording in that file does not break the picture test.
        EXPECT_TRUE(showsText(shot, named(w, "Lab_Question1"), f.texts.ReadString(771)));
        EXPECT_TRUE(showsText(shot, named(w, "Lab_Question2"), f.texts.ReadString(772)));
        EXPECT_TRUE(showsText(shot, named(w, "Cde_Appliquer"), f.texts.ReadString(773)));
        // isVisible() would not do here: a widget covered by another still counts as visible.
        // visibleRegion() leaves out what is covered, so it must not touch the comment box at all.
        EXPECT_FALSE(named(w, "Comment_Txt")->visibleRegion().intersects(named(w, "Comment_Txt")->rect()))
            << "the request form shows through the choice";
    }
    // Goes through the form instead of the widgets; clicking the option is tested above, and here
    // only the resulting picture matters.
    busyQueue.setTransfer(false);
    busyQueue.Cde_Appliquer_Click();
    {
        features::FormCallACDBusy& w = windows->formCallACDBusy;
        const QImage shot = takeScreenshot(&w, QStringLiteral("busy-queue-request"), {-1, 0});
        ASSERT_FALSE(shot.isNull());
        EXPECT_FALSE(named(w, "FrameForV7")->isVisible());
        // With the choice hidden, the whole form shows, including the row at 2340 and 2280 for the
        // data. The buttons at 2730 end at 3045, inside the window's 3120.
        EXPECT_TRUE(laidOut(&w, {{"Lab_Comments", {60, 60, 5565, 285}},
                                 {"Comment_Txt", {60, 360, 5565, 1515}},
                                 {"Lab_Telephone", {90, 1980, 1935, 255}},
                                 {"Telephone_Txt", {2100, 1920, 3525, 345}},
                                 {"Lab_cti", {90, 2340, 1935, 285}},
                                 {"Associate_Data", {2100, 2280, 3525, 345}},
                                 {"Cde_Ok", {270, 2730, 945, 315}},
                                 {"Cde_Annuler", {4470, 2730, 945, 315}}}));
        EXPECT_TRUE(showsText(shot, named(w, "Lab_Comments"), f.texts.ReadString(761)));
        EXPECT_TRUE(showsText(shot, named(w, "Lab_Telephone"), f.texts.ReadString(762)));
        EXPECT_TRUE(showsText(shot, named(w, "Lab_cti"), f.texts.ReadString(763))) << "shown with CTIRappel";
        EXPECT_TRUE(showsText(shot, named(w, "Telephone_Txt"), QStringLiteral("0612345678")));
        EXPECT_TRUE(showsText(shot, named(w, "Cde_Ok"), f.texts.ReadString(10)));
        EXPECT_TRUE(showsText(shot, named(w, "Cde_Annuler"), f.texts.ReadString(13)));
    }
}

} // namespace
