/*
 * Clicks the four state icons of the status bar from different agent states and checks what goes
 * to the server and what the bar shows meanwhile. A click passes through ImgEtat_Click, which
 * weighs state, options, link and any drag in progress. A request may then blink or change its
 * picture until a new state arrives. The frames and the display are checked separately because
 * they can differ: without a link nothing is sent, yet the request is still shown.
 */
#include "tests/support/statusbarfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using agent::StateImage;
using agent::StatusBarIcons;

namespace {
using test::kVyl;

class StateIconsTest : public ::testing::Test, protected test::StatusBarFixture {
protected:
    // Both wrap-up options are switched on so that the wrap-up icon can send its frames; the last
    // test turns them off to see the refusal.
    StateIconsTest()
    {
        options.setFlag_Opt3a(true);
        options.setFlag_Opt3b(true);
    }
};

TEST_F(StateIconsTest, FramesOfEachIconFromEachState)
{
    // The ready icon sends this frame from every state listed, alone or after another step, so it
    // is named once.
    const QString ready31 = QStringLiteral("999800000331|");
    const struct {
        int icon;
        qint32 state;
        QStringList journal;
        bool blinkPause;
        bool blinkMeeting;
    } cases[] = {
        {0, 6, {"0104000000"}, true, false},
        {0, 1, {"0104000000"}, true, false},
        {0, 4, {"0104000000"}, true, false},
        {0, 8, {"0104000000"}, false, false},
        {0, 7, {}, false, false},
        {0, 3, {}, false, false},
        {0, 0, {}, false, false},
        {1, 6, {"0105000000"}, false, true},
        {1, 4, {"0105000000"}, false, true},
        {1, 8, {}, false, false},
        {1, 7, {}, false, false},
        {1, 3, {}, false, false},
        {1, 0, {}, false, false},
        {2, 6, {"0608000000"}, false, false},
        {2, 4, {"0609000000"}, false, false},
        {2, 7, {}, false, false},
        {2, 8, {}, false, false},
        {2, 1, {}, false, false},
        {3, 7, {"0106000000", ready31}, false, false},
        {3, 8, {"0106000000", ready31}, false, false},
        {3, 4, {"0106000000", ready31}, false, false},
        {3, 3, {"MnuConnexion_Click", ready31}, false, false},
        {3, 1, {ready31}, false, false},
        {3, 6, {ready31}, false, false},
        {3, 0, {ready31}, false, false},
    };
    for (const auto& c : cases) {
        serverState(c.state);
        bar.ImgEtat_Click(c.icon);
        // The whole journal is compared, not just the frames, so that MnuConnexion_Click is seen
        // and seen ahead of the ready frame.
        EXPECT_EQ(journal.lines, c.journal) << "icon " << c.icon << " state " << c.state;
        EXPECT_EQ(bar.icons().blinkActive(0), c.blinkPause) << "icon " << c.icon << " state " << c.state;
        EXPECT_EQ(bar.icons().blinkActive(1), c.blinkMeeting) << "icon " << c.icon << " state " << c.state;
        frm.setAgentACD(1); // stops any blink for the next case
        frm.setAgentACD(c.state == 1 ? 2 : 1);
    }
}

TEST_F(StateIconsTest, WithoutALinkNothingIsSentButTheRequestBlinks)
{
    serverState(6);
    socket.present = false;
    bar.ImgEtat_Click(StatusBarIcons::kPause);
    bar.ImgEtat_Click(StatusBarIcons::kWrapUp);
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(bar.icons().blinkActive(0));
    // Wrap-up shows its request by another picture, where pause shows it by blinking.
    EXPECT_EQ(bar.icons().icon(StatusBarIcons::kWrapUp).image, StateImage::WrapUp2);
}

TEST_F(StateIconsTest, APauseGrantedWhileTheRequestLeftDoesNotBlink)
{
    // Queued before the click, the change to state 7 runs inside the click, once the frame has
    // gone. The decision to blink must therefore look at the state after the yield; the state read
    // on entry would start a blink for a pause already granted.
    serverState(6);
    // The server's answer is handled in the yield that follows the request.
    QMetaObject::invokeMethod(&frm, [this] { frm.setAgentACD(7); }, Qt::QueuedConnection);
    bar.ImgEtat_Click(StatusBarIcons::kPause);
    EXPECT_EQ(frames(), QStringList({"0104000000"}));
    EXPECT_FALSE(bar.icons().blinkActive(0));
    EXPECT_EQ(bar.icons().activeIcon(), StatusBarIcons::kPause);
}

TEST_F(StateIconsTest, ReadyUndoesTheAwayForwardingFirst)
{
    serverState(7);
    forwardings.SetForwarding(1, QStringLiteral("5000"));
    bar.ImgEtat_Click(StatusBarIcons::kReady);
    // Undoing the forwarding comes first, then 0106000000, as without a forwarding. The third
    // frame is counted but not compared.
    ASSERT_EQ(frames().size(), 3);
    EXPECT_EQ(frames().at(0), QStringLiteral("9995000007") + QStringLiteral("21|5000"));
    EXPECT_EQ(frames().at(1), QStringLiteral("0106000000"));

    // PBX 102: only when the profile forwards and a destination is set, blanks aside.
    pabx.setTypePABX(102);
    link.renvPause = true;
    // Three blanks count as no destination and leave the two usual frames. " 6000 " adds one in
    // front, and that frame does not carry the number.
    for (const auto& [destination, expected] :
         {std::pair{QStringLiteral("   "), 2}, std::pair{QStringLiteral(" 6000 "), 3}}) {
        f.settings.EcrireParam(kVyl, QStringLiteral("RenvoiVYLALL"), destination);
        journal.lines.clear();
        bar.ImgEtat_Click(StatusBarIcons::kReady);
        EXPECT_EQ(frames().size(), expected) << destination.toStdString();
        if (expected == 3) {
            EXPECT_EQ(frames().at(0), QStringLiteral("999500000421||"));
        }
    }
}

TEST_F(StateIconsTest, MeetingWithReasonsShowsThePickerAndClearsTheReason)
{
    reasons.AddReason(1, 11, QStringLiteral("Formation"));
    reasons.AddReason(2, 12, QStringLiteral("Réunion"));
    // Reason and tooltip are set by hand so that their clearing shows: the click must bring the
    // tooltip back to plain T1404 before a new reason is picked.
    frm.setMotifPauseEnCours(QStringLiteral("Formation"));
    bar.icons().setTip(StatusBarIcons::kMeetingIcon, QStringLiteral("T1404 - Formation"));
    QSignalSpy pickerAsked(&bar.commands(), &agent::StateIconCommands::ListePauseRequested);
    serverState(6);
    bar.ImgEtat_Click(StatusBarIcons::kMeetingIcon);
    EXPECT_EQ(pickerAsked.count(), 1);
    // With reasons loaded the click only asks for the picker; the frame is left to the pick
    // itself.
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(frm.MotifPauseEnCours().isEmpty());
    EXPECT_EQ(bar.icons().icon(StatusBarIcons::kMeetingIcon).tip, QStringLiteral("T1404"));
    // Logged off: no picker.
    serverState(3);
    bar.ImgEtat_Click(StatusBarIcons::kMeetingIcon);
    EXPECT_EQ(pickerAsked.count(), 1);
}

TEST_F(StateIconsTest, ClicksDuringADragAndWrapUpWithoutTheOptionsDoNothing)
{
    serverState(6);
    // A pressed icon counts as being dragged, so the click that follows is ignored until the
    // release. Without the release below, the option checks would pass because of the drag.
    bar.layout().pressIcon(QPoint(10, 10));
    bar.ImgEtat_Click(StatusBarIcons::kPause);
    EXPECT_TRUE(journal.lines.isEmpty());
    bar.layout().releaseIcon(0, QPoint(10, 10));

    options.setFlag_Opt3a(false);
    bar.ImgEtat_Click(StatusBarIcons::kWrapUp);
    EXPECT_TRUE(frames().isEmpty());
    // A refused wrap-up must not show the picture of a request either.
    EXPECT_EQ(bar.icons().icon(StatusBarIcons::kWrapUp).image, StateImage::Off);
    serverState(4);
    // Opt3a governs wrap-up asked in state 6 and Opt3b wrap-up in state 4, hence one check in each
    // state.
    options.setFlag_Opt3b(false);
    bar.ImgEtat_Click(StatusBarIcons::kWrapUp);
    EXPECT_TRUE(frames().isEmpty());
}

} // namespace
