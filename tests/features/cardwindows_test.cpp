// The qualification picker and the call cards driven through their widgets, as the agent
// clicks and types, with the frames they send; and their screenshots on a real X server.
#include "cardfixture.h"
#include "features/windows/formficheautoacd.h"
#include "features/windows/formficherappel.h"
#include "features/windows/formqualification.h"
#include "tests/support/screenshot.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Every window is built over a logic object owned by the fixture and holds no call data of its
// own. Server messages change the logic, the window follows, and simulated clicks and keys travel
// back through the widgets to the logic, whose frames and events are then checked. CardWindows
// tests this loop without looking at pixels. CardsScreen needs a real X server and the shipped
// dictionary, and checks geometry and drawn text in screenshots. Windows get their widgets only
// when first shown, so a test must open one before it reaches for a widget.
const QString kLostCallRow = QStringLiteral("x|ID9|SVI2|0601020304|Ventes|T|30|13/03/2026 09:05:00|y|Rappeler avant midi|data|");
const QString kCampaignRow = QStringLiteral("1|Camp1|Preview|id4|0601020304|id6|id7|2|Nom|Dupont|Ville|Lyon|");
const QString kWebRow = QStringLiteral("55|W1|Service|0601020304|13/03/2026 10:00:00|30|Rappelez-moi vers 11h|data|");

class CardWindows : public ::testing::Test, protected test::CardFixture {
protected:
    // This body runs after the window members below have been constructed, so the codes are added
    // behind an existing picker. That works because the picker fills its grid when it is shown.
    // The insertion order is the row order: Information is row 1 and Réclamation row 2.
    CardWindows()
    {
        codes.reset();
        codes.addAcd(7, 11, QStringLiteral("Vente"));
        codes.addAcd(7, 12, QStringLiteral("Information"));
        codes.addAcd(7, 13, QStringLiteral("Réclamation"));
    }
    // Finds a delay in the card's menu by its displayed text. A missing entry is recorded with
    // ADD_FAILURE because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    QAction* entry(const QString& text)
    {
        for (QAction* a : callBack.Mnu_relance()->actions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << qPrintable(text);
        return nullptr;
    }

    // The windows hold references to logic in the fixture base class, which is constructed before
    // these members and destroyed after them.
    features::FormQualification picker{pickers.acd(), f.texts};
    features::FormFicheAutoAcd cardTemplate{campaign, f.texts};
    // The reschedule window and the card share one campaign object, so a click in one can hide it
    // and show the other without the two windows knowing each other.
    features::FormRelanceAutoAcd reschedule{campaign, f.texts};
    features::FormInfo info{notice};
    features::FormFicheRappelCallLost callBack{lostCall};
    features::FormFicheWebCALL web{webCall, f.texts};
};

// A window nobody opened holds no widgets; opened, it shows what its logic learnt meanwhile.
TEST_F(CardWindows, ThePickerAndTheRescheduleWindowAreBuiltWhenFirstShown)
{
    EXPECT_TRUE(picker.findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(reschedule.findChildren<QWidget*>().isEmpty());
    // Opening the picker goes through its logic, not through show(), as in the application. The
    // codes added after the window was constructed must all appear, which shows that the grid is
    // filled from the current state when the window opens.
    pickers.showAcd(1, QStringLiteral("01 02 03 04 05"), QStringLiteral("Dupont"), QStringLiteral("Ventes"),
                    QStringLiteral("4711"));
    ASSERT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.SpreadQualif()->rowCount(), 3);
    EXPECT_EQ(picker.SpreadQualif()->item(2, 0)->text(), QStringLiteral("Réclamation"));
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("CorrespondantName"))->text(), QStringLiteral("Dupont"));
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("Acd_Str"))->text(), QStringLiteral("Ventes"));
    // Building is done window by window: showing the picker must not cause the reschedule window
    // to be built.
    EXPECT_TRUE(reschedule.findChildren<QWidget*>().isEmpty());

    server(515, kCampaignRow);
    campaign.offerReschedule();
    campaign.CdeRelanceAppel_Click();
    ASSERT_TRUE(reschedule.isVisible());
    EXPECT_EQ(reschedule.Calendar()->selectedDate(), campaign.Calendar());
    EXPECT_EQ(reschedule.HeureFin()->text(), campaign.fieldText(features::CampaignCard::Field::HeureFin));
    // The line above compares the widget with the logic and would also hold if both were empty, so
    // this makes sure there is a real value to compare.
    EXPECT_FALSE(reschedule.HeureFin()->text().isEmpty());
}

// The cards hold no widgets until the server shows them, the lost-call card's size set from its
// logic all along; shown, each holds what its request carried.
TEST_F(CardWindows, TheCardsAreBuiltWhenTheServerShowsThem)
{
    // The element type is spelled out because the four windows have different classes, and a
    // braced list of their pointers would give no common type to deduce.
    for (const QWidget* w : std::initializer_list<const QWidget*>{&cardTemplate, &info, &callBack, &web})
        EXPECT_TRUE(w->findChildren<QWidget*>().isEmpty()) << qPrintable(w->objectName());
    // The size is read while the card still has no widgets, and compared again once it is shown:
    // building the contents must not resize a card whose width comes from its logic.
    const int width = callBack.width();
    EXPECT_GT(width, 400);

    server(515, kCampaignRow);
    ASSERT_TRUE(cardTemplate.isVisible());
    EXPECT_EQ(cardTemplate.windowTitle(), QStringLiteral("Camp1"));
    ASSERT_EQ(cardTemplate.ListViewFiche()->topLevelItemCount(), 2);
    EXPECT_EQ(cardTemplate.ListViewFiche()->topLevelItem(1)->text(1), QStringLiteral("Lyon"));
    // Each message must build only its own card. The lost-call card is still empty after 515, the
    // web card after 517 and the notice after 529.
    EXPECT_TRUE(callBack.findChildren<QWidget*>().isEmpty());

    server(517, kLostCallRow);
    ASSERT_TRUE(callBack.isVisible());
    EXPECT_EQ(callBack.width(), width);
    EXPECT_EQ(callBack.NumTelCallLostTxt()->text(), QStringLiteral("06 01 02 03 04 "));
    EXPECT_EQ(callBack.findChild<QLabel*>(QStringLiteral("AcdCallLostTxt"))->text(), QStringLiteral("Ventes SVI2"));
    EXPECT_TRUE(web.findChildren<QWidget*>().isEmpty());

    server(529, kWebRow);
    ASSERT_TRUE(web.isVisible());
    EXPECT_EQ(web.findChild<QTextEdit*>(QStringLiteral("EditWebCallTxt"))->toPlainText(),
              QStringLiteral("Rappelez-moi vers 11h"));
    EXPECT_TRUE(info.findChildren<QWidget*>().isEmpty());

    // Code 2 selects text 1512 plus 2. The label keeps the trailing line break that the logic
    // adds.
    server(527, QStringLiteral("2|"));
    ASSERT_TRUE(info.isVisible());
    EXPECT_EQ(info.InfoCommentaire()->text(), QStringLiteral("T1514\r\n"));
}

TEST_F(CardWindows, ADoubleClickOnARowQualifiesTheCall)
{
    pickers.showAcd(1, QStringLiteral("0102"), QStringLiteral("Dupont"), QStringLiteral("Ventes"),
                        QStringLiteral("4711"));
    ASSERT_TRUE(picker.isVisible());
    QTableWidget* grid = picker.SpreadQualif();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("Réclamation"));
    // The cell rectangle is in viewport coordinates, so the mouse events go to the viewport and
    // not to the table itself. A single click comes before the double click, as it does with a
    // real mouse.
    const QRect cell = grid->visualItemRect(grid->item(1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // The last frame carries 12, the code of the clicked row, and event 32 carries the group, that
    // code, its label, the call identifier and the number. Qualifying also closes the picker.
    EXPECT_EQ(window.frames, QStringList({"611 6|", "611 12|"}));
    EXPECT_EQ(events.events, QStringList({"32|Ventes|12|Information|4711|0102|"}));
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(CardWindows, TheLostCallMenuReschedulesAtOnce)
{
    server(517, kLostCallRow);
    ASSERT_TRUE(callBack.isVisible());
    EXPECT_EQ(callBack.NumTelCallLostTxt()->text(), QStringLiteral("06 01 02 03 04 "));
    // The click returns with the menu open, so the test can look at it and trigger an entry
    // itself. A menu that blocked until a choice was made would stop the test here.
    QTest::mouseClick(callBack.CdeRelance(), Qt::LeftButton);
    ASSERT_TRUE(callBack.Mnu_relance()->isVisible());
    entry(QStringLiteral("2 h"))->trigger();
    // The fixture's clock reads 18:42:05 on 13 March, so two hours later is 20:42:05. A fixed
    // delay is sent at once, with no confirmation, and closes the card.
    EXPECT_EQ(window.frames, QStringList({"619 101|ID9|13/03/2026 20:42:05|"}));
    EXPECT_FALSE(callBack.isVisible());
}

TEST_F(CardWindows, AnotherTimeIsTypedInThePickersOfTheCard)
{
    server(517, kLostCallRow);
    QTest::mouseClick(callBack.CdeRelance(), Qt::LeftButton);
    entry(QStringLiteral("Autres"))->trigger();
    ASSERT_TRUE(callBack.DateNewCallLostTxt()->isVisible());
    EXPECT_TRUE(callBack.CdeRelanceOk()->isVisible());
    EXPECT_FALSE(callBack.CdeRelance()->isVisible());
    // The confirm button takes the exact place of the menu button it replaces, so equal geometry
    // is required while only one of the two is visible.
    EXPECT_EQ(callBack.CdeRelanceOk()->geometry(), callBack.CdeRelance()->geometry());
    // The proposed time is the clock's 18:42:05 plus five minutes, seconds included.
    EXPECT_EQ(callBack.TimeNewCallLostTxt()->time(), QTime(18, 47, 5));
    // The values are set on the widgets, not on the logic, so the frame proves that the pickers
    // pass their changes on before the confirm button is clicked.
    callBack.DateNewCallLostTxt()->setDate(QDate(2026, 3, 14));
    callBack.TimeNewCallLostTxt()->setTime(QTime(9, 30, 0));
    QTest::mouseClick(callBack.CdeRelanceOk(), Qt::LeftButton);
    EXPECT_EQ(window.frames, QStringList({"619 101|ID9|14/03/2026 09:30:00|"}));
    // Showing the card has already published events, so only the last one is compared.
    EXPECT_EQ(events.events.last(), QStringLiteral("31|06 01 02 03 04 |SVI2|2|2026-03-14 09:30:00|"));
    EXPECT_FALSE(callBack.isVisible());
}

TEST_F(CardWindows, TheTakenCardsNumberIsTheEditedOne)
{
    server(517, kLostCallRow);
    // The field opens with the spaced number from the server. Without clearing it, the typed
    // digits would be added to that number instead of replacing it.
    callBack.NumTelCallLostTxt()->clear();
    QTest::keyClicks(callBack.NumTelCallLostTxt(), QStringLiteral("07 11 22"));
    QTest::mouseClick(callBack.CdeOk(), Qt::LeftButton);
    // The spaces typed by the agent are dropped in the frame, so "07 11 22" is sent as 071122.
    // Cancelling afterwards closes the card and adds no frame, because the request has already
    // been taken.
    EXPECT_EQ(window.frames, QStringList({"617 101|ID9|071122|SVI2|"}));
    EXPECT_FALSE(callBack.CdeOk()->isVisible());
    QTest::mouseClick(callBack.CdeAnnuler(), Qt::LeftButton);
    EXPECT_EQ(window.frames.size(), 1);
    EXPECT_FALSE(callBack.isVisible());
}

TEST_F(CardWindows, TheCampaignCardIsRescheduledFromItsWindow)
{
    // Client.ini names the call-back file before the card arrives, so the accepted range at the
    // end can be checked in the file as well as in the frame.
    f.folder().write(QStringLiteral("file/Client.ini"),
                     "[CLIENT]\r\nFileAutoRelance=" + f.folder().filePath(QStringLiteral("relance.txt")).toLocal8Bit()
                         + "\r\n");
    server(515, kCampaignRow);
    ASSERT_TRUE(cardTemplate.isVisible());
    EXPECT_EQ(cardTemplate.windowTitle(), QStringLiteral("Camp1"));
    EXPECT_EQ(cardTemplate.ListViewFiche()->topLevelItemCount(), 2);
    EXPECT_FALSE(cardTemplate.CdeRelanceAppel()->isEnabled());
    QTest::mouseClick(cardTemplate.CdeAccepterAppel(), Qt::LeftButton);
    // Accepting the call does not enable the reschedule button by itself; the offer does. A mouse
    // click on a disabled button would be ignored, so the enabled state is asserted before
    // clicking.
    campaign.offerReschedule();
    ASSERT_TRUE(cardTemplate.CdeRelanceAppel()->isEnabled());
    QTest::mouseClick(cardTemplate.CdeRelanceAppel(), Qt::LeftButton);
    ASSERT_TRUE(reschedule.isVisible());
    EXPECT_FALSE(cardTemplate.isVisible());
    reschedule.Heuredeb()->clear();
    // 25 is not an hour, so OK must leave the window open and send nothing: the only frame so far
    // is the 612 from accepting. The box accepts the typing itself, since the check is made on OK.
    QTest::keyClicks(reschedule.Heuredeb(), QStringLiteral("25"));
    QTest::mouseClick(reschedule.CdeOk(), Qt::LeftButton);
    EXPECT_EQ(window.frames, QStringList({"612 id7|Camp1|id4|id6|"}));
    EXPECT_TRUE(reschedule.isVisible());
    reschedule.Heuredeb()->clear();
    QTest::keyClicks(reschedule.Heuredeb(), QStringLiteral("9"));
    // The arrow button raises the end minute from 00 to 01, giving 19:01, and the typed 9 is
    // written as 09:00. The frame and the file line must agree on both.
    QTest::mouseClick(reschedule.findChild<QToolButton*>(QStringLiteral("MinuteFinUp")), Qt::LeftButton);
    QTest::mouseClick(reschedule.CdeOk(), Qt::LeftButton);
    EXPECT_EQ(window.frames.last(), QStringLiteral("614 id7|Camp1|id4|id6|13/03/2026|09:00|19:01|"));
    EXPECT_EQ(f.folder().read(QStringLiteral("relance.txt")), QByteArray("Camp1;0601020304;13/03/2026;09:00;19:01;\r\n"));
    EXPECT_FALSE(reschedule.isVisible());
    EXPECT_FALSE(cardTemplate.isVisible());
}

// The system's close is refused; a double click on the date makes the white parts see-through.
TEST_F(CardWindows, TheLostCallCardRefusesTheSystemCloseAndTurnsSeeThrough)
{
    server(517, kLostCallRow);
    ASSERT_TRUE(callBack.isVisible());
    // close() returns false when the window ignores the close event. The agent therefore has to
    // answer the request through the card's own buttons.
    EXPECT_FALSE(callBack.close());
    EXPECT_TRUE(callBack.isVisible());
    // An empty mask means the window is not clipped and is fully opaque, which is the starting
    // point for the change made by the double click.
    EXPECT_TRUE(callBack.mask().isEmpty());
    QLabel* date = callBack.findChild<QLabel*>(QStringLiteral("DateCall"));
    ASSERT_NE(date, nullptr);
    QTest::mouseDClick(date, Qt::LeftButton);
    EXPECT_FALSE(callBack.mask().isEmpty());
    EXPECT_NE(callBack.mask().boundingRect(), callBack.rect()) << "the white background is cut out";
    // The refusal concerns only the system's close. The server can still withdraw the card, even
    // in its see-through state, and nothing is sent in reply.
    server(518, QString());
    EXPECT_FALSE(callBack.isVisible());
    EXPECT_TRUE(window.frames.isEmpty());
}

TEST_F(CardWindows, TheWebCardIsTakenThenClosed)
{
    server(529, kWebRow);
    ASSERT_TRUE(web.isVisible());
    // Taking the request sends the number unchanged, since it was not edited. The quit button
    // becomes visible only then, so it is asserted before being clicked.
    QTest::mouseClick(web.CdeOk(), Qt::LeftButton);
    EXPECT_EQ(window.frames, QStringList({"623 55|101|0601020304|data|"}));
    ASSERT_TRUE(web.cde_quitter()->isVisible());
    QTest::mouseClick(web.cde_quitter(), Qt::LeftButton);
    EXPECT_FALSE(web.isVisible());
}

TEST_F(CardWindows, TheNoticeClosesOnOk)
{
    server(527, QStringLiteral("2|"));
    ASSERT_TRUE(info.isVisible());
    EXPECT_EQ(info.InfoCommentaire()->text(), QStringLiteral("T1514\r\n"));
    // The notice asks nothing of the server: OK simply hides it.
    QTest::mouseClick(info.CdeOk(), Qt::LeftButton);
    EXPECT_FALSE(info.isVisible());
}

// The cards as the agent sees them, with the texts of the shipped dictionary.
class CardsScreen : public ::testing::Test, protected test::CardFixture {
protected:
    void SetUp() override
    {
        // Other platform plugins do not give the window system's real rendering. GTEST_SKIP leaves
        // SetUp at once and the test body is not run, so the machine without an X server reports a
        // skip and not a failure.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        // A fatal failure inside a helper ends only the helper. This wrapper makes it end SetUp
        // too, so no screenshot is compared with texts that were not loaded.
        ASSERT_NO_FATAL_FAILURE(test::loadShippedTexts(f.folder(), f.texts));
        codes.reset();
        codes.addAcd(7, 11, QStringLiteral("Vente"));
        codes.addAcd(7, 12, QStringLiteral("Information"));
        codes.addAcd(7, 13, QStringLiteral("Réclamation"));
    }
};

TEST_F(CardsScreen, ThePickerAndTheCardsAreDrawn)
{
    using test::inkIn;
    using test::named;
    using test::placeIn;
    using test::px;
    using test::showsText;
    // The windows are locals here, unlike in CardWindows, so they are constructed after SetUp has
    // loaded the dictionary and not at all when the test is skipped.
    features::FormQualification picker{pickers.acd(), f.texts};
    features::FormFicheAutoAcd cardTemplate{campaign, f.texts};
    features::FormRelanceAutoAcd reschedule{campaign, f.texts};
    features::FormInfo info{notice};
    features::FormFicheRappelCallLost callBack{lostCall};
    features::FormFicheWebCALL web{webCall, f.texts};
    pickers.showAcd(1, QStringLiteral("01 02 03 04 05"), QStringLiteral("Dupont"), QStringLiteral("Ventes"),
                        QStringLiteral("4711"));
    {
        const QImage shot = test::takeScreenshot(&picker, QStringLiteral("qualification-picker"));
        ASSERT_FALSE(shot.isNull());
        const double dpi = test::screenDpi(&picker);
        // Sizes are given in twips, 1440 to the inch, and converted at the screen's resolution: at
        // 96 dpi a width of 3200 comes to about 213 pixels.
        EXPECT_EQ(shot.size(), QSize(px(3200, dpi), px(3800, dpi)));
        const int w = 3200;
        const int h = 3800;
        // The button 100 twips in from the right edge at H - 450, the title across but 120 twips.
        const QRect ok = named(picker, "Cde_Ok")->geometry();
        // The right edge is x plus width, because QRect::right() is one pixel less. A difference
        // of one pixel is allowed since position and size are rounded separately.
        EXPECT_NEAR(ok.x() + ok.width(), px(w - 100, dpi), 1);
        EXPECT_NEAR(ok.y(), px(h - 450, dpi), 1);
        const QRect title = named(picker, "Lab_Windows")->geometry();
        EXPECT_EQ(title.topLeft(), QPoint(0, 0));
        EXPECT_NEAR(title.width(), px(w - 120, dpi), 1);
        EXPECT_TRUE(showsText(shot, named(picker, "Lab_Windows"), f.texts.ReadString(273)));
        EXPECT_TRUE(showsText(shot, named(picker, "Acd_Str"), QStringLiteral("Ventes")));
        EXPECT_TRUE(showsText(shot, named(picker, "CorrespondantTel"), QStringLiteral("01 02 03 04 05")));
        EXPECT_TRUE(showsText(shot, named(picker, "CorrespondantName"), QStringLiteral("Dupont")));
        // Stacked under the grid in that order.
        EXPECT_LE(named(picker, "SpreadQualif")->geometry().bottom(), named(picker, "Acd_Str")->y());
        EXPECT_LE(named(picker, "Acd_Str")->geometry().bottom(), named(picker, "CorrespondantTel")->y());
        EXPECT_LE(named(picker, "CorrespondantTel")->geometry().bottom(), named(picker, "CorrespondantName")->y());
        auto* grid = picker.findChild<QTableWidget*>(QStringLiteral("SpreadQualif"));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->rowCount(), 3);
        const QRect first = test::cellPlace(grid, grid->model()->index(0, 0));
        // The selected row is recognised by its background: more than half of its pixels must have
        // the highlight colour. The other rows are checked for the normal text colour, which a
        // selected row need not use.
        EXPECT_GT(test::pixelsOf(shot, first, grid->palette().color(QPalette::Highlight).rgb()), first.width() * first.height() / 2)
            << "row 1 selected";
        for (int row = 1; row < 3; ++row)
            EXPECT_TRUE(inkIn(shot, test::cellPlace(grid, grid->model()->index(row, 0)), grid->palette().color(QPalette::Text).rgb()))
                << "row " << row + 1;
    }
    // The name is registered before the messages, because the lookup happens when a card opens.
    // The lost-call card and the web card both find it, as they carry the same number. Its double
    // space must survive to the label.
    lookups.directory[QStringLiteral("0601020304")] = QStringLiteral("Société Martin - Dupont  Jean");
    server(517, kLostCallRow);
    const QRgb white = qRgb(255, 255, 255);
    {
        // With a comment: 7215 x 4320 twips on white, the four buttons in a row at 3720.
        const QImage shot = test::takeScreenshot(&callBack, QStringLiteral("lostcall-card"));
        ASSERT_FALSE(shot.isNull());
        const double dpi = test::screenDpi(&callBack);
        // The request has a comment, so the taller layout applies. At 96 dpi, 7215 by 4320 twips
        // is 481 by 288 pixels.
        EXPECT_EQ(shot.size(), QSize(px(7215, dpi), px(4320, dpi)));
        EXPECT_EQ(test::colourAt(shot, {shot.width() - 3, shot.height() - 3}), white);
        for (const char* b : {"CdeCopy", "CdeOk", "CdeRelance", "CdeAnnuler"}) {
            EXPECT_EQ(named(callBack, b)->y(), px(3720, dpi)) << b;
            // The buttons are 32 pixels square at any resolution, while their position is in twips
            // and scales with it.
            EXPECT_EQ(named(callBack, b)->size(), QSize(32, 32)) << b;
            EXPECT_TRUE(named(callBack, b)->isVisible()) << b;
        }
        EXPECT_FALSE(named(callBack, "CdeRelanceOk")->isVisible());
        EXPECT_TRUE(showsText(shot, named(callBack, "lab_form"), f.texts.ReadString(513)));
        // The title is drawn in white on a card that is itself white, so ink of that colour is
        // looked for inside the label's own area.
        EXPECT_TRUE(inkIn(shot, placeIn(named(callBack, "lab_form")), white)) << "the title in white";
        EXPECT_TRUE(showsText(shot, named(callBack, "lab_quand"), f.texts.ReadString(744)));
        EXPECT_TRUE(showsText(shot, named(callBack, "Lab_Qui"), f.texts.ReadString(745)));
        EXPECT_TRUE(showsText(shot, named(callBack, "Lab_Groupe"), f.texts.ReadString(746)));
        EXPECT_TRUE(showsText(shot, named(callBack, "Lab_Action"), f.texts.ReadString(747)));
        EXPECT_TRUE(showsText(shot, named(callBack, "LabCommentaire"), f.texts.ReadString(749)));
        EXPECT_TRUE(showsText(shot, named(callBack, "NumTelCallLostTxt"), QStringLiteral("06 01 02 03 04 ")));
        EXPECT_TRUE(showsText(shot, named(callBack, "NameLab"), QStringLiteral("Société Martin - Dupont  Jean")));
        EXPECT_TRUE(showsText(shot, named(callBack, "AcdCallLostTxt"), QStringLiteral("Ventes SVI2")));
        EXPECT_TRUE(showsText(shot, named(callBack, "DateCall")));
        EXPECT_TRUE(inkIn(shot, placeIn(named(callBack, "Edit_Comments")), qRgb(0, 0, 0))) << "the comment";
    }
    // The delay is chosen through the logic, not the menu, so no popup covers the card in the next
    // screenshot. The same window stays open and only swaps its controls.
    lostCall.chooseCallBackDelay(features::CallBackDelay::Other);
    {
        // A typed call-back: the two pickers at 3750, the validation in place of the menu.
        const QImage shot = test::takeScreenshot(&callBack, QStringLiteral("lostcall-card-date"));
        ASSERT_FALSE(shot.isNull());
        const double dpi = test::screenDpi(&callBack);
        for (const char* dateOrTime : {"DateNewCallLostTxt", "TimeNewCallLostTxt"}) {
            EXPECT_TRUE(named(callBack, dateOrTime)->isVisible()) << dateOrTime;
            EXPECT_EQ(named(callBack, dateOrTime)->y(), px(3750, dpi)) << dateOrTime;
            EXPECT_TRUE(inkIn(shot, placeIn(named(callBack, dateOrTime)), qRgb(0, 0, 0))) << dateOrTime;
        }
        EXPECT_TRUE(named(callBack, "CdeRelanceOk")->isVisible());
        EXPECT_FALSE(named(callBack, "CdeRelance")->isVisible());
    }
    server(529, kWebRow);
    {
        // 7035 x 3195 twips; the title names the group.
        const QImage shot = test::takeScreenshot(&web, QStringLiteral("webcall-card"));
        ASSERT_FALSE(shot.isNull());
        const double dpi = test::screenDpi(&web);
        EXPECT_EQ(shot.size(), QSize(px(7035, dpi), px(3195, dpi)));
        // The group from the third field of the request is appended to the dictionary's title.
        EXPECT_TRUE(showsText(shot, named(web, "lab_form"), f.texts.ReadString(727) + QStringLiteral(" : Service")));
        EXPECT_TRUE(inkIn(shot, placeIn(named(web, "lab_form")), white));
        EXPECT_TRUE(showsText(shot, named(web, "lab_NumTelWebCall"), f.texts.ReadString(514)));
        EXPECT_TRUE(showsText(shot, named(web, "labDate"), f.texts.ReadString(728)));
        EXPECT_TRUE(showsText(shot, named(web, "NumTelWebCallTxt"), QStringLiteral("0601020304")));
        EXPECT_TRUE(showsText(shot, named(web, "Lab_NameClient"), QStringLiteral("Société Martin - Dupont  Jean")));
        EXPECT_TRUE(showsText(shot, named(web, "DateWebCallTxt")));
        EXPECT_TRUE(inkIn(shot, placeIn(named(web, "EditWebCallTxt")), qRgb(0, 0, 0))) << "the customer's comment";
        // Quitting is offered only after the request has been taken, so OK is the button visible
        // at this stage.
        EXPECT_FALSE(named(web, "cde_quitter")->isVisible()) << "until the request is taken";
        EXPECT_TRUE(named(web, "CdeOk")->isVisible());
    }
    server(515, kCampaignRow);
    {
        const QImage shot = test::takeScreenshot(&cardTemplate, QStringLiteral("campaign-card"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(showsText(shot, named(cardTemplate, "CdeAccepterAppel"), f.texts.ReadString(282)));
        EXPECT_TRUE(showsText(shot, named(cardTemplate, "CdeAbortAppel"), f.texts.ReadString(281)));
        EXPECT_TRUE(showsText(shot, named(cardTemplate, "CdeRelanceAppel"), f.texts.ReadString(283)));
        auto* list = cardTemplate.findChild<QTreeWidget*>(QStringLiteral("ListViewFiche"));
        ASSERT_NE(list, nullptr);
        // The column headings are fixed words and do not come from the dictionary, unlike the
        // button captions above.
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Champ"));
        EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Valeur"));
        ASSERT_EQ(list->topLevelItemCount(), 2);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                EXPECT_TRUE(inkIn(shot, test::cellPlace(list, list->model()->index(row, column)),
                                  list->palette().color(QPalette::Text).rgb()))
                    << row << ", " << column;
    }
    // This hides the campaign card and opens the reschedule window, so the campaign screenshot has
    // to be taken before it.
    campaign.CdeRelanceAppel_Click();
    {
        const QImage shot = test::takeScreenshot(&reschedule, QStringLiteral("campaign-reschedule"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(showsText(shot, named(reschedule, "FrameDebPlage"), f.texts.ReadString(316)));
        EXPECT_TRUE(showsText(shot, named(reschedule, "FrameFinPlage"), f.texts.ReadString(317)));
        // The boxes still hold their initial range, 17:00 to 19:00, and the minutes must be drawn
        // with two digits.
        EXPECT_TRUE(showsText(shot, named(reschedule, "Heuredeb"), QStringLiteral("17")));
        EXPECT_TRUE(showsText(shot, named(reschedule, "MinuteDeb"), QStringLiteral("00")));
        EXPECT_TRUE(showsText(shot, named(reschedule, "HeureFin"), QStringLiteral("19")));
        EXPECT_TRUE(showsText(shot, named(reschedule, "MinuteFin"), QStringLiteral("00")));
        EXPECT_TRUE(showsText(shot, named(reschedule, "CdeOk"), f.texts.ReadString(10)));
        EXPECT_TRUE(showsText(shot, named(reschedule, "CdeAnnuler"), f.texts.ReadString(13)));
        // The range frames stand side by side under the calendar.
        EXPECT_LE(named(reschedule, "Calendar")->geometry().bottom(), named(reschedule, "FrameDebPlage")->y());
        // right() is the last column inside the first frame, so the strict comparison means the
        // two frames share no pixel column.
        EXPECT_LT(named(reschedule, "FrameDebPlage")->geometry().right(), named(reschedule, "FrameFinPlage")->x());
    }
    server(527, QStringLiteral("0|"));
    {
        const QImage shot = test::takeScreenshot(&info, QStringLiteral("dialler-notice"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(showsText(shot, named(info, "InfoCommentaire")));
        // The ampersand is part of the button's text and marks O as its keyboard shortcut.
        EXPECT_TRUE(showsText(shot, named(info, "CdeOk"), QStringLiteral("&Ok")));
    }
}

} // namespace
