// Softphone mode in the running program: with the per-user setting Zoiper at "Oui", the
// server's acceptance of the log-in loads the softphone (a scripted baresip control peer),
// which is announced to the server and then carries the calls in place of the server's call
// commands; its end logs the agent off.
#include "communicationactions.h"
#include "loggedinprogram.h"

#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/frmcall.h"
#include "integrations/zoiper.h"
#include "tests/support/baresipprocess.h"
#include "tests/support/ctiframes.h"
#include "tests/support/refusingport.h"
#include "tests/support/scriptedsoftphone.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTcpSocket>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

const QString kCaller = QStringLiteral("sip:0102030405@127.0.0.1");

QByteArray softphoneSettings(const test::ScriptedSoftphone& phone)
{
    return "InfoAppelEntrant=Oui\r\nZoiper=Oui\r\nPortZoiper=" + QByteArray::number(phone.port()) + "\r\n";
}

// The text log-in accepted with "cnx_ok": the server's usual requests, then the softphone's
// announcement.
bool acceptAnnounced(test::LoggedInProgram& s, int timeoutMs)
{
    if (!s.textLogIn())
        return false;
    s.server.sendFrame(0, "cnx_ok|");
    const bool announced = s.server.expect(test::ctiFrame(9991, "ask_config_vyl|101|")
                                               + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|")
                                               + test::ctiFrame(600, "") + test::ctiFrame(9991, "Zoiper|101|201|"),
                                           timeoutMs);
    EXPECT_TRUE(announced) << qPrintable(s.server.lastError());
    return announced;
}

// The same with the scripted softphone, which is asked for its registration.
bool acceptWithSoftphone(test::LoggedInProgram& s, test::ScriptedSoftphone& phone)
{
    const bool announced = acceptAnnounced(s, 5000);
    EXPECT_TRUE(phone.expectCommands({"reginfo", "reginfo"})) << qPrintable(phone.commands().join(u','));
    return announced;
}

// The text log-in accepted with "cnx_ok" when no softphone is announced: the server's usual
// requests, and nothing after them.
bool acceptWithoutSoftphone(test::LoggedInProgram& s)
{
    if (!s.textLogIn())
        return false;
    s.server.sendFrame(0, "cnx_ok|");
    const bool asked = s.server.expect(
        test::ctiFrame(9991, "ask_config_vyl|101|") + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|"), 5000);
    EXPECT_TRUE(asked) << qPrintable(s.server.lastError());
    EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
    return asked;
}

struct SoftphoneRun {
    test::ProgramHarness& harness;
    test::ProgramScript& p;
    test::LoggedInProgram& s;
    test::ScriptedSoftphone& phone;
};

// Runs script in the program logged in with a softphone, announced to the server.
void withSoftphone(const std::function<void(SoftphoneRun&)>& script)
{
    test::ScriptedSoftphone phone;
    phone.answer(QStringLiteral("reginfo"), true, test::ScriptedSoftphone::reginfo(QStringLiteral("sip:agent@127.0.0.1")));
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, softphoneSettings(phone));
        ASSERT_TRUE(acceptWithSoftphone(s, phone));
        SoftphoneRun run{harness, p, s, phone};
        script(run);
    });
}

TEST(ProgramSoftphone, ACallIsAnsweredAndClearedOnTheSoftphoneInsteadOfTheServer)
{
    withSoftphone([](SoftphoneRun& r) {
        test::ProgramScript& p = r.p;
        test::LoggedInProgram& s = r.s;
        test::ScriptedSoftphone& phone = r.phone;
        // The call rings on the softphone's first line, then the server announces it.
        phone.sendCallEvent(QStringLiteral("CALL_INCOMING"), QStringLiteral("c1"), kCaller, QStringLiteral("incoming"));
        ASSERT_TRUE(p.waitFor([&] { return p.windows().softphone.TabLigneZoiper()[0].Etat == QLatin1String("2"); }));
        s.server.sendFrame(9999, test::kRinging4711);
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        p.post([&] { QTest::mouseClick(p.windows().frmCall.toolButton(0), Qt::LeftButton); });
        EXPECT_TRUE(phone.expectCommands({"callfind c1", "accept"})) << qPrintable(phone.commands().join(u','));
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();

        phone.sendCallEvent(QStringLiteral("CALL_ESTABLISHED"), QStringLiteral("c1"), kCaller,
                            QStringLiteral("incoming"));
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
        ASSERT_TRUE(p.waitFor([&] { return w.isVisible() && w.CallRef(1)->isVisible(); }));
        p.post([&] { QTest::mouseClick(w.CallRef(1), Qt::LeftButton); });
        ASSERT_TRUE(p.waitFor([&] { return test::actionOfCode(w, "05") != nullptr; }));
        p.post([&] { QTest::mouseClick(test::actionOfCode(w, "05"), Qt::LeftButton); });
        // The clear goes to the softphone's line of the call; the server only hears "31|".
        EXPECT_TRUE(phone.expectCommands({"callfind c1", "hangup"})) << qPrintable(phone.commands().join(u','));
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9998, "31|"), 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
    });
}

TEST(ProgramSoftphone, TheServersCallToAColleagueIsDialledOnTheSoftphone)
{
    withSoftphone([](SoftphoneRun& r) {
        auto& [harness, p, s, phone] = r;
        s.server.sendFrame(0, "evt_CallPosteZoiper|4002|");
        EXPECT_TRUE(phone.expectCommands({"dial 4002"})) << qPrintable(phone.commands().join(u','));
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
    });
}

TEST(ProgramSoftphone, TheSoftphoneClosingItsControlLogsTheAgentOffAndTheLinkCloseReleasesIt)
{
    withSoftphone([](SoftphoneRun& r) {
        test::ProgramHarness& harness = r.harness;
        test::ProgramScript& p = r.p;
        test::LoggedInProgram& s = r.s;
        test::ScriptedSoftphone& phone = r.phone;
        phone.closeConnection();
        EXPECT_TRUE(s.server.waitForClose(10000)) << s.server.received().constData();
        const auto trace = [&] { return harness.folder().read(QStringLiteral("InfoVyl_101.log")); };
        EXPECT_TRUE(p.waitFor([&] { return trace().contains("Ob_Zoiper_OnExit Code : 1 - connexion de controle fermee"); }));
        // The link's close released the softphone: the mode is off until the next log-in.
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().softphone.ZoiperActif() && !p.windows().softphone.loaded(); }));
    });
}

// The program logged in with agentSettings and the running baresip agent as its softphone,
// announced to the server: the server's call to a colleague, a second baresip that answers by
// itself, is placed on the softphone's line 1 and cleared there once the server redirected it.
void callAColleagueOnRealBaresip(test::BaresipProcess& agent, const QByteArray& agentSettings)
{
    test::BaresipProcess colleague(QStringLiteral("colleague"), QStringLiteral(";answermode=auto"));
    ASSERT_TRUE(colleague.start()) << colleague.output().constData();
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, agentSettings);
        ASSERT_TRUE(acceptAnnounced(s, 10000)) << agent.output().constData();
        const auto line1 = [&](const char* state) {
            return p.waitFor([&] { return p.windows().softphone.TabLigneZoiper()[0].Etat == QLatin1String(state); },
                             10000);
        };
        s.server.sendFrame(0, "evt_CallPosteZoiper|" + colleague.aor().toUtf8() + "|");
        EXPECT_TRUE(line1("3")) << agent.output().constData();
        // Call 71 is on the softphone's line 1; once the server has redirected it, the softphone
        // clears its line.
        s.server.sendFrame(9999, "2001|09|71|4002|2001|2001||||||||||");
        s.server.sendFrame(0, "OkRedirect|71|");
        EXPECT_TRUE(line1("0")) << agent.output().constData();
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9998, "31|"), 5000)) << qPrintable(s.server.lastError());
    });
}

TEST(ProgramSoftphone, TheServersCallToAColleagueIsPlacedAndClearedOnARealBaresip)
{
    if (test::BaresipProcess::program().isEmpty())
        GTEST_SKIP() << "baresip is not installed (scripts/setup.sh installs baresip-core)";
    test::BaresipProcess agent(QStringLiteral("agent"));
    ASSERT_TRUE(agent.start()) << agent.output().constData();
    callAColleagueOnRealBaresip(agent, "Zoiper=Oui\r\nPortZoiper=" + QByteArray::number(agent.controlPort) + "\r\n");
}

// The indented blocks of the README's section on softphone mode, in their order: baresip's
// configuration, then its accounts.
QStringList readmeBaresipBlocks()
{
    QFile file(test::sourceDir() + QStringLiteral("/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype start = readme.indexOf(QStringLiteral("### Softphone mode"));
    const qsizetype end = readme.indexOf(QStringLiteral("\n## "), start);
    QStringList blocks;
    bool inBlock = false;
    for (const QString& line : readme.mid(start, end - start).split(u'\n')) {
        const bool code = line.startsWith(QStringLiteral("    "));
        if (code && !inBlock)
            blocks << QString();
        if (code)
            blocks.last() += line.mid(4) + u'\n';
        inBlock = code || (inBlock && line.isEmpty());
    }
    return blocks;
}

// A second party on the desk calls the README's account at the address the README gives:
// the call rings on the agent's softphone line.
void takeACallFromASecondParty(test::BaresipProcess& agent)
{
    test::BaresipProcess colleague(QStringLiteral("colleague"));
    ASSERT_TRUE(colleague.start()) << colleague.output().constData();
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "Zoiper=Oui\r\n");
        ASSERT_TRUE(acceptAnnounced(s, 10000)) << agent.output().constData();
        // The second party dials the README's address through its own control port.
        std::unique_ptr<QTcpSocket> control = colleague.control();
        ASSERT_NE(control, nullptr);
        const QByteArray dial = R"({"command":"dial","params":"sip:201@127.0.0.1","token":"1"})";
        control->write(QByteArray::number(dial.size()) + ':' + dial + ',');
        ASSERT_TRUE(control->waitForBytesWritten(5000));
        EXPECT_TRUE(p.waitFor([&] { return p.windows().softphone.TabLigneZoiper()[0].Etat == QLatin1String("2"); },
                              10000))
            << agent.output().constData() << colleague.output().constData();
        EXPECT_EQ(p.read<QString>([&] { return p.windows().softphone.TabLigneZoiper()[0].Numero; }),
                  QStringLiteral("colleague"));
    });
}

// baresip set up exactly as the README says, with the README's account: the server's call to a
// colleague goes out on it, and a second party's call comes in.
TEST(ProgramSoftphone, TheReadmesBaresipConfigurationCarriesTheCalls)
{
    if (test::BaresipProcess::program().isEmpty())
        GTEST_SKIP() << "baresip is not installed (scripts/setup.sh installs baresip-core)";
    const QStringList blocks = readmeBaresipBlocks();
    ASSERT_EQ(blocks.size(), 2) << qPrintable(blocks.join(u'\n'));
    ASSERT_TRUE(blocks[0].contains(QStringLiteral("sip_listen      127.0.0.1:5060\n"))) << qPrintable(blocks[0]);
    test::BaresipProcess agent(QStringLiteral("201"));
    ASSERT_TRUE(agent.start(blocks[0], blocks[1])) << agent.output().constData();
    // PortZoiper left at its default, the README's port.
    callAColleagueOnRealBaresip(agent, "Zoiper=Oui\r\n");
    takeACallFromASecondParty(agent);
}

// The README's configuration without menu.so: baresip answers, but every command is "not
// found". The agent keeps the desk phone, and an application's call goes to the server.
TEST(ProgramSoftphone, ABaresipThatRefusesTheCommandsLeavesTheDeskPhoneInUse)
{
    if (test::BaresipProcess::program().isEmpty())
        GTEST_SKIP() << "baresip is not installed (scripts/setup.sh installs baresip-core)";
    const QStringList blocks = readmeBaresipBlocks();
    ASSERT_EQ(blocks.size(), 2);
    test::BaresipProcess agent(QStringLiteral("201"));
    // Ports of its own, beside the test above.
    QString config = blocks[0];
    config.remove(QStringLiteral("module_app      menu.so\n"))
        .replace(QStringLiteral("127.0.0.1:4444"), QStringLiteral("127.0.0.1:%1").arg(agent.controlPort))
        .replace(QStringLiteral("127.0.0.1:5060"), QStringLiteral("127.0.0.1:%1").arg(agent.sipPort));
    ASSERT_FALSE(config.contains(QStringLiteral("menu.so")));
    ASSERT_TRUE(agent.start(config, blocks[1])) << agent.output().constData();
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {},
                                "Zoiper=Oui\r\nPortZoiper=" + QByteArray::number(agent.controlPort) + "\r\n");
        ASSERT_TRUE(acceptWithoutSoftphone(s));
        EXPECT_TRUE(p.waitFor([&] {
            return harness.folder().read(QStringLiteral("vylErr_101.log"))
                .contains("Le softphone refuse les commandes (command not found (reginfo))");
        })) << harness.folder().read(QStringLiteral("vylErr_101.log")).constData();
        EXPECT_FALSE(p.read<bool>([&] { return p.windows().softphone.ZoiperActif(); }));

        // An application on the local sockets places a call: the server dials it.
        test::SocketApplication application;
        ASSERT_TRUE(test::connectSocketApplication(harness, p, application));
        application.commands.write("C0064|123|");
        ASSERT_TRUE(application.commands.waitForBytesWritten(5000));
        EXPECT_TRUE(s.server.expect("999800000601|123", 5000)) << qPrintable(s.server.lastError());
    });
}

TEST(ProgramSoftphone, WithoutASoftphoneTheDeskPhoneIsUsed)
{
    test::RefusingPort refused;
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {},
                                "InfoAppelEntrant=Oui\r\nZoiper=Oui\r\nPortZoiper=" + QByteArray::number(refused.port())
                                    + "\r\n");
        ASSERT_TRUE(acceptWithoutSoftphone(s));
        s.server.sendFrame(9999, test::kRinging4711);
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        p.post([&] { QTest::mouseClick(p.windows().frmCall.toolButton(0), Qt::LeftButton); });
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9998, "02|4711"), 5000)) << qPrintable(s.server.lastError());
    });
}

} // namespace
