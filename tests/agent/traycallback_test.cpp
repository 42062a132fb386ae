/*
 * Drives the tray icon's callback on a status bar fixture and checks what it leaves behind. A left
 * click goes through TrayEvent to the status bar or, with PABX type 106 and no monitoring, to a
 * signal for the Nortel bar; a right click opens the menu, whose entries come in through
 * MenuClick. Results are read back from the agent's state, the menu entries, the frames, the
 * signals and the settings. The link's flag and the agent's state are set before an action, since
 * they decide which way it goes.
 */
#include "agent/agentmenu.h"
#include "tests/support/statusbarfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
namespace menu = agent::menu;

namespace {
using test::kVyl;

class TrayCallbackTest : public ::testing::Test, protected test::StatusBarFixture {
protected:
    // A screen 28800 wide and 16200 high, against which the saved positions below are checked.
    TrayCallbackTest() { bar.layout().setScreenSize(28800, 16200); }
    QString enabled() const
    {
        QString out;
        // The order fixes what each letter means: "TTFFFT" is Deconnexion, Disponible and Quitter
        // enabled, the three between them disabled.
        for (const QString& name : {menu::kMnuDeconnexion, menu::kMnuDisponible, menu::kMnuConnexion,
                                    menu::kMnuPauseCafe, menu::kMnuPostTraitement, menu::kMnuQuitter})
            out += frm.menu().entry(name).enabled ? u'T' : u'F';
        return out;
    }
};

TEST_F(TrayCallbackTest, LeftClickTogglesTheStatusBarOnlyUnderAcdMonitoring)
{
    bar.setVisible(true);
    tray.TrayEvent(agent::TrayCallback::kLeftButtonUp);
    EXPECT_FALSE(bar.isVisible());
    tray.TrayEvent(agent::TrayCallback::kLeftButtonUp);
    EXPECT_FALSE(bar.isVisible()); // not monitored: nothing shows it

    // Under monitoring the same click also shows the hidden bar, and asks for it to be raised.
    link.initConnexion = true;
    // A negative Left is brought to 0, while Top 3000 lies within the 16200 of the screen and is
    // kept.
    f.settings.EcrireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL\\Log"), QStringLiteral("Left"), QStringLiteral("-500"));
    f.settings.EcrireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL\\Log"), QStringLiteral("Top"), QStringLiteral("3000"));
    QSignalSpy raised(&bar, &agent::StatusBar::raiseRequested);
    tray.TrayEvent(agent::TrayCallback::kLeftButtonUp);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(raised.count(), 1);
    EXPECT_EQ(bar.layout().left(), 0);
    EXPECT_EQ(bar.layout().top(), 3000);
    f.settings.EcrireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL\\Log"), QStringLiteral("Top"), QStringLiteral("99999"));
    // This click hides the bar; the new Top is checked after the next one, which shows it again.
    tray.TrayEvent(agent::TrayCallback::kLeftButtonUp);
    EXPECT_FALSE(bar.isVisible());
    tray.TrayEvent(agent::TrayCallback::kLeftButtonUp);
    EXPECT_EQ(bar.layout().top(), 0); // beyond the screen

    // Without monitoring, type 106 turns the click into a request for the Nortel bar, and the
    // visible status bar is not hidden as it was at the start.
    link.initConnexion = false;
    pabx.setTypePABX(106);
    QSignalSpy nortel(&tray, &agent::TrayCallback::nortelBarToggleRequested);
    tray.TrayEvent(agent::TrayCallback::kLeftButtonUp);
    EXPECT_EQ(nortel.count(), 1);
    EXPECT_TRUE(bar.isVisible());
}

TEST_F(TrayCallbackTest, TrayEventsAreNotReEnteredWhileTheMenuIsOpen)
{
    int nested = 0;
    // The handler runs inside the outer TrayEvent, so its own two calls arrive while the callback
    // is still busy.
    QObject::connect(&tray, &agent::TrayCallback::popupRequested, &tray, [&] {
        ++nested;
        // Made visible so that a left click let through would show: unmonitored, it would hide the
        // bar.
        bar.setVisible(true);
        tray.TrayEvent(agent::TrayCallback::kLeftButtonUp); // dropped
        tray.TrayEvent(agent::TrayCallback::kRightButtonUp); // dropped
    });
    tray.TrayEvent(agent::TrayCallback::kRightButtonUp);
    EXPECT_EQ(nested, 1);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(tray.lastMessage(), agent::TrayCallback::kRightButtonUp);
    // The busy mark must be gone once the popup's handlers return, or later clicks would be
    // dropped too.
    EXPECT_FALSE(tray.busy());
}

TEST_F(TrayCallbackTest, RecorderEntryOnlyWithACallInCommunication)
{
    profile.enr = true;
    tray.PrepareMenu();
    EXPECT_FALSE(frm.menu().entry(menu::kMnuEnregistreur).visible);
    const qint32 i = calls.AllouerCom();
    // State 3 puts the allocated call in communication, which together with enr makes the entry
    // visible.
    calls[i].Etat = 3;
    tray.PrepareMenu();
    EXPECT_TRUE(frm.menu().entry(menu::kMnuEnregistreur).visible);
    profile.enr = false;
    calls[i].Etat = 0;
    tray.PrepareMenu();
    EXPECT_TRUE(frm.menu().entry(menu::kMnuEnregistreur).visible); // left as it was
}

TEST_F(TrayCallbackTest, PauseSetsTheStateItselfOnlyWhenTheServerDoesNotDriveIt)
{
    tray.MenuClick(menu::kMnuPauseCafe);
    EXPECT_EQ(frames(), QStringList({"0104000000"}));
    EXPECT_EQ(frm.AgentACD(), 7);
    EXPECT_EQ(frm.trayIcon(), agent::AgentIcon::FeuPauseCafe);
    EXPECT_EQ(frm.trayTip(), QStringLiteral("T1417"));
    EXPECT_EQ(enabled(), QStringLiteral("TTFFFT"));

    // After a state from the server the same frame goes out, but the agent stays in state 1
    // instead of moving to 7.
    serverState(1);
    tray.MenuClick(menu::kMnuPauseCafe);
    EXPECT_EQ(frames(), QStringList({"0104000000"}));
    EXPECT_EQ(frm.AgentACD(), 1);
}

TEST_F(TrayCallbackTest, ReadyByMonitoringAndDoNotDisturb)
{
    // Without monitoring the state becomes 1 at once, along with the frame.
    tray.MenuClick(menu::kMnuDisponible);
    EXPECT_EQ(frm.AgentACD(), 1);
    EXPECT_EQ(frames(), QStringList({"0101000000"}));

    serverState(7);
    // With dnd set a question is asked, and here neither a frame nor a state change follows.
    profile.dnd = true;
    tray.MenuClick(menu::kMnuDisponible);
    EXPECT_EQ(questions.asked, QStringList({"T409|T408"}));
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(frm.AgentACD(), 7);

    profile.dnd = false;
    tray.MenuClick(menu::kMnuDisponible);
    EXPECT_EQ(frm.AgentACD(), 2); // busy until the server confirms
    EXPECT_EQ(frames(), QStringList({"0106000000"}));
    EXPECT_FALSE(f.traceLines().filter(QStringLiteral(" CT_AgentOccupe ************ 7 ")).isEmpty());

    serverState(1);
    pabx.setTypePABX(102);
    // With type 102 and renvPause this frame goes out alone, without the 0106 of the case above.
    link.renvPause = true;
    f.settings.EcrireParam(kVyl, QStringLiteral("RenvoiVYLALL"), QStringLiteral("7000"));
    tray.MenuClick(menu::kMnuDisponible);
    EXPECT_EQ(frames(), QStringList({"999500000421||"}));
}

TEST_F(TrayCallbackTest, MeetingEntryActsAsTheMeetingIcon)
{
    serverState(6);
    tray.MenuClick(menu::kMnuPostTraitement);
    EXPECT_EQ(frames(), QStringList({"0105000000"}));
    EXPECT_TRUE(bar.icons().blinkActive(1));
}

TEST_F(TrayCallbackTest, LanguageIsStoredInTheStationFileThenSwitchedLive)
{
    // A stale tip shows that the switch rewrites the tooltips of the existing bar.
    bar.icons().setTip(0, QStringLiteral("old"));
    tray.MenuClick(menu::kMnuGerman);
    EXPECT_EQ(f.settings.LireGestion(kVyl, QStringLiteral("Langue")), QStringLiteral("3"));
    EXPECT_EQ(f.texts.language(), 3);
    EXPECT_EQ(bar.icons().icon(0).tip, QStringLiteral("T1405"));
}

TEST_F(TrayCallbackTest, OtherEntriesReachTheirOwners)
{
    QSignalSpy config(&tray, &agent::TrayCallback::configurationRequested);
    QSignalSpy stat(&tray, &agent::TrayCallback::statisticsRequested);
    QSignalSpy acd(&tray, &agent::TrayCallback::acdGroupsRequested);
    tray.MenuClick(menu::kMnuConfiguration);
    EXPECT_EQ(config.count(), 0); // after the popup has closed
    // The signal is emitted later from the event loop, which wait() runs for up to a second.
    EXPECT_TRUE(config.wait(1000));
    tray.MenuClick(menu::kMnuStat);
    tray.MenuClick(menu::kMnuReceptionAppelsACD);
    tray.MenuClick(menu::kMnuConnexion);
    EXPECT_EQ(stat.count(), 1);
    EXPECT_EQ(acd.count(), 1);
    EXPECT_EQ(journal.lines, QStringList({"MnuConnexion_Click"}));
}

TEST_F(TrayCallbackTest, MenuEntriesEnabledByState)
{
    // Monitoring changes the answer for the same state: in state 4 the entries go from "FTFFFT" to
    // "FTFTTT", adding PauseCafe and PostTraitement.
    const struct {
        bool monitored;
        qint32 state;
        const char* enabled;
    } cases[] = {
        {false, 0, "TTFFFT"}, {false, 1, "TFFFFT"}, {false, 2, "FFFTTT"}, {false, 4, "FTFFFT"},
        {true, 1, "TFFTTT"},  {true, 2, "TFFTTT"},  {true, 4, "FTFTTT"},  {true, 7, "TTFFFT"},
        {true, 6, "FFFTTT"},  {true, 5, "FFFFFT"},  {true, 8, "TTFFFT"},
    };
    for (const auto& c : cases) {
        // Set before the state, so that the entries are worked out from both values of the row.
        link.initConnexion = c.monitored;
        frm.setAgentACD(c.state);
        EXPECT_EQ(enabled(), QLatin1String(c.enabled)) << c.monitored << " " << c.state;
    }
}

} // namespace
