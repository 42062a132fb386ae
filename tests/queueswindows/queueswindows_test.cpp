// The windows of the queue displays over their logic: tiles and lines shown against the
// frame's bottom limit, the tile click, the see-through frame and its reveal, the counter's
// show without the focus, the queue window's faces; and their screenshots on a real X server.
#include "tests/support/queuesfixture.h"

#include "foundation/acdtable.h"
#include "queues/queuefilter.h"
#include "queues/queuewallboard.h"
#include "queues/queuewindowtable.h"
#include "queues/waitingcallcounter.h"
#include "queues/waitingcalllist.h"
#include "queues/waitingcallmessages.h"
#include "queues/windows/queueviews.h"
#include "tests/support/eventwait.h"
#include "tests/support/moveresizemanager.h"
#include "tests/support/screenshot.h"
#include "tests/support/seenpointer.h"
#include "tests/support/storedsections.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

using namespace dalvora;

namespace {
using test::kConfigAttente;
const QString kFormAttLine = QStringLiteral("Form_Att_Line");


class QueueWindows : public test::QueuesFixture {
protected:
    QueueWindows()
    {
        mode.wallboard = true;
        serverSend.setFlag_9993(true);
        wallboard.ensureLoaded();
        param(kConfigAttente, QStringLiteral("Affichage_Att_SelectACD"), "Non");
    }
    void send(int opcode, const QString& payload)
    {
        QString data = payload;
        messages.reception(opcode, data);
    }
    void threeCalls()
    {
        send(509, QStringLiteral("5|Ventes|37|0612345678|t|Accueil|1||"));
        send(509, QStringLiteral("5|Ventes|38|0698765432|t||1||"));
        send(509, QStringLiteral("12|SAV|39|0611112222|t||1||"));
    }

    test::FakeMode mode;
    test::FixedScreen screen;
    queues::WaitingCallList list{services};
    queues::WaitingCallCounter counter{stack.settings};
    queues::QueueWallboard wallboard{stack.settings, stack.logs, clock, list, counter};
    queues::QueueWindowTable windows{services, screen};
    foundation::AcdTable groups;
    queues::QueueFilter filter{stack.settings, groups, stack.texts.order()};
    queues::WaitingCallMessages messages{mode, {wallboard, list, windows}, references, stack.logs};
    queues::QueueViews views{{wallboard, list, counter, windows, filter}, clock, durations, QStringLiteral("Valider")};
};

TEST_F(QueueWindows, TheWallboardShowsItsTilesAndAClickSelectsTheQueue)
{
    threeCalls();
    queues::FormAllACD& w = views.formAllAcd();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), QRect(61, 3, 140, 80)) << "910, 50, 2100 x 1200 twips";
    EXPECT_EQ(w.GC_NbAtt(1)->text(), "2");
    EXPECT_EQ(w.GC_Att(1)->text(), "Ventes");
    EXPECT_EQ(w.GC_Att(2)->text(), "SAV");
    // 80 pixels high: the bottom limit at 71 leaves room for the first two pairs only.
    EXPECT_TRUE(w.GC_NbAtt(2)->isVisible());
    EXPECT_FALSE(w.GC_NbAtt(3)->isVisible());
    EXPECT_EQ(w.GC_Att(1)->width(), w.piece(queues::FramePiece::RightMid)->x() - 52);

    param(kConfigAttente, QStringLiteral("Affichage_Att_SelectACD"), "Oui");
    QTest::mouseClick(w.GC_NbAtt(2), Qt::LeftButton);
    EXPECT_EQ(list.SelectACD(), 12);
    EXPECT_EQ(views.formAllAttente().GC_Att(1)->text(), "0611112222");

    QTest::mouseClick(w.BtnClose(), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(wallboard.isShown());
}

// The first row of both wallboards sits on the panel, below the title band, not half under it:
// the frame behind each label of row 1 is light above and below its text.
TEST_F(QueueWindows, TheFirstRowIsDrawnBelowTheTitleBand)
{
    threeCalls();
    queues::FormAllACD& acd = views.formAllAcd();
    queues::FormAllAttente& line = views.formAllAttente();
    ASSERT_TRUE(line.isVisible());
    const struct {
        queues::WallboardWindow* window;
        QLabel* label;
        const char* name;
    } rows[] = {{&acd, acd.GC_NbAtt(1), "count tile 1"}, {&acd, acd.GC_Att(1), "name tile 1"},
                {&line, line.GC_NbAtt(1), "waiting time 1"}, {&line, line.GC_Att(1), "caller 1"}};
    for (const auto& r : rows) {
        ASSERT_TRUE(r.label->isVisible()) << r.name;
        const QImage shot = r.window->grab().toImage();
        const QRect g = r.label->geometry();
        // The label's right end, short of the right edge piece that the last column reaches.
        const int x = std::min(g.right() - 1, r.window->piece(queues::FramePiece::RightMid)->x() - 2);
        // Above and below the text: the band came down over the row's upper half.
        for (const QPoint at : {QPoint(x, g.top() + 1), QPoint(x, g.top() + 2), QPoint(x, g.bottom() - 1)})
            EXPECT_GT(qGray(shot.pixel(at)), 200) << r.name << " at " << at.x() << "," << at.y();
    }
}

TEST_F(QueueWindows, OnlyThePiecesAndLabelsOfTheFrameShowUntilTheEdgesAreRevealed)
{
    threeCalls();
    queues::FormAllACD& w = views.formAllAcd();
    const QRegion mask = w.mask();
    EXPECT_FALSE(mask.contains(QPoint(1, 1))) << "the margin is see-through";
    EXPECT_TRUE(mask.contains(QPoint(10, 10)));
    for (int i = 0; i < 3; ++i) {
        clock.advance(200);
        w.hover().hover(queues::FramePiece::LeftTop, QPoint(15, 15));
    }
    EXPECT_TRUE(w.revealed());
    EXPECT_TRUE(w.mask().isEmpty()) << "the revealed background takes the pointer";
    w.hover().tick();
    EXPECT_FALSE(w.mask().contains(QPoint(1, 1)));
}

TEST_F(QueueWindows, TheListShowsTheLinesThatFitAndResizesNoSmallerThanItsMinimum)
{
    for (int i = 1; i <= 5; ++i)
        send(509, QStringLiteral("5|Ventes|%1|06000000%1|t||1||").arg(i));
    queues::FormAllAttente& w = views.formAllAttente();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.height(), 80);
    EXPECT_TRUE(w.GC_Att(3)->isVisible());
    EXPECT_FALSE(w.GC_Att(4)->isVisible()) << "below the bottom limit";
    EXPECT_EQ(w.GC_NbAtt(1)->text(), "00:00");
    w.resize(100, 40);
    EXPECT_EQ(w.size(), QSize(233, 80)) << "3500 x 1200 twips";
    w.resize(300, 120);
    EXPECT_TRUE(w.GC_Att(5)->isVisible());
    EXPECT_EQ(param(kFormAttLine, QStringLiteral("Height")), "1800");

    clock.advance(65'000);
    list.ageLines();
    EXPECT_EQ(w.GC_NbAtt(1)->text(), "01:05");
    // Outside text shows as it is written.
    list.IdentificationAtt(QStringLiteral("5|<b>x</b>|"));
    EXPECT_EQ(w.GC_Att(1)->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.GC_Att(1)->text(), "<b>x</b>");
}

// The focus itself is checked on a real X server (the offscreen platform activates every
// window it shows).
TEST_F(QueueWindows, TheCounterComesToTheFrontAsAWindowThatTakesNoFocus)
{
    threeCalls();
    EXPECT_TRUE(views.formNbAttente().isVisible());
    EXPECT_EQ(views.formNbAttente().NbAttTxt()->text(), "3");
    for (QWidget* w : std::initializer_list<QWidget*>{&views.formNbAttente(), &views.formAllAcd(), &views.formAllAttente()}) {
        EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating)) << qPrintable(w->objectName());
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) << qPrintable(w->objectName());
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << qPrintable(w->objectName());
    }
    EXPECT_EQ(views.formNbAttente().pos(), QPoint(0, 7)) << "Top 100, Left 0 twips";

    views.formAllAcd().hide();
    QTest::mouseDClick(views.formNbAttente().NbAttTxt(), Qt::LeftButton);
    EXPECT_TRUE(views.formAllAcd().isVisible());
}

// The counter and the filter dialog hold no widgets until they are shown; then each shows what
// its logic learnt meanwhile: the count, the groups and the saved filter.
TEST_F(QueueWindows, TheCounterAndTheFilterAreBuiltWhenFirstShown)
{
    queues::FormNBAttente& c = views.formNbAttente();
    queues::FormFiltreACD& d = views.formFiltreAcd();
    EXPECT_TRUE(c.findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(d.findChildren<QWidget*>().isEmpty());

    threeCalls();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.pos(), QPoint(0, 7)) << "Top 100, Left 0 twips";
    EXPECT_EQ(c.findChild<QLabel*>(QStringLiteral("NbAttTxt"))->text(), "3");
    send(509, QStringLiteral("12|SAV|40|0633334444|t||1||"));
    EXPECT_EQ(c.NbAttTxt()->text(), "4");
    EXPECT_TRUE(d.findChildren<QWidget*>().isEmpty());

    foundation::ACDRecord r;
    r.NumACD = 5;
    r.NomACD = QStringLiteral("Ventes");
    r.FlagACD = true;
    groups.add(r);
    param(kConfigAttente, QStringLiteral("FiltreACD"), "|5|");
    filter.open();
    ASSERT_TRUE(d.isVisible());
    const auto* grid = d.findChild<QTableWidget*>(QStringLiteral("SpreadACD"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), "Ventes");
    EXPECT_EQ(grid->item(0, 1)->checkState(), Qt::Checked);
    EXPECT_EQ(grid->geometry().width(), d.width());
    EXPECT_EQ(d.Cde_Ok()->toolTip(), "Valider");
}

// The wallboards hold neither their frame nor their labels until they show, though the list took
// its place and the splitter's at its load; shown, the frame lies where its layout puts it, the
// splitter stands where the agent left it, the caller column starts after it and the calls that
// came fill the lines.
TEST_F(QueueWindows, TheListIsBuiltWhenFirstShownWithItsSplitterWhereItWasLeft)
{
    param(kFormAttLine, QStringLiteral("Curseur_Att_Line"), "120");
    list.ensureLoaded();
    queues::FormAllAttente& w = views.formAllAttente();
    EXPECT_TRUE(w.findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(views.formAllAcd().findChildren<QWidget*>().isEmpty());
    const QRect placed = w.geometry();

    threeCalls();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), placed);
    for (const auto piece : {queues::FramePiece::LeftTop, queues::FramePiece::RightMid, queues::FramePiece::RightDown})
        EXPECT_EQ(w.piece(piece)->geometry(), w.frame().piece(piece)) << int(piece);
    EXPECT_EQ(w.BtnClose()->geometry(), w.frame().close);
    EXPECT_EQ(w.Curseur_img()->geometry(), QRect(120, 14, 16, 16));
    EXPECT_EQ(w.GC_Att(1)->x(), 128);
    EXPECT_EQ(w.GC_Name(1)->geometry(), QRect(60, 24, 67, 15));
    EXPECT_EQ(w.GC_Name(3)->geometry(), QRect(60, 54, 67, 15));
    ASSERT_EQ(list.lines().size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w.GC_Att(i)->text(), list.lines()[std::size_t(i - 1)].caller) << i;
        EXPECT_EQ(w.GC_Name(i)->text(), list.lines()[std::size_t(i - 1)].label) << i;
    }
    EXPECT_EQ(w.GC_Att(1)->text(), "0698765432");
    EXPECT_TRUE(w.GC_Att(3)->isVisible());
    EXPECT_FALSE(w.GC_Att(4)->isVisible());
}

TEST_F(QueueWindows, AQueueWindowExpandsCollapsesAndTakesACall)
{
    mode.wallboard = false;
    send(509, QStringLiteral("3|Ventes|41|0612345678|t||1||"));
    send(509, QStringLiteral("3|Ventes|42|0698765432|t|Accueil|1||"));
    queues::FileAttenteWindow* w = views.fileAttente(3);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(109, 82));
    EXPECT_EQ(w->NbAtt()->text(), "2");
    EXPECT_FALSE(w->Lab_attente(1)->isVisible());
    QTest::mouseClick(w->Cde_ouvre(), Qt::LeftButton);
    EXPECT_EQ(w->size(), QSize(291, 82));
    EXPECT_EQ(w->Lab_attente(2)->text(), "( Accueil ) 0698765432");
    EXPECT_EQ(w->Lab_attente(2)->toolTip(), "( Accueil ) 0698765432");
    QTest::mouseDClick(w->Tps_Attente(2), Qt::LeftButton);
    EXPECT_EQ(frames().last(), "629 42|");
    QTest::mouseClick(w->cde_ferme(), Qt::LeftButton);
    EXPECT_EQ(w->size(), QSize(109, 82));
    EXPECT_EQ(param("ACD_3", "Close"), "0");
    QTest::mouseClick(w->btn_close_2(), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(QueueWindows, TheFilterDialogSavesTheTickedGroups)
{
    foundation::ACDRecord r;
    r.NumACD = 5;
    r.NomACD = QStringLiteral("Ventes");
    r.FlagACD = true;
    groups.add(r);
    r.NumACD = 12;
    r.NomACD = QStringLiteral("SAV");
    groups.add(r);
    bool closed = false;
    QObject::connect(&filter, &queues::QueueFilter::closed, [&closed] { closed = true; });
    filter.open();
    queues::FormFiltreACD& d = views.formFiltreAcd();
    ASSERT_TRUE(d.isVisible());
    ASSERT_EQ(d.SpreadACD()->rowCount(), 2);
    EXPECT_EQ(d.SpreadACD()->item(0, 0)->text(), "SAV");
    d.SpreadACD()->item(1, 1)->setCheckState(Qt::Checked);
    QTest::mouseClick(d.Cde_Ok(), Qt::LeftButton);
    EXPECT_EQ(param(kConfigAttente, QStringLiteral("FiltreACD")), "|5|");
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(closed);
}



class QueueScreens : public QueueWindows {
protected:
    // The wallboard and the list, each with the section that stores its place.
    queues::WallboardWindow* const frames[2] = {&views.formAllAcd(), &views.formAllAttente()};
    const QString sections[2] = {QStringLiteral("Form_Att_ACD"), kFormAttLine};

    // That one shown alone where it was put and drawn; then three slow moves over the outer
    // part of its top-left piece reveal the background.
    void showAloneRevealed(queues::WallboardWindow& w, test::SeenPointer& pointer)
    {
        for (queues::WallboardWindow* other : frames)
            other->setVisible(other == &w);
        test::DrawnWindows drawn({&w});
        ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
        const QPoint corner = w.piece(queues::FramePiece::LeftTop)->mapToGlobal(QPoint(0, 0));
        for (const QPoint at : {QPoint(1, 1), QPoint(2, 1), QPoint(1, 2)}) {
            clock.advance(200);
            ASSERT_TRUE(pointer.moveTo(corner + at));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.revealed() && w.mask().isEmpty(); }, 5000));
    }
    // The next layouts: a new call for the wallboard, the second's ageing for the list.
    void layOutAgain()
    {
        send(509, QStringLiteral("5|Ventes|43|0655554444|t||1||"));
        clock.advance(1000);
        list.ageLines();
    }
};

// On a real X server: the wallboard, the list, the counter and a queue window, drawn and saved.
TEST_F(QueueScreens, TheQueueDisplaysAreDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    QLineEdit typing;
    typing.setGeometry(700, 500, 200, 30);
    typing.show();
    typing.activateWindow();
    typing.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &typing; }, 3000));
    directory.names.insert(QStringLiteral("0611112222"), QStringLiteral("Durand Paul"));
    threeCalls();
    list.IdentificationAtt(QStringLiteral("38|Acme SA|"));
    clock.advance(83'000);
    list.ageLines();
    mode.wallboard = false;
    send(509, QStringLiteral("3|Accueil|41|0612345678|t|VIP|1||"));
    send(509, QStringLiteral("3|Accueil|42|0698765432|t||1||"));
    queues::FileAttenteWindow* queue = views.fileAttente(3);
    ASSERT_NE(queue, nullptr);
    queue->logic().expand();
    clock.advance(14'000);
    queue->logic().age();

    // Xvfb has no window manager: each window goes to a free place of its own.
    views.formAllAcd().setGeometry(20, 20, 220, 110);
    views.formAllAttente().setGeometry(260, 20, 340, 110);
    views.formNbAttente().move(20, 160);
    queue->logic().moved(QPoint(260, 160) * queues::kTwipsPerPixel);
    queue->move(260, 160);
    const QList<QWidget*> shown{&views.formAllAcd(), &views.formAllAttente(), &views.formNbAttente(), queue};
    for (QWidget* w : shown)
        w->raise();
    test::DrawnWindows drawn(shown);
    ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
    const QImage shot = drawn.screen();
    EXPECT_EQ(QApplication::focusWidget(), &typing) << "the agent keeps typing where he was";
    const char* const names[] = {"queues-wallboard", "queues-list", "queues-counter", "queues-window"};
    for (int i = 0; i < shown.size(); ++i)
        test::saveScreenshot(drawn.picture(shown.at(i)), QLatin1String(names[i]));
    test::saveScreenshot(shot.copy(0, 0, 620, 260), QStringLiteral("queues-screen"));
    using test::showsText;
    {
        // The wallboard's tiles from (22, 24) and (52, 27), one under the other, the counts in
        // the count colour, in the frame that leaves a 4-pixel see-through margin.
        QWidget& w = views.formAllAcd();
        const QImage picture = drawn.picture(&w);
        const char* const names[] = {"Ventes", "SAV"};
        const char* const counts[] = {"2", "1"};
        for (int i = 0; i < 2; ++i) {
            QWidget* count = test::named(w, qPrintable(QStringLiteral("GC_NbAtt_%1").arg(i + 1)));
            QWidget* name = test::named(w, qPrintable(QStringLiteral("GC_Att_%1").arg(i + 1)));
            EXPECT_EQ(count->geometry(), QRect(22, 24 + 17 * i, 25, 17)) << i;
            // The name tile is 183 pixels long by design, cut where the frame's right side begins.
            EXPECT_EQ(name->geometry().topLeft(), QPoint(52, 27 + 17 * i)) << i;
            EXPECT_EQ(name->height(), 17) << i;
            EXPECT_LE(name->width(), 183) << i;
            EXPECT_LE(name->geometry().right(), test::named(w, "right_mid")->x()) << i;
            EXPECT_TRUE(showsText(picture, count, QLatin1String(counts[i])));
            EXPECT_TRUE(test::inkIn(picture, test::placeIn(count), qRgb(0xc0, 0x40, 0x00))) << i;
            EXPECT_TRUE(showsText(picture, name, QLatin1String(names[i])));
        }
        EXPECT_EQ(test::named(w, "left_top")->pos(), QPoint(4, 4));
        EXPECT_EQ(test::pixelsOf(picture, picture.rect(), qRgb(255, 0, 0)), 0);
    }
    {
        // The list: a line every 15 pixels from the top 24, time, queue and caller.
        QWidget& w = views.formAllAttente();
        const QImage picture = drawn.picture(&w);
        EXPECT_TRUE(showsText(picture, test::named(w, "lab_form"), QStringLiteral("Liste des attentes")));
        const char* const callers[] = {"Acme SA", "0612345678", "Durand Paul"};
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i + 1);
            QWidget* time = test::named(w, qPrintable(QStringLiteral("GC_NbAtt_") + n));
            EXPECT_EQ(time->y(), 24 + 15 * i) << i;
            EXPECT_TRUE(showsText(picture, time, QStringLiteral("01:23")));
            EXPECT_TRUE(showsText(picture, test::named(w, qPrintable(QStringLiteral("GC_Name_") + n))));
            EXPECT_TRUE(showsText(picture, test::named(w, qPrintable(QStringLiteral("GC_Att_") + n)),
                                  QLatin1String(callers[i])));
        }
        EXPECT_FALSE(test::named(w, "GC_NbAtt_4")->isVisible());
        EXPECT_EQ(test::pixelsOf(picture, picture.rect(), qRgb(255, 0, 0)), 0);
    }
    {
        QWidget& w = views.formNbAttente();
        const QImage picture = drawn.picture(&w);
        EXPECT_TRUE(showsText(picture, test::named(w, "NbAttTxt"), QStringLiteral("3")));
        EXPECT_EQ(test::pixelsOf(picture, picture.rect(), qRgb(255, 0, 0)), 0);
    }
    {
        // The queue's own window, expanded: 4365 x 1230 twips, its title in white, the count in
        // dark red, the first two calls with their waiting times.
        const QImage picture = drawn.picture(queue);
        EXPECT_EQ(picture.size(), QSize(test::px(4365), test::px(1230)));
        EXPECT_TRUE(test::laidOut(queue, {{"LabACD_barre", {135, 30, 3800, 285}},
                                          {"NbAtt", {195, 345, 760, 645}},
                                          {"Tps_Attente_1", {1095, 495, 810, 300}},
                                          {"Tps_Attente_2", {1095, 735, 810, 300}},
                                          {"Lab_attente_1", {1875, 495, 2070, 225}},
                                          {"Lab_attente_2", {1875, 735, 2040, 225}}}));
        EXPECT_TRUE(showsText(picture, test::named(*queue, "LabACD_barre"), QStringLiteral("Accueil")));
        EXPECT_TRUE(test::inkIn(picture, test::placeIn(test::named(*queue, "LabACD_barre")), qRgb(255, 255, 255)));
        EXPECT_TRUE(showsText(picture, test::named(*queue, "NbAtt"), QStringLiteral("2")));
        EXPECT_TRUE(test::inkIn(picture, test::placeIn(test::named(*queue, "NbAtt")), qRgb(192, 0, 0), 16, 20));
        for (const char* row : {"Tps_Attente_1", "Tps_Attente_2", "Lab_attente_1", "Lab_attente_2"})
            EXPECT_TRUE(showsText(picture, test::named(*queue, row))) << row;
    }
    // The see-through margin lets the screen show: no red of the colour key.
    const QRect wallboard = shown.at(0)->geometry();
    EXPECT_NE(shot.pixel(wallboard.topLeft() + QPoint(1, 1)), qRgb(255, 0, 0));
}

// With the mouse on a real X server: a drag on the revealed background moves the wallboard or
// the list by the drag; a later plain click on a frame piece or on a tile leaves it where it is,
// and the next layout stores that place.
TEST_F(QueueScreens, APlainClickAfterABackgroundDragLeavesTheWindowInPlace)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    durations.wallboardReveal = 60'000;
    threeCalls();
    const char* const tiles[] = {"GC_Att_1", "GC_NbAtt_1"};
    test::SeenPointer pointer;
    for (int i = 0; i < 2; ++i) {
        queues::WallboardWindow& w = *frames[i];
        SCOPED_TRACE(sections[i].toStdString());
        w.move(300, 300);
        ASSERT_NO_FATAL_FAILURE(showAloneRevealed(w, pointer));

        // Pressed on the left margin, released 40 pixels right and 25 down.
        const QPoint margin = w.mapToGlobal(QPoint(2, w.height() / 2));
        ASSERT_TRUE(pointer.drag(margin, margin + QPoint(40, 25)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.pos() == QPoint(340, 325); }, 5000))
            << w.pos().x() << "," << w.pos().y();

        for (const char* name : {"mid_mid", "left_down", tiles[i]}) {
            QWidget* piece = test::named(w, name);
            ASSERT_NE(piece, nullptr);
            ASSERT_TRUE(pointer.click(piece->mapToGlobal(piece->rect().center())));
            QCoreApplication::processEvents();
            EXPECT_EQ(w.pos(), QPoint(340, 325)) << name;
        }
        layOutAgain();
        EXPECT_EQ(param(sections[i], QStringLiteral("Left")), QString::number(340 * queues::kTwipsPerPixel));
        EXPECT_EQ(param(sections[i], QStringLiteral("Top")), QString::number(325 * queues::kTwipsPerPixel));
    }
}

// Under a window manager, a press on the revealed background 2 pixels from the right and the
// bottom edges hands the sizing to the system: the wallboard or the list grows by the drag and
// stays where it was, and the next layout stores that place with the new size.
TEST_F(QueueScreens, AResizeFromTheRevealedCornerLeavesTheWindowInPlace)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::MoveResizeManager manager;
    ASSERT_TRUE(manager.available()) << qPrintable(manager.error());
    durations.wallboardReveal = 60'000;
    threeCalls();
    const QPoint drag(40, 25);
    test::SeenPointer seen;
    test::XPointer pointer;
    for (int i = 0; i < 2; ++i) {
        queues::WallboardWindow& w = *frames[i];
        SCOPED_TRACE(sections[i].toStdString());
        w.setGeometry(300, 300, 340, 120);
        ASSERT_NO_FATAL_FAILURE(showAloneRevealed(w, seen));
        const QSize before = w.size();

        const QPoint corner = w.mapToGlobal(QPoint(w.width() - 2, w.height() - 2));
        ASSERT_TRUE(seen.moveTo(corner));
        ASSERT_TRUE(seen.press());
        ASSERT_TRUE(test::runEventsUntil([&] { return manager.begun() == i + 1; }, 5000)) << "no resize started";
        pointer.glideTo(corner + drag);
        pointer.release();
        ASSERT_TRUE(test::runEventsUntil([&] { return manager.ended() == i + 1; }, 5000));
        ASSERT_TRUE(test::runEventsUntil([&] { return w.size() == before + QSize(drag.x(), drag.y()); }, 5000))
            << w.width() << " x " << w.height();
        // What the release and the window system still have to deliver.
        test::runEventsUntil([] { return false; }, 200);
        EXPECT_EQ(w.pos(), QPoint(300, 300));
        test::DrawnWindows resized({&w});
        ASSERT_TRUE(resized.waitDrawn()) << qPrintable(resized.state());
        // The window where it was, grown to the right and down.
        test::saveScreenshot(resized.screen().copy(QRect(QPoint(280, 280), w.size() + QSize(40, 40))),
                             QStringLiteral("queues-resized-%1").arg(i + 1));

        layOutAgain();
        EXPECT_EQ(param(sections[i], QStringLiteral("Left")), QString::number(300 * queues::kTwipsPerPixel));
        EXPECT_EQ(param(sections[i], QStringLiteral("Top")), QString::number(300 * queues::kTwipsPerPixel));
        EXPECT_EQ(param(sections[i], QStringLiteral("Width")), QString::number(w.width() * queues::kTwipsPerPixel));
        EXPECT_EQ(param(sections[i], QStringLiteral("Height")), QString::number(w.height() * queues::kTwipsPerPixel));
    }
}

} // namespace
