/*
 * Runs EtablirConnexion through a harness with a fake CTI server and checks what comes out of it:
 * the frames sent, the order of window and peer calls, the messages asked, the flags and the
 * stored files. A test first prepares the stored settings and the server's behaviour, because the
 * call waits for the login to end before it returns, and then reads what the harness recorded. The
 * first half covers accepted, refused, dropped and application logins. The second half covers
 * demonstration mode, where the session is set up with no connection reaching the server.
 */
#include "connectharness.h"

#include <gtest/gtest.h>

using namespace dalvora;
using test::ConnectHarness;
using test::ctiFrame;

namespace {

const QByteArray kStoredBurst = "0007000003201" + test::computerFrame() + test::kLoginEnd;

struct AcceptedCase {
    const char* name;
    bool listReceived;
    bool textStyle; // the server switched to the text style before it accepted
    QByteArray after;
};

class Accepted : public ::testing::TestWithParam<AcceptedCase> {};

} // namespace

TEST_P(Accepted, FramesAfterTheAcceptance)
{
    const AcceptedCase& c = GetParam();
    ConnectHarness h;
    h.earlierLogin();
    h.subscribers.received = c.listReceived;
    // The flag is set from the acceptance callback and not before the call, since EtablirConnexion
    // clears it, as the second-call test below shows.
    h.acceptLogins([&] { h.link.flags().setFlag_ProtocoleTexte(c.textStyle); });

    ASSERT_TRUE(h.sequence.EtablirConnexion());

    EXPECT_TRUE(h.expect(h.acceptanceReplies() + c.after)) << qPrintable(h.server.lastError());
    // Matching the expected frames does not rule out an extra one, so a quiet period is checked
    // too; in the text style case this is what shows that neither 206 nor 224 is sent.
    EXPECT_TRUE(h.server.expectSilence(30));
    EXPECT_TRUE(h.link.flags().Flag_CnxAcceptee());
    ASSERT_NE(h.link.objSocket(), nullptr);
    EXPECT_EQ(h.link.objSocket()->EtatConnection(), 2);
    EXPECT_EQ(h.windows.calls, (QStringList{"dde", "message", "call"}));
    EXPECT_TRUE(h.questions.asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Connection, Accepted,
    ::testing::Values(AcceptedCase{"ListRequestedThenEnd", false, false, ctiFrame(206) + ctiFrame(224)},
                      AcceptedCase{"ListAlreadyReceived", true, false, ctiFrame(224)},
                      AcceptedCase{"TextStyleSendsNothing", false, true, QByteArray()}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Connection, AcceptedSessionWritesTheDisplayDefaults)
{
    ConnectHarness h;
    // The stored file mixes three kinds of value: a blank FenetreGestionCom, AffAppel already set
    // to Non, and display keys that are absent. The blank and absent ones must become Oui, while
    // Non must survive.
    h.folder.write(QStringLiteral("file/101.txt"),
                   "[TELEPHONE]\r\nTel=201\r\n[SOFTWARE\\Velmor\\VYL]\r\nFenetreGestionCom= \r\nAffAppel=Non\r\nKitShow=Oui\r\n");
    h.folder.write(QStringLiteral("file/gestion.txt"), h.folder.read(QStringLiteral("file/gestion.txt"))
                                                           + "[SOFTWARE\\Velmor\\VYL]\r\nKitShow=Oui\r\n");
    h.acceptLogins();

    ASSERT_TRUE(h.sequence.EtablirConnexion());

    const QString vyl = QStringLiteral("SOFTWARE\\Velmor\\VYL");
    EXPECT_EQ(h.perUser(vyl, QStringLiteral("FenetreGestionCom")), QStringLiteral("Oui")) << "a blank is rewritten";
    EXPECT_EQ(h.perUser(vyl, QStringLiteral("AffAppel")), QStringLiteral("Non"));
    for (const char* key : {"FenetreAppelEntrant", "AffAttente", "JournalAppellant"})
        EXPECT_EQ(h.perUser(vyl, QString::fromLatin1(key)), QStringLiteral("Oui")) << key;
    EXPECT_TRUE(h.sequence.AffAttente());
    EXPECT_EQ(h.windows.calls, (QStringList{"dde", "kit", "message", "call"}));
    EXPECT_EQ(h.peers.calls, QStringList{"InitAppliInformatique"});
}

TEST(Connection, ASecondCallWhileTheLinkExistsChangesNothing)
{
    ConnectHarness h;
    h.earlierLogin();
    h.acceptLogins();
    ASSERT_TRUE(h.sequence.EtablirConnexion());
    link::WinsockCls* first = h.link.objSocket();
    h.link.flags().setFlag_ProtocoleTexte(true);

    EXPECT_FALSE(h.sequence.EtablirConnexion());

    // The call returns false but still clears the text style flag; what it leaves alone is the
    // socket and the connection.
    EXPECT_FALSE(h.link.flags().Flag_ProtocoleTexte());
    EXPECT_EQ(h.link.objSocket(), first);
    // A second connection would reach the server only through the event loop, so it is given time
    // to arrive before the count is read.
    link::testing::runFor(50);
    EXPECT_EQ(h.server.connectionCount(), 1);
}

TEST(Connection, RefusedConnectionShowsTheSocketErrorAndReleasesTheLink)
{
    ConnectHarness h;
    // Nothing listens any more, so the attempt fails at the socket with 10061, the Winsock code
    // for a refused connection.
    h.server.stopListening();

    EXPECT_FALSE(h.sequence.EtablirConnexion());

    EXPECT_EQ(h.link.objSocket(), nullptr);
    ASSERT_EQ(h.questions.asked.size(), 1);
    const QString& box = h.questions.asked.front();
    EXPECT_TRUE(box.startsWith(QStringLiteral("Connexion au serveur CTI/La connexion au serveur CTI a échoué.\r\n"
                                              "    ° Vérifiez que le serveur CTI est démarré\r\n")))
        << qPrintable(box);
    EXPECT_TRUE(box.contains(QStringLiteral("\r\n\r\n    ° Erreur réseau n° 10061 - "))) << qPrintable(box);
    EXPECT_TRUE(h.errorLog().contains(QStringLiteral("EtablirConnexion  - Err=  10061 - "))) << qPrintable(h.errorLog());
    EXPECT_FALSE(h.observer.calls.contains(QStringLiteral("showLostLink")))
        << "the message already told the agent";
    EXPECT_TRUE(h.windows.calls.isEmpty());
    EXPECT_FALSE(h.link.flags().Flag_CnxAcceptee());
}

TEST(Connection, LinkDroppedWhileWaitingOffersToReconnect)
{
    ConnectHarness h;
    // EtablirConnexion blocks the test while it waits, so the server has to be closed from a timer
    // that runs inside that wait.
    auto* timer = new QTimer(&h.link);
    QObject::connect(timer, &QTimer::timeout, timer, [&h, timer] {
        // Polls until the whole login has arrived; closing earlier would test a drop during the
        // login and not during the wait for the answer.
        if (!h.server.received().endsWith(test::kLoginEnd))
            return;
        h.server.closeGracefully();
        timer->deleteLater();
    });
    timer->start(2);

    EXPECT_FALSE(h.sequence.EtablirConnexion());

    EXPECT_EQ(h.link.objSocket(), nullptr);
    ASSERT_EQ(h.questions.asked.size(), 1);
    // A graceful close carries no socket error, so the message lacks the network error line that a
    // refused connection adds.
    EXPECT_FALSE(h.questions.asked.front().contains(QStringLiteral("Erreur réseau")));
    EXPECT_EQ(h.windows.calls, (QStringList{"closeLostLink", "showLostLink"}));
}

TEST(Connection, ApplicationLoginEndsAfterTheWait)
{
    ConnectHarness h;
    h.earlierLogin();
    h.acceptLogins([&] { h.session.Flag_LoginOCX = true; });

    EXPECT_FALSE(h.sequence.EtablirConnexion());

    // The acceptance replies still go out even though the call returns false; what is left out
    // comes after them: the 206 and 224 frames, the window calls and the messages.
    EXPECT_TRUE(h.expect(h.acceptanceReplies()));
    EXPECT_TRUE(h.server.expectSilence(30)) << "neither 206 nor 224";
    EXPECT_TRUE(h.questions.asked.isEmpty());
    EXPECT_TRUE(h.windows.calls.isEmpty());
}

// ---- demonstration mode ------------------------------------------------------------------

namespace {

struct DemoCase {
    const char* name;
    const char* registry;
    const char* station;
    bool demo;
};

class DemoSwitch : public ::testing::TestWithParam<DemoCase> {};

} // namespace

TEST_P(DemoSwitch, RegistryOrStationSelectsIt)
{
    const DemoCase& c = GetParam();
    ConnectHarness h(test::kStoredStation + "[SOFTWARE\\Velmor\\VYL]\r\nDemo=" + c.station + "\r\n");
    h.earlierLogin();
    h.setRegistry(QStringLiteral("Demo"), QString::fromLatin1(c.registry));
    h.acceptLogins();

    EXPECT_TRUE(h.sequence.EtablirConnexion());

    EXPECT_EQ(h.sequence.demonstrationMode(), c.demo);
    // Exact spelling counts: "oui" in both places does not select the mode, so one connection is
    // made and a socket exists.
    EXPECT_EQ(h.server.connectionCount(), c.demo ? 0 : 1);
    EXPECT_EQ(h.link.objSocket() == nullptr, c.demo);
}

INSTANTIATE_TEST_SUITE_P(Demonstration, DemoSwitch,
                         ::testing::Values(DemoCase{"Registry", "Oui", "", true},
                                           DemoCase{"Station", "", "Oui", true},
                                           DemoCase{"LowerCaseIsNot", "oui", "oui", false}),
                         [](const auto& test) { return std::string(test.param.name); });

namespace {

// The harness's station file starts in section CONNEXION with the fake server's address.
QByteArray demoStation(const QByteArray& connection = "NAMEBV=101\r\nAZT=8642\r\nPATH=   \r\n",
                       const QByteArray& vyl = {})
{
    // The connection text has no section header of its own, since it continues CONNEXION; vyl
    // comes last so that its lines fall in the VYL section after Demo.
    return connection + "[SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\n" + vyl;
}

} // namespace

TEST(Demonstration, SetsUpASimulatedSessionWithoutTheServer)
{
    ConnectHarness h(demoStation());

    ASSERT_TRUE(h.sequence.EtablirConnexion());

    link::testing::runFor(50);
    EXPECT_EQ(h.server.connectionCount(), 0);
    EXPECT_EQ(h.link.objSocket(), nullptr);
    EXPECT_EQ(h.pabx.TypePABX(), 100);
    EXPECT_EQ(h.frm.AgentACD(), 1);
    EXPECT_TRUE(h.link.flags().Flag_ConnexionOK());
    EXPECT_EQ(h.profile.Niveau_Configuration, 2);
    EXPECT_EQ(h.identity.nameBv(), QStringLiteral("101"));
    EXPECT_EQ(h.questions.asked, QStringList{QStringLiteral("Mode démonstration/Dalvora démarre en mode démonstration : aucun serveur CTI n'est utilisé.")});

    // PATH made of blanks: local mode, a new per-user file copied from the station file.
    EXPECT_EQ(h.settings.CheminConfig(), QStringLiteral("\\file\\101.txt"));
    EXPECT_EQ(h.perUser(QStringLiteral("TELEPHONE"), QStringLiteral("Tel")), QStringLiteral("101"));
    EXPECT_EQ(h.perUser(QStringLiteral("CONNEXION"), QStringLiteral("NAMEBV")), QStringLiteral("101"));
    EXPECT_EQ(h.settings.readParamCode(), QStringLiteral("8642")) << "the stored code is kept";
    EXPECT_TRUE(h.traceLog().contains(QStringLiteral(" VYL 2 CheminReseau : ")));

    // "keypad" heads the list here, ahead of the calls that are also seen after a server login.
    EXPECT_EQ(h.windows.calls, (QStringList{"keypad", "dde", "kit", "message", "call"}));
    EXPECT_EQ(h.peers.calls, (QStringList{"InitBaseDonnees", "InitAppliInformatique", "ConnecterWebService"}));
}

TEST(Demonstration, ExistingPerUserFileIsNotOverwritten)
{
    ConnectHarness h(demoStation());
    h.folder.write(QStringLiteral("file/101.txt"), "[TELEPHONE]\r\nTel=205\r\n[CONNEXION]\r\nAZT=\r\n");

    ASSERT_TRUE(h.sequence.EtablirConnexion());

    // The file keeps its own 205 and receives NAMEBV, but NAMESERVEUR stays empty, which shows
    // that the station's section was not copied over it.
    EXPECT_EQ(h.perUser(QStringLiteral("TELEPHONE"), QStringLiteral("Tel")), QStringLiteral("205"));
    EXPECT_EQ(h.perUser(QStringLiteral("CONNEXION"), QStringLiteral("NAMEBV")), QStringLiteral("101"));
    EXPECT_EQ(h.perUser(QStringLiteral("CONNEXION"), QStringLiteral("NAMESERVEUR")), QString());
}

TEST(Demonstration, NetworkFolderHoldsTheNewPerUserFile)
{
    // Declared before the harness so that the folder outlives it.
    QTemporaryDir net;
    ConnectHarness h(demoStation("NAMEBV=101\r\nPATH=" + net.path().toUtf8() + "\r\n"));

    ASSERT_TRUE(h.sequence.EtablirConnexion());

    EXPECT_TRUE(h.settings.ModeReseau());
    // In network mode the path is taken from the PATH folder and loses the \file part seen in
    // local mode.
    EXPECT_EQ(h.settings.CheminConfig(), QStringLiteral("\\101.txt"));
    EXPECT_EQ(h.settings.LireIni(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), net.filePath(QStringLiteral("101.txt"))),
              QStringLiteral("101"));
}

TEST(Demonstration, UnsafeMailboxMakesNoFile)
{
    ConnectHarness h(demoStation("NAMEBV=../../x\r\n"));

    ASSERT_TRUE(h.sequence.EtablirConnexion());

    // An identifier with path parts is refused: the station file stays the active one, the refusal
    // is logged and the session still starts.
    EXPECT_EQ(h.settings.CheminConfig(), QStringLiteral("\\file\\gestion.txt"));
    EXPECT_FALSE(QFileInfo::exists(h.folder.filePath(QStringLiteral("x.txt"))));
    EXPECT_TRUE(h.errorLog().contains(QStringLiteral("EtablirConnexion  - Err=  identifiant refusé"))) << qPrintable(h.errorLog());
    EXPECT_EQ(h.frm.AgentACD(), 1);
}

TEST(Demonstration, AgentAlreadyInASessionOnlyBecomesAvailable)
{
    ConnectHarness h(demoStation());
    // With the agent already at 2 the first set-up steps are skipped: no message, no per-user
    // file, and neither InitBaseDonnees nor InitAppliInformatique.
    h.frm.setAgentACD(2);

    ASSERT_TRUE(h.sequence.EtablirConnexion());

    EXPECT_TRUE(h.questions.asked.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(h.folder.filePath(QStringLiteral("file/101.txt"))));
    EXPECT_EQ(h.peers.calls, QStringList{"ConnecterWebService"});
    EXPECT_EQ(h.frm.AgentACD(), 1);
}

namespace {

struct NortelCase {
    const char* name;
    bool validated;
    const char* lineName; // LineName afterwards, in both files
};

class Nortel : public ::testing::TestWithParam<NortelCase> {};

} // namespace

TEST_P(Nortel, IdentificationWindowGivesTheLine)
{
    const NortelCase& c = GetParam();
    ConnectHarness h(demoStation(test::kStoredStation, "PabxNortel=1\r\n"));
    h.frm.setAgentACD(2);
    // An earlier line name is in place, so that the Closed case can show it being kept and written
    // to the station file.
    h.session.LineName = QStringLiteral("ancienne");
    if (c.validated)
        h.identification.answer = session::IdentificationAnswer{QStringLiteral("102"), {}, {}, QStringLiteral("L7")};

    ASSERT_TRUE(h.sequence.EtablirConnexion());

    EXPECT_EQ(h.identification.asked, 1);
    // PabxNortel=1 gives type 106 where the plain demonstration gives 100.
    EXPECT_EQ(h.pabx.TypePABX(), 106);
    // Closing the window leaves this name empty, yet the sequence still returns true.
    EXPECT_EQ(h.identity.nameBv(), c.validated ? QStringLiteral("102") : QString());
    EXPECT_EQ(h.session.LineName, QString::fromUtf8(c.lineName));
    EXPECT_EQ(h.settings.LireGestion(QStringLiteral("TELEPHONE"), QStringLiteral("LineName")), QString::fromUtf8(c.lineName));
    EXPECT_TRUE(h.traceLog().contains(QStringLiteral(" FrmUtilisateur EtablirConnexion 1")));
}

INSTANTIATE_TEST_SUITE_P(Demonstration, Nortel,
                         ::testing::Values(NortelCase{"Validated", true, "L7"}, NortelCase{"Closed", false, "ancienne"}),
                         [](const auto& test) { return std::string(test.param.name); });
