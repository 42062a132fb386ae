// The agent's line and the agent windows around it in the running program: the server's
// line-status messages and what goes back to it, the Nortel status bar, the ACD group window,
// the statistics entry and the log-off notices, with the exact frames on the wire.
#include "demoprogram.h"
#include "identificationanswer.h"
#include "loggedinprogram.h"
#include "socketclient.h"

#include "agent/agentmenu.h"
#include "app/wiring/calltraywiring.h"
#include "calls/calltray.h"
#include "agent/listeacdadmin.h"
#include "agent/logoffnotice.h"
#include "agent/nortelstatusbar.h"
#include "agent/statvyldata.h"
#include "agent/traycallback.h"
#include "agent/windows/connectwindow.h"
#include "agent/windows/formlisteacdadmin.h"
#include "agent/windows/formlogvylnortel.h"
#include "agent/windows/logoffnoticewindow.h"
#include "agent/windows/statvylwindow.h"
#include "app/wiring/agentline.h"
#include "app/wiring/callfeatures.h"
#include "features/callmenucommands.h"
#include "foundation/locallisteners.h"
#include "foundation/texts.h"

#include <QAction>
#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;
namespace menu = dalvora::agent::menu;

namespace {

// Runs a menu action by its name: the pointer is looked up through read, then the trigger is
// posted to the program. A missing action ends only this helper, since ASSERT_NE returns from the
// function it stands in; the calling test goes on and fails at its next wait.
void trigger(test::ProgramScript& p, const QString& name)
{
    QAction* a = p.read<QAction*>([&] { return p.windows().connectWindow.action(name); });
    ASSERT_NE(a, nullptr) << qPrintable(name);
    p.post([a] { a->trigger(); });
}

// Frames from the program are a four-digit code, a six-digit length and the data: 999500000212 is
// code 9995, length 000002, data 12, and 0101000000 is code 0101 with no data.
TEST(ProgramLineStatus, TheLastForwardingOfPbx104TellsThePbxThenMakesTheAgentReady)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9996, "101|104|");
        // After the agent's 101 comes the status, then what that status needs: 3 brings the number
        // 300, which must return at the end of the cancel caption.
        s.server.sendFrame(9996, "101|3|300|");
        const features::CallMenuCommands& commands = p.windows().callFeatures.menuCommands();
        // The forwarding has to be in place before the caption is read and before status 23 ends
        // it, otherwise the two frames awaited below would not be the outcome of a forwarding that
        // ends.
        ASSERT_TRUE(p.waitFor([&] { return commands.cancelVisible(); })) << "the cancel picture is offered";
        EXPECT_EQ(p.read<QString>([&] { return commands.cancelCaption(); }),
                  p.windows().texts.ReadString(543) + QStringLiteral(" 300"));
        s.server.sendFrame(9996, "101|23|");
        EXPECT_TRUE(s.server.expect("999500000212", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.expect("0101000000", 5000)) << qPrintable(s.server.lastError());
    });
}

TEST(ProgramLineStatus, DoNotDisturbPausesTheMonitoredAgentUntilItEnds)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        ASSERT_TRUE(s.startAcdSession());
        // Status 10 alone makes the program send 0104, with no action of the agent; the ACD
        // session opened above is the state it pauses.
        s.server.sendFrame(9996, "101|10|");
        EXPECT_TRUE(s.server.expect("0104000000", 5000)) << qPrintable(s.server.lastError());

        // While do-not-disturb holds, the ready command only tells the agent why not.
        const QString why = p.windows().texts.ReadString(408);
        agent::TrayCallback& tray = p.windows().trayCallback;
        p.post([&tray] { tray.MenuClick(menu::kMnuDisponible); });
        // Waiting for the message proves the click was handled. Without it, the silence checked
        // next could pass merely because the program had not come to the click yet.
        EXPECT_TRUE(p.waitFor([&] { return harness.recordedQuestions().shown().join(u'\n').contains(why); }));
        EXPECT_TRUE(s.server.expectSilence(300));

        s.server.sendFrame(9996, "101|11|");
        // The end of do-not-disturb must send nothing by itself, so that the 0106 awaited below
        // can be put down to the second click on the ready command.
        EXPECT_TRUE(s.server.expectSilence(300)) << "its end leaves the agent state alone";
        p.post([&tray] { tray.MenuClick(menu::kMnuDisponible); });
        EXPECT_TRUE(s.server.expect("0106000000", 5000)) << qPrintable(s.server.lastError());
    });
}

TEST(ProgramLineStatus, BadLineStatusMessagesAreTracedAndDropped)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // A valid forwarding comes first, so that the bad messages have a shown state they could
        // wrongly clear.
        s.server.sendFrame(9996, "101|3|300|");
        const features::CallMenuCommands& commands = p.windows().callFeatures.menuCommands();
        ASSERT_TRUE(p.waitFor([&] { return commands.cancelVisible(); }));
        // A status that is no number, a message that stops after the agent, and a status 85 with
        // nothing behind it.
        for (const char* bad : {"101|zz|", "101|", "101|85|"})
            s.server.sendFrame(9996, bad);
        // The log is read afresh at each call, so the wait below sees the lines as the program
        // adds them.
        const auto trace = [&] { return QString::fromLatin1(harness.folder().read(QStringLiteral("InfoVyl_101.log"))); };
        // Three traces for three bad messages: only then are all of them known to be handled, and
        // the checks of the picture and of the silence mean something.
        EXPECT_TRUE(p.waitFor([&] { return trace().count(QStringLiteral("DecoderEtatLigne : ")) >= 3; }))
            << qPrintable(trace());
        EXPECT_TRUE(p.read<bool>([&] { return commands.cancelVisible(); })) << "the forwarding is still shown";
        EXPECT_TRUE(s.server.expectSilence(200));
    });
}

TEST(ProgramNortelBar, TheTrayOpensTheTwoIconBarThatFollowsTheLineAndSendsTheNortelCommands)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // The icon must be seen first, so that its absence after the PBX message is a change and
        // not a tray that was still loading.
        ASSERT_TRUE(p.waitFor([&] { return p.windows().callTray.tray().iconVisible(); }));
        s.server.sendFrame(9996, "101|106|");
        agent::NortelStatusBar& bar = p.windows().lineStatus.nortelBar;
        agent::FormLogVYLNORTEL& window = p.windows().agentLineWindows.formLogVYLNortel;
        // The PBX model is set once the message is handled: then the tray's click opens the bar.
        EXPECT_TRUE(p.waitFor([&] {
            // The click is repeated at each poll, because one that comes before status 106 is
            // handled does not open this bar.
            p.windows().trayCallback.TrayEvent(agent::TrayCallback::kLeftButtonUp);
            return window.isVisible();
        }));
        EXPECT_TRUE(p.read<bool>([&] { return bar.icon(agent::NortelStatusBar::kLogOn).tag.isEmpty(); }));
        // The call notification keeps no icon of its own on this PBX.
        EXPECT_FALSE(p.read<bool>([&] { return p.windows().callTray.tray().iconVisible(); }));
        // Hidden is not unloaded: the call notification's tray object has to stay loaded although
        // its icon is gone.
        EXPECT_TRUE(p.read<bool>([&] { return p.windows().callTray.tray().loaded(); }));

        s.server.sendFrame(9996, "101|83|");
        // Status 83 sets the Tag of the log-on picture to 1. The tag is read here from the
        // window's label, while the checks before and after read the bar's own icon, so both sides
        // are covered.
        ASSERT_TRUE(p.waitFor([&] {
            return window.ImgEtat(agent::NortelStatusBar::kLogOn)->property("Tag").toString() == QLatin1String("1");
        }));
        QLabel* logOn = window.ImgEtat(agent::NortelStatusBar::kLogOn);
        p.post([logOn] { QTest::mouseClick(logOn, Qt::LeftButton, {}, QPoint(5, 5)); });
        // The literal is split between header and data: 9998, length 000003, then the three
        // characters 21|. The not-ready picture sends 23| in the same form.
        EXPECT_TRUE(s.server.expect("9998000003" "21|", 5000)) << qPrintable(s.server.lastError());
        QLabel* notReady = window.ImgEtat(agent::NortelStatusBar::kNotReady);
        p.post([notReady] { QTest::mouseClick(notReady, Qt::LeftButton, {}, QPoint(5, 5)); });
        EXPECT_TRUE(s.server.expect("9998000003" "23|", 5000)) << qPrintable(s.server.lastError());

        // The line could not be opened: the agent is asked again and the line name goes back.
        s.server.sendFrame(9996, "101|81|");
        // The answer to the identification window is what releases the next frame: 0602 with
        // length 000011, four characters for 101| and seven for LIGNE7|.
        ASSERT_TRUE(test::answerIdentification(p, QStringLiteral("LIGNE7")));
        EXPECT_TRUE(s.server.expect("0602000011" "101|LIGNE7|", 5000)) << qPrintable(s.server.lastError());
        // Status 81 also takes back the tag that 83 had set to 1.
        EXPECT_TRUE(p.read<bool>([&] { return bar.icon(agent::NortelStatusBar::kLogOn).tag.isEmpty(); }));
        // The new line name is stored twice, in the common gestion.txt and in the agent's own
        // file, and both are read without any further wait.
        for (const char* file : {"file/gestion.txt", "file/101.txt"})
            EXPECT_TRUE(harness.folder().read(QString::fromLatin1(file)).contains("LineName=LIGNE7")) << file;
    });
}

TEST(ProgramAcdGroups, TheGroupListOpensTheWindowWhoseBoxesJoinAndLeaveAtOnce)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // The letter in 538 and the one in 0630 run opposite ways: group 3 arrives with F and its
        // box is ticked, yet unticking that box sends 3|F| back.
        s.server.sendFrame(538, "3|F|Ventes|");
        s.server.sendFrame(538, "5|T|Accueil|");
        agent::FormListeACDAdmin& window = p.windows().agentLineWindows.formListeACDAdmin;
        // The window builds its grid at its load, on the program's thread.
        ASSERT_TRUE(p.waitFor([&] { return window.isVisible() && window.SpreadACD()->rowCount() == 2; }));
        QTableWidget* grid = p.read<QTableWidget*>([&] { return window.SpreadACD(); });
        // Accueil was sent second and stands in row 0, so the rows do not follow the order of
        // arrival. Ventes, group 3, is therefore row 1 in the checks below.
        EXPECT_EQ(p.read<QString>([&] { return grid->item(0, 0)->text(); }), QStringLiteral("Accueil"));
        EXPECT_EQ(p.read<int>([&] { return int(grid->item(1, 1)->checkState()); }), int(Qt::Checked));

        // Changing the check state of the item is enough to send the frame; no button confirms it.
        p.post([grid] { grid->item(1, 1)->setCheckState(Qt::Unchecked); });
        EXPECT_TRUE(s.server.expect("0630000004" "3|F|", 5000)) << qPrintable(s.server.lastError());
        // Message 540 names group 3 and its box is ticked again from the server's side. That tick
        // must not be sent back as a join, which the silence at the end of the test also covers.
        s.server.sendFrame(540, "3|");
        EXPECT_TRUE(p.waitFor([&] { return grid->item(1, 1)->checkState() == Qt::Checked; }));

        // Closed, the menu's entry opens it again.
        p.post([&window] { QTest::mouseClick(window.Cde_Ok(), Qt::LeftButton); });
        ASSERT_TRUE(p.waitFor([&] { return !window.isVisible(); }));
        trigger(p, menu::kMnuReceptionAppelsACD);
        // The grid pointer taken at the first opening is used again, and two rows, not four, show
        // that reopening does not add the groups a second time.
        EXPECT_TRUE(p.waitFor([&] { return window.isVisible() && grid->rowCount() == 2; }));
        EXPECT_TRUE(s.server.expectSilence(200));
    });
}

// Never placed, the group window opens with its corner at the middle of its screen, and closed
// unmoved it gives back the very place it read. Dragged against the screen's left edge, that
// edge is not saved: it opens again at its last place inside the screen.
TEST(ProgramAcdGroups, TheGroupWindowFirstOpensAtTheScreensMiddleAndKeepsItsPlace)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(538, "3|F|Ventes|");
        agent::FormListeACDAdmin& window = p.windows().agentLineWindows.formListeACDAdmin;
        ASSERT_TRUE(p.waitFor([&] { return window.isVisible(); }));
        const QRect screen = p.read<QRect>([&] { return window.screen()->geometry(); });
        const QPoint at = p.read<QPoint>([&] { return window.pos(); });
        // One pixel is allowed because QRect::center rounds down: on a screen 1024 wide starting
        // at 0 it gives (0 + 1023) / 2 = 511, while half the width is 512.
        EXPECT_LE(std::abs(at.x() - screen.center().x()), 1) << at.x() << " on " << screen.width();
        EXPECT_LE(std::abs(at.y() - screen.center().y()), 1) << at.y() << " on " << screen.height();
        // The window's section of the agent's file, as written.
        const auto saved = [&harness] {
            const QString file = QString::fromLatin1(harness.folder().read(QStringLiteral("file/101.txt")));
            // Takes the section from its heading up to the next opening bracket; a file without
            // the section gives an empty string.
            return QRegularExpression(QStringLiteral("\\[VYL_ACD\\][^\\[]*")).match(file).captured();
        };
        const auto key = [](const QString& section, const char* name) {
            // The line break before the name keeps Left from matching the tail of a longer key,
            // and the value stops at the carriage return that ends each line.
            return QRegularExpression(QStringLiteral("\n%1=([^\r]*)").arg(QLatin1String(name))).match(section).captured(1);
        };
        // Closes the window, reads the stored keys, then opens it again. The keys must be read
        // between the two steps: they are what the close left behind, and what the next load
        // starts from.
        const auto reopen = [&] {
            p.post([&window] { QTest::mouseClick(window.Cde_Ok(), Qt::LeftButton); });
            EXPECT_TRUE(p.waitFor([&] { return !window.isVisible(); }));
            const QString keys = saved();
            trigger(p, menu::kMnuReceptionAppelsACD);
            EXPECT_TRUE(p.waitFor([&] { return window.isVisible(); }));
            return keys;
        };
        const QString first = reopen();
        // The first close already writes a place although nobody moved the window; the two checks
        // after it show that this place reads back to the same pixel and is written again
        // unchanged.
        EXPECT_FALSE(key(first, "Left").isEmpty()) << qPrintable(first);
        EXPECT_EQ(p.read<QPoint>([&] { return window.pos(); }), at);
        EXPECT_EQ(reopen(), first) << "opened and closed unmoved: the keys stay as they were";

        p.post([&window] { window.move(0, 100); });
        // The move has to be in effect before the close, which stores the place the window has at
        // that moment.
        ASSERT_TRUE(p.waitFor([&] { return window.pos() == QPoint(0, 100); }));
        const QString atEdge = reopen();
        // Only the edge is refused, not the whole place. At (0, 100) Left keeps its former value
        // while Top becomes 1500, fifteen units for each of the 100 pixels, and the window reopens
        // at the old x and the new y.
        EXPECT_EQ(key(atEdge, "Left"), key(first, "Left")) << qPrintable(atEdge);
        EXPECT_EQ(key(atEdge, "Top"), QStringLiteral("1500"));
        EXPECT_EQ(p.read<QPoint>([&] { return window.pos(); }), QPoint(at.x(), 100));
    });
}

TEST(ProgramAgentWindows, TheStatisticsEntryShowsTheFiguresSinceTheLogIn)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        trigger(p, menu::kMnuStat);
        agent::StatVylWindow& window = p.windows().agentLineWindows.statVyl;
        ASSERT_TRUE(p.waitFor([&] { return window.isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return window.windowTitle(); }), p.windows().texts.ReadString(375));
        // Nothing has been counted since the log-in, so the first field shows a bare 0 and the
        // third, a duration, shows zero in hours, minutes and seconds.
        EXPECT_EQ(p.read<QString>([&] { return window.fieldValue(0)->text(); }), QStringLiteral("0"));
        EXPECT_EQ(p.read<QString>([&] { return window.fieldValue(2)->text(); }), QStringLiteral("00:00:00"));
    });
}

TEST(ProgramAgentWindows, TheServersLogOffNoticesShowAndTheirButtonAsksForReady)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(520);
        agent::LogOffNoticeWindow& automatic = p.windows().agentLineWindows.frmDelogAuto;
        ASSERT_TRUE(p.waitFor([&] { return automatic.isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return automatic.LabMessage()->text(); }), p.windows().texts.ReadString(691));
        QPushButton* ok = automatic.Cde_Ok();
        p.post([ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        // The button sends the same 0106 frame as the tray's ready command, and the window hides
        // without waiting for a message from the server.
        EXPECT_TRUE(s.server.expect("0106000000", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !automatic.isVisible(); }));

        s.server.sendFrame(631);
        agent::LogOffNoticeWindow& away = p.windows().agentLineWindows.frmDelogBluetooth;
        // Message 631 has a window of its own with another text. It must be visible before the log
        // is searched, since a missing trace proves nothing while the message is still unhandled.
        ASSERT_TRUE(p.waitFor([&] { return away.isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return away.LabMessage()->text(); }), p.windows().texts.ReadString(697));
        EXPECT_FALSE(QString::fromLatin1(harness.folder().read(QStringLiteral("InfoVyl_101.log")))
                         .contains(QStringLiteral("FrmDelogbluetooth")))
            << "no longer a request without an owner";
    });
}

TEST(ProgramNortelDemo, AnApplicationsNortelCommandsAreAnsweredOnTheBarAsThePbxWould)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        // The extra setting turns the demonstration into the Nortel one, which is why the
        // identification has to be answered before the kit can be waited for.
        test::DemoProgram d(harness, p, {}, "PabxNortel=1\r\n");
        ASSERT_TRUE(p.start());
        // The Nortel demonstration asks for the agent and his line first.
        ASSERT_TRUE(test::answerIdentification(p, QStringLiteral("LIGNE7")));
        ASSERT_TRUE(d.waitForKit());
        agent::NortelStatusBar& bar = p.windows().lineStatus.nortelBar;
        agent::TrayCallback& tray = p.windows().trayCallback;
        p.post([&tray] { tray.TrayEvent(agent::TrayCallback::kLeftButtonUp); });
        ASSERT_TRUE(p.waitFor([&] { return p.windows().agentLineWindows.formLogVYLNortel.isVisible(); }));

        // The application talks over two connections: commands are written on one and the events
        // are read on the other. Both must be connected and registered before the first command,
        // or its answer could have nowhere to go.
        QTcpSocket commands;
        QTcpSocket events;
        const auto [commandPort, eventPort] = test::applicationPorts(p);
        commands.connectToHost(QHostAddress::LocalHost, commandPort);
        ASSERT_TRUE(commands.waitForConnected(5000));
        events.connectToHost(QHostAddress::LocalHost, eventPort);
        ASSERT_TRUE(events.waitForConnected(5000));
        ASSERT_TRUE(test::waitRegistered(harness.folder().path()));
        QByteArray received;
        commands.write("C0063|0|1|");
        ASSERT_TRUE(commands.waitForBytesWritten(5000));
        // On the Nortel PBX the registration gives the identity and no agent state.
        ASSERT_TRUE(test::waitForAnswer(events, received, "13|")) << received.constData();

        // Each row is a command, the code of the event that answers it, and whether the two
        // pictures carry tag 1 afterwards. The event is the command less three: 22 gives 19, 25
        // gives 22. The rows run in order on one bar, so the third has to clear both tags that the
        // second left set.
        const struct {
            const char* command;
            const char* event;
            bool notReady;
            bool logOn;
        } cases[] = {{"C00322|", "19|", false, true}, {"C00325|", "22|", true, true}, {"C00323|", "20|", false, false},
                     {"C00324|", "21|", false, true}};
        for (const auto& c : cases) {
            // Emptied before each command, so that an event left from the row before cannot
            // satisfy the wait.
            received.clear();
            commands.write(c.command);
            ASSERT_TRUE(commands.waitForBytesWritten(5000));
            EXPECT_TRUE(test::waitForAnswer(events, received, QByteArray("1003") + c.event)) << received.constData();
            // The bar is polled rather than read once, since the event's arrival does not say that
            // the pictures are already redrawn.
            EXPECT_TRUE(p.waitFor([&] {
                return (bar.icon(agent::NortelStatusBar::kNotReady).tag == QLatin1String("1")) == c.notReady
                       && (bar.icon(agent::NortelStatusBar::kLogOn).tag == QLatin1String("1")) == c.logOn;
            })) << c.command;
        }
        // The initialise is answered with event 15 and leaves the bar as it is.
        received.clear();
        commands.write("C01826|101|4321|201|LIGNE7|");
        ASSERT_TRUE(commands.waitForBytesWritten(5000));
        EXPECT_TRUE(test::waitForAnswer(events, received, "100315|")) << received.constData();
        commands.disconnectFromHost();
    });
}

} // namespace
