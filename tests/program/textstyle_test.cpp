// A server of the text style in the running program: the log-in ends in each of its three
// ways, and the session's keywords reach their owners.
#include "loggedinprogram.h"

#include "app/wiring/calltraywiring.h"
#include "calls/calltray.h"
#include "calls/windows/formclavier.h"
#include "cti/menumodel.h"
#include "agent/connectfrm.h"
#include "agent/windows/frmclosesocket.h"
#include "foundation/texts.h"
#include "cti/tabcom.h"
#include "calls/windows/formaffappel.h"
#include "common/automation.h"
#include "tests/support/ctiframes.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// What the program asks once the server has accepted the text log-in.
QByteArray connectionAcceptedRequests()
{
    // The two frames are joined into one byte string, so their order is part of the expectation:
    // the configuration request under 9991 first, the inbox request under 9997 after it.
    return test::ctiFrame(9991, "ask_config_vyl|101|") + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|");
}

// The text log-in, accepted with a plain cnx_ok, and the program's requests that follow.
bool textLogInAccepted(test::LoggedInProgram& s)
{
    if (!s.textLogIn())
        return false;
    s.server.sendFrame(0, "cnx_ok|");
    // The requests are waited for here, so a test that goes on from this helper can look at what
    // the program sends after the log-in has settled.
    if (!s.server.expect(connectionAcceptedRequests(), 5000)) {
        // The ASSERT macros of GoogleTest return without a value and so cannot be used in a
        // function that returns bool. The failure is added by hand with the server's own error,
        // and the caller stops on the false result.
        ADD_FAILURE() << qPrintable(s.server.lastError());
        return false;
    }
    return true;
}

// The acceptance carries two further key and value pairs here, and it must lead to the same two
// requests as the bare "cnx_ok|" of the other tests.
TEST(ProgramTextStyle, CnxOkLogsInAsksTheConfigurationAndTheInboxThenACallRings)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.textLogIn());
        s.server.sendFrame(0, "cnx_ok|flg_renvoi|T|niveau_configuration|3|");
        EXPECT_TRUE(s.server.expect(connectionAcceptedRequests(), 5000)) << qPrintable(s.server.lastError());
        // The mailbox code of the configuration reply reaches no log.
        s.server.sendFrame(0, "config_vyl|nom|Dupont|pwd|97531|fct_park|T|");
        // The call is sent after the configuration reply on the same link. Once call 4711 is in
        // the table, the reply holding 97531 has been taken too, and the logs can be read.
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        // ChercherComParRefCom gives the call's index in the table, with 0 standing for no call of
        // that reference.
        EXPECT_TRUE(p.waitFor([&] { return p.windows().calls.ChercherComParRefCom(4711) != 0; }));
        for (const char* log : {"InfoVyl_101.log", "vylErr_101.log", "TraceCti_101.log"})
            EXPECT_FALSE(harness.folder().read(QString::fromLatin1(log)).contains("97531")) << log;
    });
}

TEST(ProgramTextStyle, CnxRefusedShowsItsBoxAndLeavesTheLinkClosed)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.textLogIn());
        s.server.sendFrame(0, "cnx_refused|password|");
        EXPECT_TRUE(s.server.waitForClose(5000));
        // The expected box is put together from the program's own dictionary, so the test does not
        // depend on the wording. It is built inside read because the dictionary belongs to the
        // program's thread, while the script runs beside it.
        const QString box = p.read<QString>([&] {
            const foundation::Texts& t = p.windows().texts;
            return t.ReadString(1350) + QStringLiteral("|") + t.ReadString(1359) + QStringLiteral("\r\n    ° ")
                   + t.ReadString(1361) + QStringLiteral("\r\n");
        });
        // The link may close before the box is recorded, so the box is waited for separately. If
        // it does not come, value(0) below yields an empty string and the comparison fails without
        // reading past the end of the list.
        EXPECT_TRUE(p.waitFor([&] { return !harness.recordedQuestions().shown().isEmpty(); }));
        EXPECT_EQ(harness.recordedQuestions().shown().value(0), box);
        // The program gave the link up: no reconnection of its own; the agent is offered one.
        EXPECT_FALSE(s.server.waitForConnection(2500));
        // The count includes the connection of the log-in itself, so 1 means that no second one
        // was made during the wait above.
        EXPECT_EQ(s.server.connectionCount(), 1);
        EXPECT_TRUE(p.read<bool>([&] { return p.windows().frmCloseSocket.isVisible(); }));
    });
}

TEST(ProgramTextStyle, CnxWarningAnsweredYesSendsTheStoredLogInAndKeepsTheLink)
{
    test::ProgramHarness harness;
    // The answer is set before the program starts, so it is ready when the warning raises its
    // question.
    harness.recordedQuestions().answer = true;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.textLogIn());
        s.server.sendFrame(0, "cnx_warning|user_already_used|Dupont|PC-12|");
        const QByteArray login = test::textLogin();
        // The expected frame is derived from the log-in: its first 18 bytes are dropped and the
        // rest is put behind "cnx_vyl_ack|". If the fields of the test log-in change, the
        // expectation follows, but a change in the length of its beginning needs another offset.
        EXPECT_TRUE(s.server.expect(test::ctiFrameText(9991, QStringLiteral("cnx_vyl_ack|")
                                                                 + QString::fromLatin1(login.mid(18))),
                                    5000))
            << qPrintable(s.server.lastError());
        // Other boxes may have been recorded as well, so the name is looked for in all of them
        // together.
        EXPECT_TRUE(harness.recordedQuestions().shown().join('\n').contains(QStringLiteral("Dupont")));
        // The take-over question, alone, shows the critical-stop icon.
        const QStringList critical = harness.recordedQuestions().criticalQuestions();
        // This has to be an ASSERT: front() below must not be called on an empty list.
        ASSERT_EQ(critical.size(), 1) << qPrintable(harness.recordedQuestions().shown().join('\n'));
        EXPECT_TRUE(critical.front().contains(QStringLiteral("Dupont")) && critical.front().contains(QStringLiteral("PC-12")));
        // The server accepts after the acknowledgement has arrived, and the usual two requests
        // must then follow on the same connection.
        s.server.sendFrame(0, "cnx_ok|");
        EXPECT_TRUE(s.server.expect(connectionAcceptedRequests(), 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.isClientConnected());
        EXPECT_FALSE(QString::fromLatin1(harness.folder().read(QStringLiteral("vylErr_101.log"))).contains(QStringLiteral("8642")));
    });
}

// This uses the other reason word, station_already_used, and the opposite answer: refusing the
// take-over must make the program close the link itself.
TEST(ProgramTextStyle, CnxWarningAnsweredNoClosesTheLink)
{
    test::ProgramHarness harness;
    harness.recordedQuestions().answer = false;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.textLogIn());
        s.server.sendFrame(0, "cnx_warning|station_already_used|Dupont|PC-12|");
        EXPECT_TRUE(s.server.waitForClose(5000));
        EXPECT_TRUE(s.server.expectSilence(300) || s.server.received().isEmpty());
        EXPECT_EQ(s.server.connectionCount(), 1);
    });
}

// The identification of the incoming call names the caller in the ringing tooltip and gives
// the customer code to the applications; a simulated-line result with no simulated-line server is
// traced; the recording keywords reach the call.
TEST(ProgramTextStyle, TheCallsIdentificationRecordingAndChannelReachTheirOwners)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, "KitShow=Oui\r\n");
        ASSERT_TRUE(s.textLogIn());
        s.server.sendFrame(0, "cnx_ok|flg_enr|T|");
        ASSERT_TRUE(s.server.expect(connectionAcceptedRequests(), 5000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(0, "config_vyl|fct_park|T|");
        s.server.sendFrame(500, "1|0|");
        // The recording identifier arrives before there is a call. The program has to hold 77
        // until the next frame brings call 4711, which must then carry it.
        s.server.sendFrame(0, "recordsda_xxxxx|77|");
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        // The part before the @ is the caller. With "0102030405@2001" the tooltip waited for is
        // text 1419 followed by 0102030405.
        s.server.sendFrame(10, "0102030405@2001");
        const QString ringing = p.read<QString>([&] { return p.windows().texts.ReadString(1419); });
        EXPECT_TRUE(p.waitFor([&] { return p.windows().agent.trayTip() == ringing + QStringLiteral("0102030405"); }))
            << qPrintable(p.read<QString>([&] { return p.windows().agent.trayTip(); }));
        EXPECT_EQ(p.read<int>([&] { return p.windows().agent.AgentACD(); }), 5);
        // The index is looked up again at each poll and compared with 0 before it is used, since
        // the call may not be in the table yet.
        EXPECT_TRUE(p.waitFor([&] {
            const qint32 i = p.windows().calls.ChercherComParRefCom(4711);
            return i != 0 && p.windows().calls[i].IdEnregistrement == 77;
        }));
        s.server.sendFrame(11, "C-42|2001|x|");
        // This message gives no call reference. Call 4711 is the one call present, so it must take
        // SIP/200-01 as its IdAppel, and its recording must change from 77 to 78.
        s.server.sendFrame(0, "channelSIP|SIP/200-01|78|");
        // The second field is the simulated line: the 2 comes back in the trace below as "instance
        // : 2".
        s.server.sendFrame(279, "4|2|4|");
        EXPECT_TRUE(p.waitFor([&] {
            // No client is on simulated line 2.
            return QString::fromLatin1(harness.folder().read(QStringLiteral("InfoFictif_101.log")))
                .contains(QStringLiteral(" ===> Send Commande perdue : instance : 2 Cmd : RESNOCC"));
        }));
        EXPECT_TRUE(p.waitFor([&] {
            const qint32 i = p.windows().calls.ChercherComParRefCom(4711);
            return i != 0 && p.windows().calls[i].IdAppel == QLatin1String("SIP/200-01")
                   && p.windows().calls[i].IdEnregistrement == 78;
        }));
        // Application event 2 carries the customer code and the called party.
        EXPECT_TRUE(p.waitFor([&] {
            const QByteArray trace = harness.folder().read(QStringLiteral("Interface Informatique_101.doc"));
            // The called party must stand after the customer code, so the second search starts
            // where the code was found. Testing contains first makes sure that this position
            // exists.
            return trace.contains(" C-42\r\n") && trace.indexOf(" 2001\r\n", trace.indexOf(" C-42\r\n")) > 0;
        }));
    });
}

// Keywords with missing fields, an empty key, a count of 70,000, bytes that Windows-1252 does
// not define and markup: each handled or traced, and the program goes on.
TEST(ProgramTextStyle, BadKeywordMessagesAreHandledOrTracedAndTheLinkGoesOn)
{
    test::ProgramHarness harness;
    // The last bad message is a take-over warning; it needs a yes, or the link would be closed
    // before the final checks.
    harness.recordedQuestions().answer = true;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.textLogIn());
        // The flag has no value here, and in the next message an empty key comes before it. Both
        // must still count as acceptances, which is why the pair of requests is expected twice
        // below.
        s.server.sendFrame(0, "cnx_ok|flg_stat");
        s.server.sendFrame(0, "cnx_ok||flg_stat|T|");
        // The count announces 70000 subscribers while the message holds the fields of one. The
        // announced number must appear in the trace.
        s.server.sendFrame(0, "zor_abonne|70000|101|A|B|201||");
        s.server.sendFrame(0, "config_vyl||pwd|1|");
        s.server.sendFrame(0, "channelSIP|");
        s.server.sendFrame(0, "trf_comsip|");
        // The bar also ends the last escape: a hexadecimal digit directly after \x90 would be read
        // as part of it.
        s.server.sendFrame(0, "zor_version|\x81\x8d\x90|");
        s.server.sendFrame(0, "unknown_keyword|a|b|");
        s.server.sendFrame(0, "cnx_warning|user_already_used|<b>Dupont</b>|PC|");
        EXPECT_TRUE(s.server.expect(connectionAcceptedRequests() + connectionAcceptedRequests(), 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.waitForBytes(10, 5000));
        // For the take-over answer the frame code 9991 is enough here; its full content is
        // compared in the test that answers yes.
        EXPECT_TRUE(s.server.takeReceived().startsWith("9991")) << "the take-over";
        // The warning was sent last, so once its question is recorded the earlier messages have
        // been handled and the trace can be read without waiting. The name must be recorded with
        // its tags exactly as sent.
        EXPECT_TRUE(p.waitFor([&] {
            return harness.recordedQuestions().shown().join('\n').contains(QStringLiteral("<b>Dupont</b>"));
        }));
        const QString trace = QString::fromLatin1(harness.folder().read(QStringLiteral("InfoVyl_101.log")));
        EXPECT_TRUE(trace.contains(QStringLiteral("zor_abonne annonce 70000 abonnés"))) << qPrintable(trace.right(1500));
        EXPECT_TRUE(trace.contains(QStringLiteral("channelSIP sans aucune communication")));
        EXPECT_TRUE(trace.contains(QStringLiteral("trf_comsip : identifiant refusé")));
        EXPECT_TRUE(s.server.isClientConnected());
        // This checks that the session still works: the call that follows must be reported in a
        // 9994 frame with its reference 4711, the caller, an empty field and the called number
        // 2001.
        s.server.sendFrame(0, "serveur_info|T|");
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(s.server.expect(test::ctiFrameText(9994, "4711|0102030405||2001|"), 5000))
            << qPrintable(s.server.lastError());
    });
}

// AffichageIndicationAppel through the bus: the notice opens with the called subscriber's name,
// and the second request reuses it.
TEST(ProgramTextStyle, TheCallerNoticeIsAskedThroughTheBusAndReused)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "AffAppel=Oui\r\n");
        ASSERT_TRUE(s.textLogIn());
        // The list goes first: the answers to "cnx_ok" then show that it was taken.
        s.server.sendFrame(0, "zor_abonne|1|300|Martin|Anne|3001||");
        s.server.sendFrame(0, "cnx_ok|");
        ASSERT_TRUE(s.server.waitForBytes(1, 5000));
        EXPECT_TRUE(p.waitFor([&] {
            return QString::fromLatin1(harness.folder().read(QStringLiteral("InfoVyl_101.log")))
                .contains(QStringLiteral("Acceptation_cnx"));
        }));
        // The caller gets a connection of its own to the harness's bus, under a name, because Qt
        // finds it again by that name when it is disconnected at the end.
        QDBusConnection bus = QDBusConnection::connectToBus(harness.applicationBusAddress(), QStringLiteral("notice-caller"));
        const auto ask = [&bus](const QString& caller, const QString& called) {
            QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(common::automation::kBusName),
                                                            QLatin1String(common::automation::kAppliClientPath),
                                                            QLatin1String(common::automation::kAppliClientInterface),
                                                            QStringLiteral("AffichageIndicationAppel"));
            m << caller << called;
            // The call blocks the script while the program answers on its own thread. A D-Bus
            // error or a timeout after 5000 ms comes back as an error message, so a true result
            // means a real reply.
            return bus.call(m, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
        };
        // Widgets may be touched only on the main thread, so the texts are collected there and
        // returned as a copy. Hidden notices are left out, so the length of the list is the number
        // of notices on screen.
        const auto notices = [&p] {
            return p.read<QStringList>([] {
                QStringList texts;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* n = qobject_cast<calls::FormaffAppel*>(w); n && n->isVisible())
                        texts << n->LabAffAppel()->text();
                return texts;
            });
        };
        ASSERT_TRUE(ask(QStringLiteral("0102030405"), QStringLiteral("300")));
        const QString callInfo = p.read<QString>([&] { return p.windows().texts.ReadString(500); });
        // Number 300 was sent as Martin Anne, so the notice has a second part with the name.
        // Number 999 is not in the list, so the next notice ends after the caller; its single
        // entry also shows that no second window stands beside the first.
        EXPECT_EQ(notices(), QStringList{callInfo + " 0102030405 " + callInfo + " Martin Anne"});
        ASSERT_TRUE(ask(QStringLiteral("0611111111"), QStringLiteral("999")));
        EXPECT_EQ(notices(), QStringList{callInfo + " 0611111111"});
        QDBusConnection::disconnectFromBus(QStringLiteral("notice-caller"));
    });
}

// The session's keywords in the running program: the application-CSTA start, the server's
// version, the ACD list that changes nothing, and the recordings of an outgoing and of a
// coming call.
TEST(ProgramTextStyle, TheSessionKeywordsReachTheirOwners)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(textLogInAccepted(s));
        s.server.sendFrame(0, "liste_acd|3|Ventes|");
        s.server.sendFrame(0, "csta|T|");
        // The log-in requests were already awaited in textLogInAccepted, so these bytes are the
        // program's reaction to "csta|T|".
        EXPECT_TRUE(s.server.expect("0601000000", 5000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(0, "zor_version|7.10.00|");
        EXPECT_TRUE(p.waitFor([&] {
            return QString::fromLatin1(harness.folder().read(QStringLiteral("InfoVyl_101.log")))
                .contains(QStringLiteral(" Version ZOR : 7.10.00"));
        }));
        // On the main thread, as waitFor runs its condition.
        const auto recording = [&p](qint32 refCom) {
            // The result -1 means that the call is not there, which keeps it apart from 0, a call
            // that is present without a recording. The first wait below relies on this difference.
            const qint32 i = p.windows().calls.ChercherComParRefCom(refCom);
            return i == 0 ? -1 : p.windows().calls[i].IdEnregistrement;
        };
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return recording(4711) == 0; }));
        // Call 4711 already exists when recordout arrives, so 91 goes to it directly. The
        // record_xxxx message below comes ahead of its call: 92 must wait for call 4712 and leave
        // the 91 of call 4711 as it is.
        s.server.sendFrame(0, "recordout|91|");
        EXPECT_TRUE(p.waitFor([&] { return recording(4711) == 91; }));
        s.server.sendFrame(0, "record_xxxx|92|");
        s.server.sendFrame(9999, "2001|09|4712|0611111111|2001|2001||||||||||");
        EXPECT_TRUE(p.waitFor([&] { return recording(4712) == 92; }));
        EXPECT_EQ(p.read<qint32>([&] { return recording(4711); }), 91);
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
    });
}

TEST(ProgramTextStyle, TheProfilesDirectorySwitchHidesAndShowsTheDirectoryOnThePadAndInTheMenu)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(textLogInAccepted(s));
        // The references are taken once, but the state behind them is read inside shown, which has
        // to run through read or waitFor.
        const calls::FormClavier& pad = p.windows().formClavier;
        const cti::MenuModel& menu = p.windows().callTray.tray().menu();
        // On the main thread, as waitFor runs its condition.
        const auto shown = [&] {
            // isHidden tells whether the button itself was hidden. isVisible would also be false
            // while the pad's window is closed, and the test does not open it.
            return std::pair(!pad.toolButton(QStringLiteral("ImgAnnuaire"))->isHidden(),
                             menu.entry(calls::callmenu::kMnuRepertoire).visible);
        };
        // The starting state is checked first, so that the change to hidden below can be put down
        // to the message. Comparing pairs makes the pad and the menu agree at the same moment.
        ASSERT_TRUE(p.read<bool>([&] { return shown() == std::pair(true, true); }));
        s.server.sendFrame(0, "config_vyl|fct_hide_annuaire|T|");
        EXPECT_TRUE(p.waitFor([&] { return shown() == std::pair(false, false); }));
        // The switch must work both ways within one session: F brings back the button and the menu
        // entry without a new log-in.
        s.server.sendFrame(0, "config_vyl|fct_hide_annuaire|F|");
        EXPECT_TRUE(p.waitFor([&] { return shown() == std::pair(true, true); }));
    });
}

} // namespace
