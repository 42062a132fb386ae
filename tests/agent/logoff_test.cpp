/*
 * Checks the two ways out, log-off and quit, mainly through the journal, where the fixture's
 * collaborators write their calls in order. Each click does part of its work at once and leaves
 * the end to the event loop: log-off reaches state 3 later, and quit asks for the program's end
 * later. The tests therefore compare the journal right after the click and then wait on a signal.
 * Forwarding of calls during the absence depends on the PBX type, the stored destination and any
 * forwarding already set.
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

class LogOffTest : public ::testing::Test, protected test::StatusBarFixture {
protected:
    // Sets the three inputs of the away forwarding together: the profile's permission, the PBX
    // type and the stored destination. A test that skips this call depends on the fixture's
    // defaults.
    void forwardForAbsence(qint16 typePabx, const QString& renvoiVylAll)
    {
        link.renvPause = true;
        pabx.setTypePABX(typePabx);
        f.settings.EcrireParam(kVyl, QStringLiteral("RenvoiVYLALL"), renvoiVylAll);
    }
};

TEST_F(LogOffTest, LogOffForwardsThenClosesTheLinkAndEndsLoggedOff)
{
    forwardForAbsence(100, QString());
    // Another parameter file is selected first, so that the later check on CheminConfig proves
    // that log-off goes back to the station's configuration.
    ASSERT_TRUE(f.settings.ChoisirFichierParam(QStringLiteral("4001"), 1));
    serverState(1);
    logOff.MnuDeconnexion_Click();
    // The whole list is compared, so order counts: the forwarding frame has to leave before
    // Deconnection, while the link can still carry it.
    EXPECT_EQ(journal.lines,
              QStringList({"Flag_DemandeDeconnexion", "99950000061|8888", "surveillance effacee",
                           "FermerFicheAutoAcd", "ArreterTemposRedirection", "Deconnection",
                           "Flag_CnxAcceptee efface", "ObjMessage", "ObjAppel", "SupVyl"}));
    EXPECT_FALSE(f.traceLines().filter(QStringLiteral("MnuDeconnexion_Click :Demanande de deconnexion")).isEmpty());
    // Icon, tooltip and menu already show the logged-off agent here, although AgentACD stays 1
    // until the timer fires.
    EXPECT_EQ(frm.trayIcon(), agent::AgentIcon::IconeAgentACDStop);
    EXPECT_EQ(frm.trayTip(), QStringLiteral("T1423"));
    EXPECT_TRUE(frm.menu().entry(menu::kMnuConnexion).enabled);
    EXPECT_FALSE(frm.menu().entry(menu::kMnuDeconnexion).enabled);
    EXPECT_FALSE(frm.menu().entry(menu::kMnuDisponible).enabled);
    EXPECT_FALSE(frm.menu().entry(menu::kMnuPauseCafe).enabled);
    EXPECT_FALSE(frm.menu().entry(menu::kMnuPostTraitement).enabled);
    EXPECT_EQ(f.settings.CheminConfig(), foundation::Settings::kStationConfig);
    // The logged-off state comes in the timer's own tick.
    EXPECT_EQ(frm.AgentACD(), 1);
    EXPECT_TRUE(logOff.TimerDeconnectActive());
    QSignalSpy state(&frm, &agent::ConnectFRM::agentStateChanged);
    ASSERT_TRUE(state.wait(1000));
    EXPECT_EQ(frm.AgentACD(), 3);
    // TabFileAttente is absent from the list compared above, so it was written by the deferred
    // part.
    EXPECT_EQ(journal.lines.last(), QStringLiteral("TabFileAttente"));
    EXPECT_EQ(bar.icons().activeIcon(), -1);
}

TEST_F(LogOffTest, LogOffWithoutALinkLeavesTheOtherWindows)
{
    socket.present = false;
    logOff.MnuDeconnexion_Click();
    // Compared with a log-off over a link, Deconnection, ObjMessage, ObjAppel and SupVyl are
    // missing. The local clean-up still runs and state 3 is still reached.
    EXPECT_EQ(journal.lines, QStringList({"Flag_DemandeDeconnexion", "surveillance effacee", "FermerFicheAutoAcd",
                                          "ArreterTemposRedirection", "Flag_CnxAcceptee efface"}));
    EXPECT_TRUE(frm.menu().entry(menu::kMnuConnexion).enabled);
    QSignalSpy state(&frm, &agent::ConnectFRM::agentStateChanged);
    ASSERT_TRUE(state.wait(1000));
    EXPECT_EQ(frm.AgentACD(), 3);
}

TEST_F(LogOffTest, AwayForwardingPayloads)
{
    // PBX 102 forwards to the stored destination, and its log-off and quit frames differ. PBX 100
    // sends 8888 even with 7000 stored, in the same frame for both ways out. An immediate
    // forwarding already in place suppresses both frames.
    const struct {
        qint16 pabx;
        const char* destination;
        bool immediate;
        const char* logOff; // empty: nothing sent
        const char* quit;
    } cases[] = {
        {102, "7000", false, "99950000071|7000|", "99950000061|7000"},
        {102, "", false, "", ""},
        {100, "7000", false, "99950000061|8888", "99950000061|8888"},
        {100, "", true, "", ""},
    };
    for (const auto& c : cases) {
        forwardForAbsence(c.pabx, QLatin1String(c.destination));
        if (c.immediate)
            forwardings.SetForwarding(1, QStringLiteral("5000"));
        // Cleared after the set-up, and again before quitting, so that each comparison sees the
        // frames of one click.
        journal.lines.clear();
        logOff.MnuDeconnexion_Click();
        EXPECT_EQ(frames(), *c.logOff ? QStringList({QLatin1String(c.logOff)}) : QStringList()) << c.pabx;
        journal.lines.clear();
        logOff.MnuQuitter_Click();
        EXPECT_EQ(frames(), *c.quit ? QStringList({QLatin1String(c.quit)}) : QStringList()) << c.pabx;
        // Drops the immediate forwarding so that it cannot suppress the frames of a later row.
        forwardings.EffacerTousRenvois();
    }
}

TEST_F(LogOffTest, QuitPublishesEventSeventeenClosesTheSocketThenEnds)
{
    forwardForAbsence(102, QStringLiteral("7000"));
    QSignalSpy end(&logOff, &agent::LogOffQuit::programEndRequested);
    logOff.MnuQuitter_Click();
    // Event 17 is published before the socket closes, and the forwarding frame goes out ahead of
    // both.
    EXPECT_EQ(journal.lines,
              QStringList({"99950000061|7000", "TabFileAttente", "FrmCommunication", "ObjMessage", "ObjAppel",
                           "SupVyl", "ArreterTemposRedirection", "17|", "FermerSocket"}));
    // The click itself must not end the program: the signal comes from the event loop, after
    // CloseContactsOutLook has had its turn.
    EXPECT_EQ(end.count(), 0);
    ASSERT_TRUE(end.wait(1000));
    EXPECT_EQ(journal.lines.last(), QStringLiteral("CloseContactsOutLook"));

    // Without a link the event is published and the program ends all the same.
    journal.lines.clear();
    socket.present = false;
    link.renvPause = false;
    logOff.MnuQuitter_Click();
    EXPECT_TRUE(journal.lines.contains(QStringLiteral("17|")));
    EXPECT_TRUE(end.wait(1000));
}

} // namespace
