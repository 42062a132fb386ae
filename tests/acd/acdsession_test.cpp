/*
 * Checks what the opening and closing messages of an ACD or CSTA session do to the flags, the
 * agent state, the neighbours and the wire. Opcodes 500 and 501 start and stop the ACD session,
 * 507 reports not ready, 508 and 521 start the application links. Settings are read while a start
 * is handled, so each test writes them before it sends the frame. Several tests send the same
 * start repeatedly on one fixture, so lists and flags left by an earlier pass matter.
 */
#include "tests/acd/acdfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {
using test::kConnexion;
using test::kTelephone;

class AcdSession : public ::testing::Test, protected test::AcdFixture {};

TEST_F(AcdSession, StartRunsItsStepsInOrder)
{
    // LogPause 1 produces the 0105 frame on the link, ahead of the 0600 frame on the connection
    // window.
    param(QStringLiteral("LogPause"), QStringLiteral("1"));
    param(QStringLiteral("Time_Inactivite"), QStringLiteral("30"));
    server(500, QStringLiteral("Oui|Non|"));

    EXPECT_TRUE(flags.Flag_SessionACD());
    EXPECT_TRUE(flags.Flag_InitConnexion());
    EXPECT_EQ(peers.opt3a, true);
    EXPECT_EQ(peers.opt3b, false);
    EXPECT_EQ(wire.take(), QStringList({"link 0105000000", "window 0600000000"}));
    EXPECT_EQ(owner.states, std::vector<qint32>({2}));
    EXPECT_EQ(frm.AgentACD(), 2);
    EXPECT_EQ(peers.calls, QStringList({"InitTableCom"}));
    EXPECT_TRUE(owner.actions.isEmpty());
    EXPECT_EQ(peers.inactivity, 30);
    EXPECT_EQ(sessions.Time_Inactivite(), 30);
    const QStringList lines = trace();
    const qsizetype init = lines.indexOf(QStringLiteral(" Initialisation des qualifications "));
    const qsizetype finish = lines.indexOf(QStringLiteral(" Fin  ============ACDCSTA_VYL_START "));
    // indexOf gives -1 for a line that is absent. Without this check a missing first line would
    // still let the order comparison pass.
    ASSERT_GE(init, 0);
    EXPECT_GT(finish, init);
}

TEST_F(AcdSession, WrapUpOptionsAndPauseSettings)
{
    struct Row {
        QString payload;
        QString logPause;
        bool opt3a;
        bool opt3b;
        QStringList frames;
    };
    // LogPause 2 sends 0104, while 3, "abc" and an empty value send no link frame. An option is
    // turned off just by the exact text "Non": an empty payload and the lower-case "non" both
    // leave it on.
    const std::vector<Row> rows = {
        {"Non|Non|", "2", false, false, {"link 0104000000", "window 0600000000"}},
        {"", "3", true, true, {"window 0600000000"}},
        {"non|Oui|", "abc", true, true, {"window 0600000000"}},
        {"Oui|Non|", "", true, false, {"window 0600000000"}},
    };
    for (const Row& row : rows) {
        param(QStringLiteral("LogPause"), row.logPause);
        server(500, row.payload);
        EXPECT_EQ(peers.opt3a, row.opt3a) << row.payload.toStdString();
        EXPECT_EQ(peers.opt3b, row.opt3b) << row.payload.toStdString();
        EXPECT_EQ(wire.take(), row.frames) << row.logPause.toStdString();
    }
}

// Emptied lists are not of size zero: each keeps a single entry 0, while NbQualifIN and
// NbQualifOUT become false. The three messages before the start put codes in place so that the
// reset has something to remove.
TEST_F(AcdSession, StartEmptiesTheQualificationCodes)
{
    server(532, QStringLiteral("7|1|Vente|"));
    server(537, QStringLiteral("4|Info|"));
    server(536, QStringLiteral("5|Relance|"));
    server(500);
    ASSERT_EQ(qualifications.TabQualifACD().size(), 1u);
    EXPECT_EQ(qualifications.TabQualifACD()[0].num_qualif, std::vector<qint32>({0}));
    EXPECT_EQ(qualifications.TabQualifIN().Num, std::vector<qint32>({0}));
    EXPECT_EQ(qualifications.TabQualifOUT().Num, std::vector<qint32>({0}));
    EXPECT_FALSE(qualifications.NbQualifIN());
    EXPECT_FALSE(qualifications.NbQualifOUT());
}

// The softphone frame goes through the link object, so without one it is left out while the 0600
// frame still goes to the connection window.
TEST_F(AcdSession, SoftphoneModeAnnouncesItselfAfterTheReadyRequest)
{
    peers.zoiper = true;
    server(500);
    EXPECT_EQ(wire.take(), QStringList({"window 0600000000", "link 9991000015Zoiper|101|201|"}));
    peers.calls.clear();
    wire.linkObject = false;
    server(500);
    EXPECT_EQ(wire.take(), QStringList({"window 0600000000"}));
}

TEST_F(AcdSession, ForwardingPutsTheAgentInPause)
{
    struct Row {
        QString ext;
        QString intern;
        bool internalForwarding;
        bool dnd;
        QString administrative;
        QStringList actions;
    };
    // Any one of four sources counts as forwarding: the external number, the internal number,
    // internal forwarding or the administrative flag. A number made of blanks does not, so the
    // first row asks for nothing. The stored RenvoiAdministratif setting then picks the action:
    // "Oui" gives MnuPostTraitement_Click, "Non" or empty gives MnuPauseCafe_Click.
    const std::vector<Row> rows = {
        {"   ", "", false, false, "Oui", {}},
        {"0612", "", false, false, "", {"MnuPauseCafe_Click"}},
        {"", " 2001 ", false, false, "Oui", {"MnuPostTraitement_Click"}},
        {"", "", true, false, "Non", {"MnuPauseCafe_Click"}},
        {"", "", false, true, "Oui", {"MnuPostTraitement_Click"}},
    };
    for (const Row& row : rows) {
        param(QStringLiteral("RenvoiVYLExt"), row.ext);
        param(QStringLiteral("RenvoiVYLInt"), row.intern);
        param(QStringLiteral("RenvoiAdministratif"), row.administrative);
        peers.internalForwarding = row.internalForwarding;
        peers.renvoiAdministratif = row.dnd;
        // Actions pile up across rows, so the list is emptied before each start.
        owner.actions.clear();
        server(500);
        EXPECT_EQ(owner.actions, row.actions) << row.ext.toStdString() << row.intern.toStdString();
    }
}

TEST_F(AcdSession, SupervisionWindowAtSessionStart)
{
    const QString sup = QStringLiteral("SUPERVISION_VYL");
    server(500);
    EXPECT_FALSE(sessions.InitSupVYL());
    EXPECT_FALSE(peers.calls.contains(QStringLiteral("ouvrirSupVyl 0")));

    // InitSupVYL decides whether the window opens and AffSupVYL whether it is topmost: 2 gives 1,
    // and the unreadable "x" further down gives 0.
    param(QStringLiteral("InitSupVYL"), QStringLiteral("1"), sup);
    param(QStringLiteral("AffSupVYL"), QStringLiteral("2"), sup);
    wire.take();
    server(500);
    EXPECT_TRUE(sessions.InitSupVYL());
    EXPECT_TRUE(peers.calls.contains(QStringLiteral("ouvrirSupVyl 1")));
    EXPECT_EQ(wire.take().last(), QStringLiteral("link 002100000810.1.2.3"));

    // Without a link object the window still opens, but the 0021 frame that carries its returned
    // text is not sent.
    param(QStringLiteral("AffSupVYL"), QStringLiteral("x"), sup);
    wire.linkObject = false;
    peers.calls.clear();
    server(500);
    EXPECT_EQ(peers.calls, QStringList({"InitTableCom", "ouvrirSupVyl 0"}));
    EXPECT_EQ(wire.take(), QStringList({"window 0600000000"}));
}

TEST_F(AcdSession, InactivityDelayThatIsNotANumberTurnsTheTimerOff)
{
    // The last value is above 2147483647, the largest 32-bit integer, and is treated like text
    // that is not a number: the delay becomes 0.
    for (const QString& value : {QStringLiteral("abc"), QString(), QStringLiteral("99999999999")}) {
        param(QStringLiteral("Time_Inactivite"), value);
        // Emptied so that the 0 checked below must come from this start and not from the previous
        // value.
        peers.inactivity.reset();
        server(500);
        EXPECT_EQ(peers.inactivity, 0) << value.toStdString();
    }
}

TEST_F(AcdSession, StopLogsOffAndAFollowingNotReadyOnlySetsState0)
{
    server(500);
    // Both flags are set by hand so that the checks after 501 prove they were cleared.
    flags.setFlag_ConnexionOK(true);
    flags.setFlag_DemandeDeconnexion(true);
    wire.take();
    owner.states.clear();
    server(501);
    EXPECT_FALSE(flags.Flag_InitConnexion());
    EXPECT_FALSE(flags.Flag_ConnexionOK());
    EXPECT_FALSE(flags.Flag_DemandeDeconnexion());
    EXPECT_EQ(owner.actions, QStringList({"MnuDeconnexion_Click"}));
    EXPECT_TRUE(errors().contains(QStringLiteral("VYL : Reception socket  - Err=  CSTA_VYL_STOP")));

    // The stop has already cleared the session flags, so 507 finds no session to leave. It sets
    // state 0 and sends 0100 to the server without asking for a second log-off.
    server(507);
    EXPECT_EQ(owner.actions, QStringList({"MnuDeconnexion_Click"}));
    EXPECT_EQ(owner.states, std::vector<qint32>({0}));
    EXPECT_EQ(wire.take(), QStringList({"server 0100000000"}));
}

TEST_F(AcdSession, NotReadyDuringASessionLogsOff)
{
    // Each pass sets exactly one of the two flags, which shows that either is enough for 507 to
    // log off. No agent state is set on this path, unlike the case without a session.
    for (const bool inAcd : {true, false}) {
        flags.setFlag_InitConnexion(inAcd);
        flags.setFlag_ConnexionOK(!inAcd);
        flags.setFlag_DemandeDeconnexion(true);
        owner.actions.clear();
        server(507);
        EXPECT_EQ(owner.actions, QStringList({"MnuDeconnexion_Click"}));
        EXPECT_FALSE(flags.Flag_DemandeDeconnexion());
        EXPECT_TRUE(owner.states.empty());
    }
}

TEST_F(AcdSession, ApplicationCstaStart)
{
    QSignalSpy up(&sessions, &session::AcdSessionMessages::cstaLinkUp);
    // This opcode expects no data. The unexpected payload is traced and ignored, and the link
    // still comes up.
    server(508, QStringLiteral("junk|"));
    EXPECT_TRUE(flags.Flag_ConnexionOK());
    EXPECT_EQ(peers.calls, QStringList({"InitTableCom"}));
    EXPECT_EQ(wire.take(), QStringList({"window 0601000000"}));
    EXPECT_EQ(up.size(), 1);
    EXPECT_EQ(traced(QStringLiteral(" Opcode 508 : données non attendues, ignorées : junk|")).size(), 1);
}

TEST_F(AcdSession, NortelStartWithAStoredLineNameAsksNothing)
{
    // A stored line name is enough to skip the identification window. The frame carries the agent
    // name and the line name: "101|LIGNE1|" is 4 + 7 = 11 bytes.
    param(QStringLiteral("LineName"), QStringLiteral("LIGNE1"), kTelephone);
    QSignalSpy up(&sessions, &session::AcdSessionMessages::cstaLinkUp);
    server(521);
    EXPECT_EQ(peers.calls, QStringList({"InitTableCom"}));
    EXPECT_EQ(wire.take(), QStringList({"window 0602000011101|LIGNE1|"}));
    EXPECT_TRUE(flags.Flag_ConnexionOK());
    EXPECT_EQ(up.size(), 1);
}

TEST_F(AcdSession, NortelStartAsksForTheLineName)
{
    struct Row {
        std::optional<session::IdentificationAnswer> answer;
        QString nameBv;
        QString lineName;
        QString frame;
    };
    // Rows build on each other through the shared identity. The first changes the name from 101 to
    // 102; the second gives no answer and the third a refused name, so both keep 102. A refused
    // name does not block the line name: L3 is still taken.
    const std::vector<Row> rows = {
        {session::IdentificationAnswer{"102", "", "", "L2"}, "102", "L2", "window 0602000007102|L2|"},
        {std::nullopt, "102", "", "window 0602000005102||"},
        {session::IdentificationAnswer{"../x", "", "", "L3"}, "102", "L3", "window 0602000007102|L3|"},
    };
    for (const Row& row : rows) {
        // The previous row stored a line name, which would suppress the question, so it is blanked
        // first.
        param(QStringLiteral("LineName"), QString(), kTelephone);
        peers.identification = row.answer;
        peers.calls.clear();
        server(521);
        EXPECT_EQ(peers.calls, QStringList({"InitTableCom", "identification"}));
        EXPECT_EQ(identity.nameBv(), row.nameBv);
        EXPECT_EQ(session.LineName, row.lineName);
        // The line name is written to both the per-user and the management settings, even when it
        // is empty as in the second row.
        EXPECT_EQ(settings.LireParam(kTelephone, QStringLiteral("LineName")), row.lineName);
        EXPECT_EQ(settings.LireGestion(kTelephone, QStringLiteral("LineName")), row.lineName);
        EXPECT_EQ(settings.LireParam(kConnexion, QStringLiteral("IDENTIFICATION")),
                  QStringLiteral("Non"));
        EXPECT_EQ(wire.take(), QStringList({row.frame}));
    }
    // One trace line for each of the three starts, but a single refusal, from "../x".
    EXPECT_EQ(traced(QStringLiteral(" FrmUtilisateur APPLI_NORTEL_TAPI_VYL_START ")).size(), 3);
    EXPECT_EQ(traced(QStringLiteral(" APPLI_NORTEL_TAPI_VYL_START : identifiant refusé : ../x")).size(), 1);
}

TEST_F(AcdSession, AutomaticLogOffNotice)
{
    QSignalSpy notice(&sessions, &session::AcdSessionMessages::autoLogoffNoticeRequested);
    server(520);
    EXPECT_EQ(notice.size(), 1);
}

} // namespace
