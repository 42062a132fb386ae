// The agent windows around the line, offscreen: the Nortel status bar lit by the line states
// and its clicks' commands, the ACD group window's rows and frames, the statistics window and
// its duration format, and the log-off notices; and their screenshots on a real X server.
#include "agent/listeacdadmin.h"
#include "agent/logoffnotice.h"
#include "agent/nortelstatusbar.h"
#include "agent/statvyldata.h"
#include "agent/windows/formlisteacdadmin.h"
#include "agent/windows/formlogvylnortel.h"
#include "agent/windows/logoffnoticewindow.h"
#include "agent/windows/statvylwindow.h"
#include "platform/twips.h"
#include "session/acdgroups.h"
#include "session/linksession.h"
#include "tests/support/statusbarfixture.h"
#include "tests/support/eventwait.h"
#include "tests/support/screenshot.h"
#include "tests/support/seenpointer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace dalvora;
using agent::NortelStatusBar;

namespace {

constexpr int kNotReady = NortelStatusBar::kNotReady;
constexpr int kLogOn = NortelStatusBar::kLogOn;

// Adds the texts of these windows to the bar's. Each text is its own number, so a failed
// comparison with "T276" tells which text was looked up.
std::map<int, QString> textLines()
{
    std::map<int, QString> t = test::barTexts();
    for (const int n : {274, 276, 375, 376, 378, 379, 380, 381, 382, 689, 690, 691, 694, 696, 697, 698})
        t[n] = QStringLiteral("T%1").arg(n);
    return t;
}

// Stands in for the socket and records each frame as opcode and text: opcode 630 with "3|T|"
// becomes "630:3|T|".
class SocketFrames final : public foundation::FrameSink {
public:
    void SendSocket(int opcode, const QString& text) override
    {
        // The opcode goes in first, since its digits hold no place marker; the text comes last, so
        // a percent sign in it is left alone.
        frames << QStringLiteral("%1:%2").arg(opcode).arg(text);
    }
    // Not cleared between steps, so the expected lists and sizes count from the start of a test.
    QStringList frames;
};

// Adds the Nortel bar, the ACD groups and the statistics to the status bar fixture. The Nortel
// bar's commands are read through frames(), those of the groups and the notices through
// sink.frames.
class AgentLineWindows : public ::testing::Test, protected test::StatusBarFixture {
protected:
    AgentLineWindows()
    {
        // The windows' models are given the holder, not the sink, so a test can take the link away
        // halfway by setting the pointer to null.
        socketHolder.sink = &sink;
        // A short blink lets the notice test see the picture change twice well within its waits.
        durations.logOffNoticeBlink = 20;
    }

    // Adds a group to the agent's table. FlagACD is the reverse of the box in the grid: a
    // withdrawn group is listed unticked.
    void group(qint16 numberValue, const char* nameText, bool withdrawn)
    {
        foundation::ACDRecord r;
        r.NumACD = numberValue;
        r.NomACD = QString::fromUtf8(nameText);
        r.FlagACD = withdrawn;
        groupList.addEntry(r);
    }
    // Joins a column's rows with commas. Column 0 gives the names; another number reads the boxes
    // of column 1, "x" for ticked and "-" for not.
    QString column(const QTableWidget* grid, int c) const
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << (c == 0 ? grid->item(r, 0)->text()
                           : grid->item(r, 1)->checkState() == Qt::Checked ? QStringLiteral("x") : QStringLiteral("-"));
        return out.join(u',');
    }

    // Members are built in the order they are declared, so g must stand before nortel and acd, and
    // linkSession before groupList, which acd takes in turn.
    test::FoundationFixture g{textLines()};
    SocketFrames sink;
    test::SinkHolder socketHolder;
    NortelStatusBar nortel{g.texts, journal, g.settings};
    session::LinkSession linkSession;
    session::AcdAgentTable groupList{linkSession};
    agent::ListeAcdAdmin acd{groupList, socketHolder, g.settings, g.texts.order()};
    agent::StatVyl stat{frm, bar};
};

TEST_F(AgentLineWindows, NortelBarStartsOffAndShowsOnlyTheReportedLineStates)
{
    agent::FormLogVYLNORTEL window(nortel, g.folder().path());
    // State 86 lights both icons further down, so an empty tag here proves that this early report
    // was not kept.
    nortel.SetImpEtat(86);
    EXPECT_TRUE(nortel.icon(kLogOn).tag.isEmpty()) << "a report before the bar exists is lost";
    nortel.toggle();
    ASSERT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    // At 15 twips to a pixel, 1230 / 15 = 82 and 645 / 15 = 43.
    EXPECT_EQ(window.size(), QSize(82, 43)) << "1230 x 645 twips";
    EXPECT_TRUE(window.ImgEtat(kNotReady)->toolTip().contains(QStringLiteral("T1404")));
    EXPECT_TRUE(window.ImgEtat(kLogOn)->toolTip().contains(QStringLiteral("T1406")));

    // Before any report both are off: the clicks ask for log-on and not ready.
    QTest::mouseClick(window.ImgEtat(kLogOn), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(window.ImgEtat(kNotReady), Qt::LeftButton, {}, QPoint(5, 5));
    // The adjacent literals join into one frame ending in the command: 20 and 23 from unlit icons,
    // 21 and 22 once they are lit.
    EXPECT_EQ(frames(), (QStringList{"9998000003" "20|", "9998000003" "23|"}));
    EXPECT_TRUE(nortel.icon(kLogOn).tag.isEmpty()) << "a click changes no icon";

    // The order matters: 84 after 86 shows that both icons go out again, and the last 86 leaves
    // both lit for the clicks that follow.
    const struct {
        qint32 state;
        bool notReady;
        bool logOn;
    } cases[] = {{83, false, true}, {85, false, true}, {86, true, true}, {84, false, false}, {86, true, true}};
    for (const auto& c : cases) {
        nortel.SetImpEtat(c.state);
        // The two icons show their state differently: not ready by the Tag "1", log-on by a box
        // frame around the picture.
        EXPECT_EQ(window.ImgEtat(kNotReady)->property("Tag").toString() == QLatin1String("1"), c.notReady) << c.state;
        EXPECT_EQ(window.ImgEtat(kLogOn)->frameShape() == QFrame::Box, c.logOn) << c.state;
    }
    journal.lines.clear();
    QTest::mouseClick(window.ImgEtat(kNotReady), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(window.ImgEtat(kLogOn), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(frames(), (QStringList{"9998000003" "22|", "9998000003" "21|"}));

    // Hidden, it still follows the reports; shown again at the saved position.
    nortel.toggle();
    EXPECT_FALSE(window.isVisible());
    // Unlike the report sent before the first toggle, one that comes while the bar is hidden
    // counts: 84 puts out the icon that 86 had lit.
    nortel.SetImpEtat(84);
    EXPECT_TRUE(nortel.icon(kLogOn).tag.isEmpty());
    g.settings.EcrireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL\\Log"), QStringLiteral("Left"), QStringLiteral("3000"));
    nortel.toggle();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(nortel.layout().left(), 3000);
}

TEST_F(AgentLineWindows, NortelBarDocksWithItsOwnLayouts)
{
    agent::FormLogVYLNORTEL window(nortel, g.folder().path());
    nortel.toggle();
    agent::StatusBarLayout& l = nortel.layout();
    // Set after the toggle and before the moves, because docking depends on the size of the
    // screen.
    l.setScreenSize(28800, 16200);
    l.moveTo(6000, 6000);
    QTest::mousePress(window.ImgEtat(kLogOn), Qt::LeftButton, {}, QPoint(10, 10));
    // The release lies 410 pixels left of the press, 6150 twips at 15 to a pixel and so more than
    // the 6000 between the bar and the edge. It is also off the icon, so no command is sent.
    QTest::mouseRelease(window.ImgEtat(kLogOn), Qt::LeftButton, {}, QPoint(-400, 10));
    EXPECT_EQ(l.disposition(), agent::Disposition::TableColumn);
    EXPECT_EQ(l.left(), 0);
    // The column is 750 / 15 = 50 pixels wide and 1400 / 15 = 93 high, the fraction dropped; the
    // row further down has the two sides exchanged.
    EXPECT_EQ(window.size(), QSize(50, 93)) << "750 x 1400 twips";
    EXPECT_EQ(l.icon(kLogOn), QPoint(15, 665));
    // Near the top-left corner: the column, then the row at 0, 0.
    l.moveTo(300, 300);
    QTest::mousePress(window.ImgEtat(kNotReady), Qt::LeftButton, {}, QPoint(10, 10));
    // Pressed and released at the same point, this docks the bar and also counts as a click, hence
    // the single command 23 of an unlit not ready icon.
    QTest::mouseRelease(window.ImgEtat(kNotReady), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(l.disposition(), agent::Disposition::Line);
    EXPECT_EQ(QPoint(l.left(), l.top()), QPoint(0, 0));
    EXPECT_EQ(window.size(), QSize(93, 50));
    EXPECT_EQ(l.icon(kLogOn), QPoint(665, 15));
    EXPECT_EQ(frames(), QStringList{"9998000003" "23|"}) << "only the release over the icon clicks";
}

TEST_F(AgentLineWindows, AcdGroupWindowListsSortedGroupsAndSendsEachTickAtOnce)
{
    // Added out of order by number and by name, so the sorted list cannot come from the order of
    // entry.
    group(4, "Ventes", false);
    group(3, "Support", true);
    group(12, "Accueil", false);
    agent::FormListeACDAdmin window(acd, g.texts);
    acd.setScreenSize(28800, 16200);
    acd.openUp();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.Lab_Windows()->text(), QStringLiteral("T276"));
    EXPECT_EQ(window.Cde_Ok()->toolTip(), QStringLiteral("T274"));
    // With no saved position the top left corner goes to half the screen, 28800 / 2 and 16200 / 2,
    // with the default size of 2820 x 3800.
    EXPECT_EQ(QRect(acd.left(), acd.top(), acd.width(), acd.height()), QRect(14400, 8100, 2820, 3800));
    QTableWidget* grid = window.SpreadACD();
    EXPECT_EQ(column(grid, 0), QStringLiteral("Accueil,Support,Ventes"));
    EXPECT_EQ(column(grid, 1), QStringLiteral("x,-,x"));
    // The box carries its group's number, so a tick is sent for the right group whatever row
    // sorting gave it.
    EXPECT_EQ(grid->item(1, 1)->data(Qt::UserRole).toString(), QStringLiteral("3"));

    // Row 1 is Support, number 3: ticking it sends T and clears its FlagACD. Row 2 is Ventes,
    // number 4: unticking it sends F and sets the flag.
    grid->item(1, 1)->setCheckState(Qt::Checked);
    grid->item(2, 1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(sink.frames, (QStringList{"630:3|T|", "630:4|F|"}));
    EXPECT_FALSE(groupList.find(3)->FlagACD);
    EXPECT_TRUE(groupList.find(4)->FlagACD);

    // The confirmations set the boxes and send nothing.
    acd.Desactiver(3);
    // There is no group 99; the unknown number must leave the rows as they are.
    acd.Activer(99);
    acd.Desactiver(4);
    EXPECT_EQ(column(grid, 1), QStringLiteral("x,-,-"));
    EXPECT_EQ(sink.frames.size(), 2);
    // A new group rebuilds the grid without sending.
    group(7, "Backoffice", false);
    acd.groupAdded();
    // Backoffice takes row 1 and moves Support and Ventes down; both keep the unticked boxes they
    // had before the rebuild.
    EXPECT_EQ(column(grid, 0), QStringLiteral("Accueil,Backoffice,Support,Ventes"));
    EXPECT_EQ(sink.frames.size(), 2);

    // Without a link the tick still marks the group.
    socketHolder.sink = nullptr;
    // Row 0 is Accueil, number 12: its flag is set although no frame can go out.
    grid->item(0, 1)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(groupList.find(12)->FlagACD);
    EXPECT_EQ(sink.frames.size(), 2);
}

// Until its first load the window holds no widgets; the first group the server adds loads it,
// and it lists the agent's groups as they stand.
TEST_F(AgentLineWindows, AcdGroupWindowIsBuiltAtItsFirstLoad)
{
    agent::FormListeACDAdmin window(acd, g.texts);
    group(4, "Ventes", false);
    group(3, "Support", true);
    group(12, "Accueil", false);
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());

    acd.setScreenSize(28800, 16200);
    // Opens the window without a call to openUp, and must list the three groups added since the
    // window was constructed.
    acd.groupAdded();
    ASSERT_TRUE(window.isVisible());
    const auto* grid = window.findChild<QTableWidget*>(QStringLiteral("SpreadACD"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(column(grid, 0), QStringLiteral("Accueil,Support,Ventes"));
    EXPECT_EQ(column(grid, 1), QStringLiteral("x,-,x"));
    EXPECT_EQ(grid->item(0, 1)->data(Qt::UserRole).toString(), QStringLiteral("12"));
    EXPECT_EQ(window.Lab_Windows()->text(), QStringLiteral("T276"));
    // 2820 / 15 = 188 and 3800 / 15 = 253, the fraction dropped.
    EXPECT_EQ(window.size(), QSize(188, 253));
    EXPECT_EQ(grid->geometry().width(), window.width() - platform::twipsToPixels(50, window.logicalDpiX()));
    // Ticking the boxes while the grid is filled must not be taken for the agent's own ticks,
    // which would send frames.
    EXPECT_TRUE(sink.frames.isEmpty()) << qPrintable(sink.frames.join(u' '));
}

TEST_F(AgentLineWindows, AcdGroupWindowKeepsItsMinimumAndItsPlace)
{
    agent::FormListeACDAdmin window(acd, g.texts);
    acd.setScreenSize(28800, 16200);
    acd.openUp();
    // Both sides are under the minimum and are raised to it: 1000 to 2820 and 500 to 1200, which
    // is 188 x 80 pixels.
    acd.resizeTo(1000, 500);
    EXPECT_EQ(QSize(acd.width(), acd.height()), QSize(2820, 1200));
    EXPECT_EQ(window.size(), QSize(188, 80));
    // Left 1500 is on the screen, but 30000 is below its height of 16200, so the two are treated
    // differently when the window closes.
    acd.moveWindow(1500, 30000);
    QTest::mouseClick(window.Cde_Ok(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(acd.exists());
    const QString section = QStringLiteral("VYL_ACD");
    EXPECT_EQ(g.settings.LireParam(section, QStringLiteral("Left")), QStringLiteral("1500"));
    EXPECT_TRUE(g.settings.LireParam(section, QStringLiteral("Top")).isEmpty()) << "off the screen: not saved";
    EXPECT_EQ(g.settings.LireParam(section, QStringLiteral("Width")), QStringLiteral("2820"));
    EXPECT_EQ(g.settings.LireParam(section, QStringLiteral("Height")), QStringLiteral("1200"));
    // Fills in the one value that was not saved; the reopened window must take its whole place and
    // size from the settings.
    g.settings.EcrireParam(section, QStringLiteral("Top"), QStringLiteral("900"));
    acd.openUp();
    EXPECT_EQ(QRect(acd.left(), acd.top(), acd.width(), acd.height()), QRect(1500, 900, 2820, 1200));
}

TEST(FormatTemps, WritesHoursMinutesAndSecondsWithoutCuttingTheHours)
{
    // 3725 is 1 x 3600 + 2 x 60 + 5. The last two pass a day and two digits: hours go on to 25 and
    // 100 instead of starting again at 0.
    const std::pair<qint64, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {90000, "25:00:00"}, {360000, "100:00:00"}};
    for (const auto& [s, text] : cases)
        EXPECT_EQ(agent::FormatTemps(s), QLatin1String(text)) << s;
}

TEST_F(AgentLineWindows, StatisticsWindowShowsTheSixFiguresAndFollowsTheCounters)
{
    agent::StatVylWindow window(stat, g.texts);
    stat.MnuStat_Click();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("T375"));
    EXPECT_EQ(window.header(5)->text(), QStringLiteral("T382"));
    QStringList shown;
    for (int i = 0; i < 6; ++i)
        shown << window.fieldValue(i)->text();
    // Before a call, fields 1 and 3 are written in plain seconds and fields 2, 4 and 5 as hours,
    // minutes and seconds.
    EXPECT_EQ(shown, (QStringList{"0", "0s", "00:00:00", "0s", "00:00:00", "00:00:00"}));

    // A call: 43 s of communication, then 17 s of wrap-up.
    link.initConnexion = true;
    // The clock is the fixture's and is moved by hand. Each advance comes before the next state,
    // so 43 s fall to state 6 and 17 s to state 4.
    timeOfDay.seconds = 36000;
    frm.setAgentACD(6);
    timeOfDay.seconds += 43;
    frm.setAgentACD(4);
    timeOfDay.seconds += 17;
    frm.setAgentACD(1);
    EXPECT_EQ(window.fieldValue(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(window.fieldValue(1)->text(), QStringLiteral("43s"));
    EXPECT_EQ(window.fieldValue(2)->text(), QStringLiteral("00:00:43"));
    EXPECT_EQ(window.fieldValue(4)->text(), QStringLiteral("00:00:17"));

    // Opening it again leaves one window, with fresh figures.
    stat.MnuStat_Click();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(stat.exists());
    // After the close a new state must not reach the old window: its first figure stays at 1.
    frm.setAgentACD(6);
    EXPECT_EQ(window.fieldValue(0)->text(), QStringLiteral("1"));
}

TEST_F(AgentLineWindows, LogOffNoticesAskForReadyOnlyWithALink)
{
    agent::LogOffNotice automatic(socketHolder);
    agent::LogOffNotice bluetooth(socketHolder);
    // The trailing underscore is needed because auto is a keyword.
    agent::LogOffNoticeWindow auto_(agent::LogOffNoticeWindow::Kind::Auto, automatic, g.texts, durations);
    agent::LogOffNoticeWindow away(agent::LogOffNoticeWindow::Kind::Bluetooth, bluetooth, g.texts, durations);
    automatic.show();
    bluetooth.show();
    ASSERT_TRUE(auto_.isVisible());
    EXPECT_EQ(auto_.objectName(), QStringLiteral("FrmDelogAuto"));
    EXPECT_EQ(auto_.windowTitle(), QStringLiteral("T689"));
    EXPECT_EQ(auto_.Cde_Ok()->text(), QStringLiteral("T690"));
    EXPECT_EQ(auto_.LabMessage()->text(), QStringLiteral("T691"));
    EXPECT_EQ(auto_.LabMessage_2()->text(), QStringLiteral("T694"));
    EXPECT_EQ(away.windowTitle(), QStringLiteral("T696"));
    EXPECT_EQ(away.LabMessage()->text(), QStringLiteral("T697"));
    EXPECT_EQ(away.Cde_Ok()->text(), QStringLiteral("T698"));

    // The warning picture blinks while the notice is open.
    const bool before = auto_.Image1()->isVisible();
    EXPECT_TRUE(QTest::qWaitFor([&] { return auto_.Image1()->isVisible() != before; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return auto_.Image1()->isVisible() == before; }, 2000));

    QTest::mouseClick(auto_.Cde_Ok(), Qt::LeftButton);
    EXPECT_FALSE(auto_.isVisible());
    // Opcode 106 goes out with an empty text, so nothing follows the colon.
    EXPECT_EQ(sink.frames, QStringList{"106:"});
    // The second notice uses the same holder: its button must still close the window when there is
    // nothing to send through.
    socketHolder.sink = nullptr;
    QTest::mouseClick(away.Cde_Ok(), Qt::LeftButton);
    EXPECT_FALSE(away.isVisible());
    EXPECT_EQ(sink.frames.size(), 1) << "without a link nothing is sent";
}

// Until they are first shown the statistics window and the log-off notices hold no widgets, the
// statistics window's size set; shown, each holds its texts and figures.
TEST_F(AgentLineWindows, TheStatisticsAndLogOffWindowsAreBuiltWhenFirstShown)
{
    agent::StatVylWindow statistics(stat, g.texts);
    agent::LogOffNotice automatic(socketHolder);
    agent::LogOffNoticeWindow notice(agent::LogOffNoticeWindow::Kind::Auto, automatic, g.texts, durations);
    // The list's type is spelt out because the two pointers are of different classes and none
    // could be deduced.
    for (const QWidget* w : std::initializer_list<const QWidget*>{&statistics, &notice})
        EXPECT_TRUE(w->findChildren<QWidget*>().isEmpty()) << qPrintable(w->objectName());
    // Kept from before the first show, to see that building the widgets does not change the size.
    const QSize size = statistics.size();
    EXPECT_GT(size.width(), 400);

    stat.MnuStat_Click();
    ASSERT_TRUE(statistics.isVisible());
    EXPECT_EQ(statistics.size(), size);
    EXPECT_EQ(statistics.header(0)->text(), QStringLiteral("T376"));
    EXPECT_EQ(statistics.fieldValue(2)->text(), QStringLiteral("00:00:00"));
    // Showing the statistics must build that window alone; the notice waits for its own show.
    EXPECT_TRUE(notice.findChildren<QWidget*>().isEmpty());

    automatic.show();
    ASSERT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.LabMessage()->text(), QStringLiteral("T691"));
    EXPECT_TRUE(notice.Image1()->isVisibleTo(&notice));
}

// The same fixture under a second suite name, so the tests that need a real screen can be selected
// on their own.
class AgentLineScreens : public AgentLineWindows {};

// Through the X server: the groups drawn in the language's order, "Élite" among the E's and a
// small letter among the capitals; a click on a group's box puts the agent in that group.
TEST_F(AgentLineScreens, TheGroupsAreDrawnInTheLanguagesOrderAndABoxClickedActsOnItsGroup)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    // Replaces the numbered texts by the shipped ones, and with them the language's order; it
    // comes before the windows are made.
    test::loadShippedTexts(g.folder(), g.texts);
    test::SeenPointer pointer;
    // Keeps the pointer away from the grid, so that no hover effect gets into the first picture.
    ASSERT_TRUE(pointer.moveTo(QPoint(1200, 1000)));
    group(4, "Ventes", false);
    group(5, "Élite", true);
    group(12, "accueil", false);
    agent::FormListeACDAdmin groups(acd, g.texts);
    acd.openUp();
    QTableWidget* grid = groups.SpreadACD();
    QImage before;
    {
        test::DrawnWindows drawn({&groups});
        ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
        before = drawn.picture(&groups);
    }
    test::saveScreenshot(before, QStringLiteral("acd-groups-ordered"));
    // By character code the order would be "Ventes", "accueil", "Élite": capitals come before
    // small letters, and accented letters after both.
    ASSERT_EQ(test::columnTexts(grid, 0), (QStringList{"accueil", "Élite", "Ventes"}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(test::showsCell(before, grid, grid->model()->index(row, 0))) << row;
    }
    EXPECT_EQ(column(grid, 1), QStringLiteral("x,-,x"));

    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.rect = grid->visualItemRect(grid->item(1, 1));
    // The style works out a place for the box when the item is said to have one; a real click has
    // to land on the box, not just in its cell.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
    ASSERT_TRUE(pointer.click(grid->viewport(), box.center()));
    // The click comes back through the X server, so events are run until its frame appears, for
    // five seconds at most.
    ASSERT_TRUE(test::runEventsUntil([&] { return !sink.frames.isEmpty(); }, 5000));
    EXPECT_EQ(sink.frames, QStringList{"630:5|T|"});
    EXPECT_FALSE(groupList.find(5)->FlagACD);
    EXPECT_EQ(column(grid, 1), QStringLiteral("x,x,x"));
    // Back to where the pointer was for the first picture, so the two differ by the tick and not
    // by the pointer over the box.
    ASSERT_TRUE(pointer.moveTo(QPoint(1200, 1000)));
    test::DrawnWindows drawn({&groups});
    ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
    // The box was measured in the grid's viewport while the picture covers the window, so its
    // corner is mapped before cutting it out.
    const QRect boxInWindow(grid->viewport()->mapTo(&groups, box.topLeft()), box.size());
    EXPECT_FALSE(drawn.picture(&groups).copy(boxInWindow) == before.copy(boxInWindow)) << "Élite's box drawn ticked";
    test::saveScreenshot(drawn.picture(&groups), QStringLiteral("acd-groups-ticked"));
}

// On a real X server: the Nortel bar with both icons lit and the ACD group window, drawn and saved.
TEST_F(AgentLineScreens, TheNortelBarAndTheGroupWindowAreDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::loadShippedTexts(g.folder(), g.texts);
    group(4, "Ventes", false);
    group(3, "Support", true);
    group(12, "Accueil", false);
    // From here on bar is the Nortel window and hides the fixture's status bar of the same name.
    agent::FormLogVYLNORTEL bar(nortel, g.folder().path());
    agent::FormListeACDAdmin groups(acd, g.texts);
    agent::StatVylWindow statistics(stat, g.texts);
    nortel.toggle();
    // Comes after toggle, since a report made before the bar exists is lost; 86 lights both icons.
    nortel.SetImpEtat(86);
    g.settings.EcrireParam(QStringLiteral("VYL_ACD"), QStringLiteral("Left"), QStringLiteral("3000"));
    g.settings.EcrireParam(QStringLiteral("VYL_ACD"), QStringLiteral("Top"), QStringLiteral("1500"));
    acd.openUp();
    stat.MnuStat_Click();
    // At 15 twips to a pixel the group window spans 100 to 353 from the top, so 380 puts the
    // statistics below it and neither covers the other.
    statistics.move(20, 380);
    const QList<QWidget*> shown{&bar, &groups, &statistics};
    for (QWidget* w : shown)
        w->raise();
    test::DrawnWindows drawn(shown);
    ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
    // In the same order as shown, since one index picks both the window and its file name.
    const char* const names[] = {"nortel-status-bar", "acd-groups", "statistics"};
    for (int i = 0; i < shown.size(); ++i)
        test::saveScreenshot(drawn.picture(shown.at(i)), QLatin1String(names[i]));
    using test::px;
    using test::showsText;
    {
        // The row layout: 1230 x 645 twips, icon 1 at (0, 15) and icon 3 at (600, 15), 600 twips
        // square, both lit and so framed.
        const QImage picture = drawn.picture(&bar);
        const double dpi = test::screenDpi(&bar);
        EXPECT_EQ(picture.size(), QSize(px(1230, dpi), px(645, dpi)));
        for (const auto& [icon, left] : {std::pair{1, 0}, std::pair{3, 600}}) {
            QLabel* image = bar.ImgEtat(icon);
            EXPECT_TRUE(test::placedAt(image, test::twipsRect(left, 15, 600, 600, dpi), &bar, 1)) << icon;
            const QRect r = test::placeIn(image);
            EXPECT_EQ(test::colourAt(picture, r.topLeft()), image->palette().color(QPalette::WindowText).rgb())
                << "icon " << icon << " framed";
            // Two pixels are taken off each side to leave out the frame; more than eight colours
            // inside mean a picture and not a plain fill.
            EXPECT_GT(test::coloursIn(picture, r.adjusted(2, 2, -2, -2)).size(), 8) << "icon " << icon << "'s picture";
        }
    }
    {
        // The groups' window where its settings put it, 2820 x 3800 twips by default: the title
        // across the top, the grid under it, the button 100 twips in from the bottom right.
        const QImage picture = drawn.picture(&groups);
        EXPECT_EQ(groups.pos(), QPoint(px(3000), px(1500)));
        EXPECT_EQ(picture.size(), QSize(px(2820), px(3800)));
        QWidget* title = test::named(groups, "Lab_Windows");
        EXPECT_EQ(title->geometry(), QRect(0, 0, groups.width(), title->height()));
        EXPECT_TRUE(showsText(picture, title, g.texts.ReadString(276)));
        QWidget* grid = test::named(groups, "SpreadACD");
        EXPECT_EQ(grid->pos(), QPoint(0, title->height()));
        EXPECT_NEAR(grid->width(), px(2820 - 50), 1);
        const QRect ok = test::named(groups, "Cde_Ok")->geometry();
        EXPECT_NEAR(ok.top(), px(3800 - 450), 1);
        // right() is the last pixel inside the rectangle, so 1 is added to get the edge: 2820 -
        // 100 = 2720 twips, about 181 pixels.
        EXPECT_NEAR(ok.right() + 1, px(2820 - 100), 1);
        auto* table = qobject_cast<QTableWidget*>(grid);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            const QRect cell = table->visualItemRect(table->item(row, 0));
            // Looks for the text's own colour in each name's cell, mapped from the viewport to the
            // window that was pictured.
            EXPECT_TRUE(test::inkIn(picture, QRect(table->viewport()->mapTo(&groups, cell.topLeft()), cell.size()),
                                    table->palette().color(QPalette::Text).rgb()))
                << "row " << row;
        }
    }
    {
        // Six columns 1500 twips apart, each heading over its figure on its coloured panel.
        const QImage picture = drawn.picture(&statistics);
        const double dpi = test::screenDpi(&statistics);
        EXPECT_EQ(picture.size(), QSize(px(9000, dpi), px(1545, dpi)));
        // In column order; the numbers are not continuous, as 377 is not a heading.
        const int headings[] = {376, 378, 379, 380, 381, 382};
        for (int i = 0; i < 6; ++i) {
            // A width of 1485 in steps of 1500 leaves 15 twips between columns. The heading ends
            // at 805, above the panel that starts at 870, and the figure from 990 to 1410 lies
            // inside that panel.
            EXPECT_TRUE(test::placedAt(statistics.header(i), test::twipsRect(1500 * i, 105, 1485, 700, dpi), &statistics, 1));
            EXPECT_TRUE(test::placedAt(statistics.fieldValue(i), test::twipsRect(1500 * i, 990, 1485, 420, dpi), &statistics, 1));
            EXPECT_TRUE(showsText(picture, statistics.header(i), g.texts.ReadString(headings[i])));
            EXPECT_TRUE(showsText(picture, statistics.fieldValue(i)));
            // The panels are numbered from 1, so column 0 has Label3_1.
            QWidget* panel = test::named(statistics, qPrintable(QStringLiteral("Label3_%1").arg(i + 1)));
            EXPECT_TRUE(test::placedAt(panel, test::twipsRect(1500 * i, 870, 1485, 675, dpi), &statistics, 1));
            const QRect r = test::placeIn(panel);
            // Two opposite corners of the same colour stand for an evenly filled panel. The ground
            // is sampled at height 2, above the headings, which start at 105 twips or 7 pixels.
            const QRgb colour = test::colourAt(picture, r.topLeft() + QPoint(3, 3));
            EXPECT_EQ(test::colourAt(picture, r.bottomRight() - QPoint(3, 3)), colour) << i;
            EXPECT_NE(colour, test::colourAt(picture, {r.left() + 3, 2})) << "panel " << i << " on the window's ground";
        }
    }
}

} // namespace
