/*
 * Follows the status bar as the agent changes state: which icon is lit, how long each has been
 * lit, the wrap-up countdown, blinking and tooltips. Setting the state on the form updates the
 * icons, and the lit icon decides which counter runs. Time comes from the fixture's clock, so a
 * test advances the clock and then calls the timer by hand. Counters are worked out from elapsed
 * time and not from the number of ticks.
 */
#include "tests/support/statusbarfixture.h"

#include "platform/numbers.h"

#include <gtest/gtest.h>
#include <string>

using namespace dalvora;
using agent::StateImage;
using agent::StatusBarIcons;

namespace {

class StatusBarTest : public ::testing::Test, protected test::StatusBarFixture {
protected:
    // Lit icon and its picture, the others' pictures, as "L" lit, "o" off, "2" wrap-up asked.
    QString view() const
    {
        // A request and the lit icon can show together: "oo2L tag3" is wrap-up asked while ready
        // is lit. The tag comes from activeIcon, so the view also shows whether it agrees with the
        // pictures.
        QString out;
        for (int i = 0; i < 4; ++i) {
            const agent::StateIcon& e = bar.icons().icon(i);
            out += e.image == StateImage::Lit ? u'L' : e.image == StateImage::WrapUp2 ? u'2' : u'o';
        }
        return out + QStringLiteral(" tag%1").arg(bar.icons().activeIcon());
    }
    // Both steps are needed: the clock gives the elapsed time and the tick makes the counters read
    // it.
    void secs(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.advance(1000);
            bar.counters().TimerSec_Timer();
        }
    }
};

TEST_F(StatusBarTest, EachStateLightsItsIcon)
{
    const struct {
        qint32 state;
        const char* view;
    } cases[] = {
        {1, "oooL tag3"}, {7, "Looo tag0"}, {8, "oLoo tag1"}, {4, "ooLo tag2"}, {3, "oooo tag-1"},
        {6, "oooL tag3"}, {0, "oooo tag-1"}, {12, "oooL tag3"}, {-1, "oooL tag3"}, {2, "oooL tag3"},
    };
    for (const auto& c : cases) {
        frm.setAgentACD(c.state);
        EXPECT_EQ(view(), QLatin1String(c.view)) << c.state;
        EXPECT_EQ(bar.icons().EtatAffiche(), c.state);
        const int lit = bar.icons().activeIcon();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bar.icons().icon(i).borderStyle, i == lit ? 1 : 0) << c.state << " icon " << i;
    }
}

TEST_F(StatusBarTest, LoadShowsTheCurrentStateAndTheTooltips)
{
    frm.setAgentACD(8);
    bar.Load();
    EXPECT_EQ(view(), QStringLiteral("oLoo tag1"));
    // The text numbers do not follow the icon order: pause has T1405 and meeting T1404.
    EXPECT_EQ(bar.icons().icon(0).tip, QStringLiteral("T1405"));
    EXPECT_EQ(bar.icons().icon(1).tip, QStringLiteral("T1404"));
    EXPECT_EQ(bar.icons().icon(2).tip, QStringLiteral("T1439"));
    EXPECT_EQ(bar.icons().icon(3).tip, QStringLiteral("T1406"));
    EXPECT_EQ(bar.layout().icon(1), QPoint(660, 15));
}

TEST_F(StatusBarTest, WrapUpAskedDuringACallKeepsItsPictureWithinTheReadyGroup)
{
    options.setFlag_Opt3a(true);
    serverState(6);
    bar.ImgEtat_Click(StatusBarIcons::kWrapUp);
    EXPECT_EQ(view(), QStringLiteral("oo2L tag3"));
    // Going from 6 to 1 stays within the ready group, so the request keeps its picture. State 4
    // grants it and the lit picture takes its place.
    frm.setAgentACD(1);
    EXPECT_EQ(view(), QStringLiteral("oo2L tag3"));
    frm.setAgentACD(4);
    EXPECT_EQ(view(), QStringLiteral("ooLo tag2"));
}

TEST_F(StatusBarTest, CountersAddUpPerIconAndClearWhenTheAgentLeaves)
{
    frm.setAgentACD(7);
    secs(10);
    frm.setAgentACD(1);
    secs(20);
    frm.setAgentACD(7);
    secs(5);
    // The pause counter resumes where it stopped: 10 seconds, then 5 more after the stay in ready,
    // give 15.
    EXPECT_EQ(bar.counters().Cpt_Img(0), QStringLiteral("00:15"));
    EXPECT_EQ(bar.counters().Cpt_Img(3), QStringLiteral("00:20"));
    EXPECT_EQ(bar.GetPauseCafe(), 15);
    // Ringing and calls light the ready icon too: its counter runs on.
    frm.setAgentACD(5);
    secs(1);
    EXPECT_EQ(bar.counters().Cpt_Img(3), QStringLiteral("00:21"));
    frm.setAgentACD(3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bar.counters().CptEtat(i), 0);
        EXPECT_TRUE(bar.counters().Cpt_Img(i).isEmpty());
    }
    // State 3 clears the counters and also stops them, so further seconds add nothing.
    secs(3);
    EXPECT_TRUE(bar.counters().Cpt_Img(3).isEmpty());
}

TEST_F(StatusBarTest, ALateTickCountsEverySecondThatPassed)
{
    frm.setAgentACD(1);
    secs(2);
    // A modal box held the event loop for 7.3 s: one tick, seven seconds.
    clock.advance(7300);
    bar.counters().TimerSec_Timer();
    EXPECT_EQ(bar.counters().Cpt_Img(3), QStringLiteral("00:09"));
    // A tick a little early still counts its second, and no second is counted twice.
    clock.advance(900);
    bar.counters().TimerSec_Timer();
    bar.counters().TimerSec_Timer();
    EXPECT_EQ(bar.counters().Cpt_Img(3), QStringLiteral("00:10"));
}

TEST_F(StatusBarTest, CounterFormat)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{1, "00:01"}, {309, "05:09"}, {3599, "59:59"}, {3600, "01:00:00"}, {3909, "01:05:09"},
                 {360000, "100:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(agent::CounterTimers::FormatCounter(c.seconds), QLatin1String(c.text)) << c.seconds;
}

TEST_F(StatusBarTest, WrapUpCountdownCountsToZeroThenHides)
{
    frm.setAgentACD(4);
    bar.setCpt_TpsWrapUp(QStringLiteral("3"));
    // Setting the duration does not show the countdown; the first tick does, already one second
    // down.
    EXPECT_FALSE(bar.counters().Cpt_TpsWrapUpVisible());
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        secs(1);
        seen << (bar.counters().Cpt_TpsWrapUpVisible() ? bar.counters().Cpt_TpsWrapUp() : QStringLiteral("-"));
    }
    // Zero stays visible for one tick, and the next tick hides the countdown.
    EXPECT_EQ(seen, QStringList({"2", "1", "0", "-", "-"}));

    bar.setCpt_TpsWrapUp(QStringLiteral("30"));
    secs(1);
    EXPECT_EQ(bar.counters().Cpt_TpsWrapUp(), QStringLiteral("29"));
    // Leaving wrap-up abandons the 29 seconds left: the next tick hides the countdown and sets it
    // to 0.
    frm.setAgentACD(1);
    secs(1);
    EXPECT_FALSE(bar.counters().Cpt_TpsWrapUpVisible());
    EXPECT_EQ(bar.counters().Cpt_TpsWrapUp(), QStringLiteral("0"));
}

// The link writes the server's duration back as the number it read, whatever its size.
TEST_F(StatusBarTest, WrapUpCountdownOfAHugeDurationCountsOn)
{
    frm.setAgentACD(4);
    // The first value lies just under the limit of a signed 64-bit integer and the others far
    // beyond it, so counting in integers would overflow, which the minus sign check looks for.
    for (const char* announced : {"9.22337e+18", "3.03667e+31", "1e+300"}) {
        bar.setCpt_TpsWrapUp(QLatin1String(announced));
        secs(1);
        secs(1);
        EXPECT_TRUE(bar.counters().Cpt_TpsWrapUpVisible()) << announced;
        const QString shown = bar.counters().Cpt_TpsWrapUp();
        EXPECT_FALSE(shown.startsWith(u'-')) << announced << " " << qPrintable(shown);
        // Compared as a ratio: at these sizes one second is smaller than the gap between
        // neighbouring doubles, so the two ticks cannot be seen in the value.
        EXPECT_NEAR(platform::val(shown) / std::stod(announced), 1.0, 1e-9) << announced << " " << qPrintable(shown);
    }
}

TEST_F(StatusBarTest, DisplayStopsTheBlinkExceptInWrapUp)
{
    serverState(6);
    bar.ImgEtat_Click(StatusBarIcons::kPause);
    EXPECT_TRUE(bar.icons().blinkActive(0));
    frm.setAgentACD(4); // the call ended in wrap-up: the pause is still asked for
    EXPECT_TRUE(bar.icons().blinkActive(0));
    // The first tick brings the border to a known phase and the second must reverse it. Calling
    // the timer directly avoids waiting for real time.
    bar.icons().TimerImg_Timer(0);
    const int border = bar.icons().icon(0).borderStyle;
    bar.icons().TimerImg_Timer(0);
    EXPECT_NE(bar.icons().icon(0).borderStyle, border);
    frm.setAgentACD(7);
    EXPECT_FALSE(bar.icons().blinkActive(0));
    EXPECT_FALSE(bar.icons().blinkActive(1));
    // Once the pause is granted, the border must rest at 1 whatever phase the blink had reached.
    EXPECT_EQ(bar.icons().icon(0).borderStyle, 1);
}

TEST_F(StatusBarTest, MeetingTooltipCarriesThePickedReasonAndFollowsTheLanguage)
{
    frm.setMotifPauseEnCours(QStringLiteral("Formation"));
    serverState(8);
    EXPECT_EQ(bar.icons().icon(1).tip, QStringLiteral("T1404 - Formation"));
    // The tooltip is spoilt on purpose: the fixture gives T1405 again after the language change,
    // so without this the rewrite would go unnoticed.
    bar.icons().setTip(0, QStringLiteral("autre"));
    f.texts.SetLangueVYL(2);
    EXPECT_EQ(bar.icons().icon(0).tip, QStringLiteral("T1405"));
}

} // namespace
