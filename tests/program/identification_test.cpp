// The identification window in the running program: the login opens it when the station does
// not identify the agent by itself, by hand or from the start parameters; what it validates is
// logged in with and stored; the link's loss takes it away.
#include "loggedinprogram.h"

#include "app/wiring/identificationwiring.h"
#include "foundation/locallisteners.h"
#include "foundation/texts.h"
#include "foundation/windows/utilisateurwindow.h"
#include "platform/folders.h"
#include "tests/support/ctiframes.h"
#include "tests/support/stationlogin.h"
#include "tests/support/xkeyboard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHostAddress>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <QLineEdit>
#include <QTcpSocket>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The login of agent 303 on extension 304 with the code 9911.
QByteArray burstOf303()
{
    // Each hand-written frame is four digits, a six-digit length and the text: 304 has 3
    // characters, hence 000003, and 303@9911 has 8, hence 000008. A longer number or code needs
    // its length changed too. The middle frame carries the computer's name, which differs between
    // machines, so a helper builds it.
    return "0007000003304" + test::ctiFrameText(0, QStringLiteral("V 19.6 - ") + platform::computerName())
           + "0001000008303@9911";
}

// The station leaves the identification to the agent.
void askForIdentification(test::ProgramHarness& harness, test::LoggedInProgram& s)
{
    // Has to run before the program starts, so that it finds this file. The replacement does
    // nothing if the helper's text lacks the exact words IDENTIFICATION=Oui.
    harness.folder().write(QStringLiteral("file/gestion.txt"),
                           test::stationFile(s.server.port()).replace("IDENTIFICATION=Oui", "IDENTIFICATION=Non"));
}

// The window pointer is null while no window is open, so it is polled for up to 15 seconds; a
// timeout gives false.
bool windowOpen(test::ProgramScript& p)
{
    return p.waitFor([&] { return p.windows().identification.window() != nullptr; }, 15000);
}

// The station leaves the identification to the agent: the program starts, connects, and its
// login opens the identification window.
bool openedByTheLogin(test::ProgramHarness& harness, test::ProgramScript& p, test::LoggedInProgram& s)
{
    askForIdentification(harness, s);
    if (!p.start() || !s.server.waitForConnection(15000)) {
        // An ASSERT macro returns without a value and cannot stand in a function that returns
        // bool. The failure is recorded here, and the caller's ASSERT_TRUE on the result ends the
        // script.
        ADD_FAILURE() << "the program does not connect";
        return false;
    }
    if (!windowOpen(p)) {
        ADD_FAILURE() << "the login opens no identification window";
        return false;
    }
    return true;
}

// Reads the files at once, without waiting: call it after something that shows the validation went
// through, such as the expected burst. The code 9911 must not stand in clear in the agent file,
// the station file or either log.
void expectStored303(test::ProgramHarness& harness)
{
    const QByteArray agent = harness.folder().read(QStringLiteral("file/303.txt"));
    EXPECT_TRUE(agent.contains("NAMEBV=303")) << agent.constData();
    EXPECT_TRUE(agent.contains("Tel=304")) << agent.constData();
    EXPECT_TRUE(agent.contains("AZT=enc1:")) << "the code is stored protected: " << agent.constData();
    EXPECT_FALSE(agent.contains("9911"));
    const QByteArray station = harness.folder().read(QStringLiteral("file/gestion.txt"));
    EXPECT_TRUE(station.contains("Tel=304")) << station.constData();
    EXPECT_FALSE(station.contains("9911"));
    for (const char* log : {"InfoVyl_.log", "InfoVyl_303.log"})
        EXPECT_FALSE(harness.folder().read(QString::fromLatin1(log)).contains("9911")) << log;
}

} // namespace

TEST(ProgramIdentification, TheAgentIdentifiesByHandAndIsLoggedInWithWhatHeTyped)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(openedByTheLogin(harness, p, s));
        // Pre-filled from the station file.
        EXPECT_EQ(p.read<QString>([&] { return p.windows().identification.window()->NameBv().text(); }), "101");
        // Silence can be shown just for a span of time: a frame within these 300 ms means the
        // login went on before the agent answered.
        EXPECT_TRUE(s.server.expectSilence(300)) << "the login waits for the agent";
        p.post([&] {
            foundation::UtilisateurWindow& w = *p.windows().identification.window();
            // With the text selected, the typed digits replace the pre-filled 101 instead of being
            // added to it. The code box gets no such selection, so it has to be empty here for the
            // burst to match.
            w.NameBv().selectAll();
            QTest::keyClicks(&w.NameBv(), "303");
            QTest::keyClicks(&w.MotPasse(), "9911");
            w.NumtelAgent().selectAll();
            QTest::keyClicks(&w.NumtelAgent(), "304");
            QTest::mouseClick(&w.CdeOk(), Qt::LeftButton);
        });
        EXPECT_TRUE(s.server.expect(burstOf303(), 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return p.windows().identification.window() == nullptr; }));
        expectStored303(harness);
    });
}

// The parameters give agent, line, code and flag in that order. The script never touches the
// window, so the burst itself proves the validation.
TEST(ProgramIdentification, TheStartFlagValidatesTheWindowByItself)
{
    test::ProgramHarness harness;
    harness.execute(
        [&](test::ProgramScript& p) {
            test::LoggedInProgram s(harness, p);
            ASSERT_TRUE(p.start());
            ASSERT_TRUE(s.server.waitForConnection(15000));
            EXPECT_TRUE(s.server.expect(burstOf303(), 15000)) << qPrintable(s.server.lastError());
            // An empty list means that no box was put to the agent on the way.
            EXPECT_EQ(harness.recordedQuestions().shown(), QStringList());
            expectStored303(harness);
        },
        QStringLiteral("303 304 9911 start"));
}

TEST(ProgramIdentification, AnEmptyMailboxIsRefusedAndTheWindowStays)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(openedByTheLogin(harness, p, s));
        p.post([&] {
            foundation::UtilisateurWindow& w = *p.windows().identification.window();
            w.NameBv().selectAll();
            QTest::keyClick(&w.NameBv(), Qt::Key_Delete);
            QTest::keyClick(&w.NameBv(), Qt::Key_Return);
        });
        // The refusal is looked up by its number in the program's own texts, so the test does not
        // repeat the wording.
        const QString refusal = p.read<QString>([&] { return p.windows().texts.ReadString(384); });
        EXPECT_TRUE(p.waitFor([&] { return harness.recordedQuestions().shown().join('\n').contains(refusal); }))
            << qPrintable(harness.recordedQuestions().shown().join('\n'));
        // Read after the refusal was recorded; any earlier, an open window would prove nothing
        // about the refused validation.
        EXPECT_TRUE(p.read<bool>([&] { return p.windows().identification.window() != nullptr; }));
        EXPECT_TRUE(s.server.expectSilence(300));
    });
}

TEST(ProgramIdentification, TheLinksLossTakesTheWindowAway)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(openedByTheLogin(harness, p, s));
        s.server.closeGracefully();
        EXPECT_TRUE(p.waitFor([&] { return p.windows().identification.window() == nullptr; }));
        // Nobody is logged in yet, so the line is looked for in the log whose name carries no
        // agent number.
        EXPECT_TRUE(p.waitFor([&] {
            return harness.folder().read(QStringLiteral("InfoVyl_.log")).contains(" Deconnexion pendant demande de Log");
        }));
        EXPECT_FALSE(p.ended());
    });
}

// The agent's own keys and the program's own boxes on a real X server: the mailbox box emptied
// and Return refused with a box, the link lost while it is open: the box goes with the window.
TEST(ProgramOnScreen, TheIdentificationsRefusalGoesWithTheWindowThatTheLinksLossTakesAway)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::ProgramHarness harness;
    harness.runAsTheBinary();
    // The exit code is kept because the script closes the program itself at its end, and that
    // close has to give 0.
    const int code = harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(openedByTheLogin(harness, p, s));
        const auto window = [&p] { return p.windows().identification.window(); };
        // Keys sent through the X server need a window that is really on the screen, so being
        // created is not enough: it must be visible and exposed.
        ASSERT_TRUE(p.waitFor([&] { return window() && window()->isVisible() && window()->windowHandle()->isExposed(); }));
        const test::XKeyboard keys;
        // Three backspaces for the three characters of the pre-filled 101, then Return. A longer
        // pre-filled number would leave characters behind, and the box would not be empty.
        p.gui([&] { EXPECT_TRUE(keys.type(&window()->NameBv(), QStringLiteral("\b\b\b\r"))); });
        // A QPointer turns null when its box is deleted, so the later checks can accept a box that
        // is either deleted or hidden.
        QPointer<QMessageBox> box;
        // The identification window is modal too; the cast gives null for it, so the wait goes on
        // until a message box is on top.
        ASSERT_TRUE(p.waitFor([&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box && box->windowHandle() && box->windowHandle()->isExposed();
        })) << "no refusal";
        EXPECT_EQ(p.read<QString>([&] { return box->text(); }), p.read<QString>([&] { return p.windows().texts.ReadString(384); }));

        // No server to come back to.
        s.server.stopListening();
        // Comes after stopListening: a program that could reconnect at once might open a new
        // identification window, and the wait below could miss the moment without one.
        s.server.closeGracefully();
        EXPECT_TRUE(p.waitFor([&] { return window() == nullptr; }));
        EXPECT_TRUE(p.read<bool>([&] { return box.isNull() || !box->isVisible(); })) << "the refusal outlived its window";
        // The agent answers it, if it is still there.
        if (p.read<bool>([&] { return !box.isNull() && box->isVisible(); })) {
            // The failure is already recorded; answering the leftover box lets the script go on to
            // the close request.
            p.gui([&] { EXPECT_TRUE(keys.type(box, QStringLiteral("\r"))); });
            EXPECT_TRUE(p.waitFor([&] { return box.isNull() || !box->isVisible(); }));
        }
        EXPECT_FALSE(p.ended());
        EXPECT_TRUE(p.close()) << "the program did not end on its close request";
    });
    EXPECT_EQ(code, 0);
}

namespace {

// A business application on the local sockets, paired and registered.
struct SocketApplication {
    // The program's command and event ports (2500 and 2501 in the field) are free ones here.
    bool connect(test::ProgramScript& p, const QString& folder)
    {
        // The ports are asked of the running program, so connect has to follow its start.
        const auto [commandPort, eventPort] = test::applicationPorts(p);
        commands.connectToHost(QHostAddress::LocalHost, commandPort);
        events.connectToHost(QHostAddress::LocalHost, eventPort);
        if (!commands.waitForConnected(5000) || !events.waitForConnected(5000))
            return false;
        return test::waitApplicationRegistered(folder);
    }
    bool send(const QByteArray& payload)
    {
        // C, the payload's length in bytes on three digits, then the payload: "30|303|9911|304|"
        // has 16 bytes and goes out as "C01630|303|9911|304|". rightJustified pads but does not
        // cut, so a payload over 999 bytes would get a fourth digit and break the header.
        commands.write("C" + QByteArray::number(payload.size()).rightJustified(3, '0') + payload);
        // True means the bytes were handed to the system, not that the program acted on them; the
        // tests therefore wait for the command's effect.
        return commands.waitForBytesWritten(5000);
    }
    QTcpSocket commands;
    QTcpSocket events;
};

} // namespace

TEST(ProgramIdentification, AnApplicationsLoginFillsTheOpenWindow)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(openedByTheLogin(harness, p, s));
        SocketApplication application;
        ASSERT_TRUE(application.connect(p, harness.folder().path()));
        ASSERT_TRUE(application.send("30|303|9911|304|"));
        // The command is handled in the program's own time, so the wait is on the window's logic;
        // once it holds 303, the boxes are checked without another wait.
        EXPECT_TRUE(p.waitFor([&] {
            const foundation::Utilisateur* w = p.windows().identification.logic();
            return w != nullptr && w->NameBv() == QLatin1String("303");
        }));
        p.post([&] {
            foundation::UtilisateurWindow& w = *p.windows().identification.window();
            EXPECT_EQ(w.MotPasse().text(), "9911");
            EXPECT_EQ(w.NumtelAgent().text(), "304");
            // The application's command fills the window but the test still validates it by
            // Return, and the burst is expected after that.
            QTest::keyClick(&w.NameBv(), Qt::Key_Return);
        });
        EXPECT_TRUE(s.server.expect(burstOf303(), 5000)) << qPrintable(s.server.lastError());
        expectStored303(harness);
    });
}

// Command 26 carries the same agent, code and line as command 30 but must close the window instead
// of filling it. The first connection was already taken by openedByTheLogin, so the one awaited at
// the end is a new one.
TEST(ProgramIdentification, AnApplicationsInitialiseUnloadsTheOpenWindowEvenWhenItLeavesAtOnce)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(openedByTheLogin(harness, p, s));
        SocketApplication application;
        ASSERT_TRUE(application.connect(p, harness.folder().path()));
        ASSERT_TRUE(application.send("26|303|9911|304||"));
        // The application leaves while its command still runs: the program keeps going.
        EXPECT_TRUE(p.waitFor([&] { return p.windows().identification.window() == nullptr; }));
        application.events.disconnectFromHost();
        application.commands.disconnectFromHost();
        // The log line is awaited after both sockets are closed, to show that the command was
        // recorded although its sender has left.
        EXPECT_TRUE(p.waitFor([&] {
            return harness.folder().read(QStringLiteral("InfoVyl_.log")).contains(" FrmUtilisateur MsgOCX.OCX_VYLINITIALIZE ");
        }));
        // The command's log-off and new connection run to their end.
        EXPECT_TRUE(s.server.waitForConnection(15000));
        EXPECT_FALSE(p.ended());
    });
}
