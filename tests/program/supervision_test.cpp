// The supervision board in the running program: the ACD session start opens it in display mode
// when the agent's settings ask for it; it announces itself on the CTI link, greets its own
// stream server and paints what the stream and the datagrams tell; the ring answer reaches its
// pick item through the dispatch; its chat item opens the agent chat; the agent menu reopens
// it in configuration mode; the stream's close and the link's close unload it.
#include "loggedinprogram.h"

#include "agent/traycallback.h"
#include "agent/agentmenu.h"
#include "agent/logoff.h"
#include "app/wiring/parkwiring.h"
#include "supervision/cellstates.h"
#include "supervision/supervisionowner.h"
#include "supervision/supervisionsettings.h"
#include "supervision/supvylsystray.h"
#include "supervision/windows/boardconfigurationwindows.h"
#include "supervision/windows/draglistwindow.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylwindow.h"
#include "supervision/windows/chatwindow.h"
#include "supervision/windows/chatwindows.h"
#include "tests/support/ctiframes.h"
#include "tests/support/stationlogin.h"
#include "tests/support/closerequest.h"
#include "tests/support/seenpointer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QUdpSocket>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;
namespace colour = supervision::colour;

namespace {

// Three agents and two queues on the board; opened at the ACD session start.
const QByteArray kAgentBoard = "[SUPERVISION_VYL]\r\nInitSupVYL=1\r\n1_1=2042\r\n1_2=2043\r\n1_3=2044\r\n2_1=~3\r\n2_2=~5\r\n";

struct SupervisedProgram {
    SupervisedProgram(test::ProgramHarness& harness, test::ProgramScript& script, const QByteArray& agent = kAgentBoard)
        : s(harness, script, {}, agent), p(script)
    {
        QByteArray station = test::stationFile(s.server.port());
        station.replace("NAMESERVEUR=127.0.0.1\r\n",
                        "NAMESERVEUR=127.0.0.1\r\nPortSupBcp=" + QByteArray::number(stream.port()) + "\r\n");
        harness.folder().write(QStringLiteral("file/gestion.txt"), station);
    }
    supervision::BoardSession* board() { return p.windows().supervision.ObjSupVYL(); }
    // On the main thread, as in waitFor.
    quint32 backNow(int row, int col) { return board() ? board()->board.grid().at(row, col).back : 0u; }
    quint32 back(int row, int col) { return p.read<quint32>([&] { return backNow(row, col); }); }
    bool failed(bool done, const test::FakeCtiServer& server)
    {
        if (!done)
            ADD_FAILURE() << qPrintable(server.lastError());
        return !done;
    }

    // The agent menu's entry: 21 on the link, the stream greeted, 21 again once it is up.
    bool openFromAgentMenu()
    {
        p.post([this] { p.windows().trayCallback.MenuClick(agent::menu::kMnuSupervision); });
        return !failed(s.server.expect("0021000009127.0.0.1", 5000), s.server)
               && !failed(stream.waitForConnection(5000), stream)
               && !failed(stream.expect("\x02Version|19.6|\r\n", 5000), stream)
               && !failed(s.server.expect("0021000009127.0.0.1", 5000), s.server);
    }

    test::FakeCtiServer stream;
    test::LoggedInProgram s;
    test::ProgramScript& p;
};

TEST(ProgramSupervision, SessionStartOpensTheBoardWhichPaintsItsStreamAndGoesWithIt)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        SupervisedProgram t(harness, p);
        ASSERT_TRUE(t.s.logIn());
        t.s.server.sendFrame(0, "zor_version|7.10.00|");
        // The board shows the agents the subscriber list knows.
        t.s.server.sendFrame(0, "zor_abonne|3|2042|Martin|Anne|401||2043|Durand|Paul|402||2044|Petit|Luc|403||");
        t.s.server.sendFrame(500);
        ASSERT_FALSE(t.failed(t.s.server.expect("0600000000" "0021000009127.0.0.1", 5000), t.s.server));
        ASSERT_FALSE(t.failed(t.stream.waitForConnection(5000), t.stream));
        ASSERT_FALSE(t.failed(t.stream.expect("\x02Version|19.6|\r\n", 5000), t.stream));
        ASSERT_FALSE(t.failed(t.s.server.expect("0021000009127.0.0.1", 5000), t.s.server));
        EXPECT_TRUE(p.read<bool>([&] { return p.windows().supervision.mode().InitSupVYL; }));
        EXPECT_TRUE(p.read<bool>([&] {
            supervision::SupVylWindow* w = p.windows().supervisionWindows.SupVyl();
            return w && w->isVisible() && !w->menuBar().isVisible();
        })) << "display mode: shown without its menu bar";

        // The stream paints the queues; lines for the agents and a datagram pass through.
        t.stream.sendSplit("8|2|3|1|\r\n16|1|2042|5|401||\r\n17|1|2043|10|402||\r\n8|2|5|2|\r\n", {5, 20});
        EXPECT_TRUE(p.waitFor([&] { return t.backNow(2, 2) == colour::kGreen; }));
        EXPECT_EQ(t.back(2, 1), colour::kRed);
        QUdpSocket udp;
        // The board's datagram port (4251 in the field) is a free one here.
        const quint16 datagramPort = p.read<quint16>([&] { return t.board()->stream.udpPort(); });
        udp.writeDatagram("14|2044|9|403||\r\n", QHostAddress::LocalHost, datagramPort);
        udp.waitForBytesWritten(1000);
        t.stream.send("8|2|3|0|\r\n");
        EXPECT_TRUE(p.waitFor([&] { return t.backNow(2, 1) == colour::kGrey; }));
        EXPECT_TRUE(p.waitFor([&] { return t.backNow(1, 3) == colour::kCyan; })) << "the datagram's agent";
        EXPECT_EQ(t.back(1, 1), colour::kGreen);
        EXPECT_EQ(t.back(1, 2), colour::kBlue);

        // The ring answer of the board's query hides, then shows, its pick item.
        t.s.server.sendFrame(0, "evt_ringforpick|F|supvyl|");
        EXPECT_TRUE(p.waitFor([&] { return t.board() && !t.board()->interaction.MnuPickVisible(); }));
        t.s.server.sendFrame(0, "evt_ringforpick|T|supvyl|");
        EXPECT_TRUE(p.waitFor([&] { return t.board() && t.board()->interaction.MnuPickVisible(); }));

        // The agent's chat item opens the conversation with that agent, its question begun.
        p.gui([&] {
            t.board()->interaction.rightPress(1, 1);
            t.board()->interaction.MnuChat_Click();
        });
        EXPECT_TRUE(p.waitFor([&] {
            const supervision::ChatWindow* w = p.windows().chat.FormChatVYL(1);
            return w && w->isVisible() && w->title().text().endsWith(QStringLiteral("Martin Anne"))
                   && w->typingBox().toPlainText() == QStringLiteral("Question : ");
        }));

        // The stream's server closes: the board unloads and tells the CTI server.
        t.stream.closeGracefully();
        EXPECT_FALSE(t.failed(t.s.server.expect("0022000009127.0.0.1", 5000), t.s.server));
        EXPECT_TRUE(p.waitFor([&] { return t.board() == nullptr && !p.windows().supervisionWindows.SupVyl(); }));
    });
}

TEST(ProgramSupervision, AgentMenuOpensAFreshBoardInConfigurationModeAndTheLinkCloseUnloadsIt)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        SupervisedProgram t(harness, p);
        ASSERT_TRUE(t.s.logIn());
        ASSERT_TRUE(t.openFromAgentMenu());
        EXPECT_FALSE(p.read<bool>([&] { return p.windows().supervision.mode().InitSupVYL; }));
        EXPECT_TRUE(p.read<bool>([&] {
            supervision::SupVylWindow* w = p.windows().supervisionWindows.SupVyl();
            return w && w->isVisible() && w->menuBar().isVisible();
        })) << "configuration mode: shown with its menu bar";

        // Application command 27 shows the open board in display mode.
        EXPECT_EQ(p.read<QString>([&] { return p.windows().supervision.openForApplication(); }), "127.0.0.1");
        EXPECT_TRUE(p.read<bool>([&] { return t.board() && t.board()->board.displayMode(); }));

        // The CTI link closes: the board goes with it.
        t.s.server.closeGracefully();
        EXPECT_TRUE(p.waitFor([&] { return t.board() == nullptr; }));
        EXPECT_TRUE(t.stream.waitForClose(5000)) << "the stream stays open";
    });
}

// The log-off closes the link first: the board goes without its 22.
TEST(ProgramSupervision, LogOffUnloadsTheBoard)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        SupervisedProgram t(harness, p);
        ASSERT_TRUE(t.s.logIn());
        ASSERT_TRUE(t.openFromAgentMenu());
        p.post([&] { p.windows().logOff.MnuDeconnexion_Click(); });
        EXPECT_TRUE(p.waitFor([&] { return t.board() == nullptr && !p.windows().supervisionWindows.SupVyl(); }));
        EXPECT_TRUE(t.stream.waitForClose(5000)) << "the stream stays open";
    });
}

// A double click on a busy queue without a call opens the busy-queue window on its request
// form, which sends the call-back request.
TEST(ProgramSupervision, ABusyQueueIsSentACallBackRequestFromItsWindow)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        SupervisedProgram t(harness, p);
        ASSERT_TRUE(t.s.logIn());
        ASSERT_TRUE(t.openFromAgentMenu());
        t.stream.send("8|2|3|1|\r\n");
        ASSERT_TRUE(p.waitFor([&] { return t.backNow(2, 1) == colour::kRed; }));
        features::FormCallACDBusy* w = nullptr;
        p.gui([&] { w = &p.windows().park.windows.formCallACDBusy; });
        p.post([&] { t.board()->interaction.DblClick(1, 2); });
        ASSERT_TRUE(p.waitFor([&] { return w->isVisible(); }));
        EXPECT_FALSE(p.read<bool>([&] { return w->FrameForV7()->isVisible(); })) << "no call: the request form at once";
        p.post([&] {
            QTest::keyClicks(w->Comment_Txt(), QStringLiteral("rappel|urgent"));
            QTest::mouseClick(w->Cde_Ok(), Qt::LeftButton);
        });
        ASSERT_TRUE(t.s.server.waitForBytes(10, 5000));
        EXPECT_TRUE(p.waitFor([&] { return !w->isVisible(); }));
        const QString sent = QString::fromLatin1(t.s.server.takeReceived());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^0633\\d{6}([^|]*)\\|3\\|101\\|\\1 : rappelurgent\\|\\|0\\|$"))
                        .match(sent)
                        .hasMatch())
            << qPrintable(sent) << ": the agent's name, the group, the own number as the number to call back";
    });
}

// A supervisor's log-in loads the tray icon, whose press opens the board in display mode and
// closes it again; the log-off takes the icon.
TEST(ProgramSupervision, TheTrayIconTogglesTheBoard)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        SupervisedProgram t(harness, p);
        ASSERT_TRUE(t.s.logIn("1|0|1|2|0|555|1|0|0|0|0|"));
        supervision::SupVylSystray& tray = p.windows().supervisionTray;
        ASSERT_TRUE(p.waitFor([&] { return tray.loaded(); }));
        p.post([&] { tray.trayMessage(supervision::SupVylSystray::kLeftButtonDown); });
        ASSERT_TRUE(p.waitFor([&] { return t.board() != nullptr; }));
        EXPECT_TRUE(p.read<bool>([&] { return t.board()->board.displayMode() && p.windows().supervision.mode().InitSupVYL; }));
        ASSERT_FALSE(t.failed(t.stream.waitForConnection(5000), t.stream));
        p.post([&] { tray.trayMessage(supervision::SupVylSystray::kLeftButtonDown); });
        ASSERT_TRUE(p.waitFor([&] { return t.board() == nullptr; }));
        ASSERT_TRUE(t.stream.waitForClose(5000));
        p.post([&] { p.windows().logOff.MnuDeconnexion_Click(); });
        EXPECT_TRUE(p.waitFor([&] { return !tray.loaded(); }));
    });
}

// The configuration menu of a board opened from the agent menu clears a cell, in the settings
// at once, and shows the subscriber list beside the board; the list goes with the board.
// A board placed at 100 twips from the top, 6.67 pixels, opened and closed unmoved, leaves its
// geometry keys as they were; its size too (5000 twips are 333.33 pixels).
TEST(ProgramSupervision, TheBoardOpenedAndClosedUnmovedKeepsItsGeometryKeys)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        const QByteArray geometry = "Width_SupVyl=15010\r\nHeight_SupVyl=5000\r\nTop_SupVyl=100\r\nLeft_SupVyl=1000\r\n";
        SupervisedProgram t(harness, p, kAgentBoard + geometry);
        ASSERT_TRUE(t.s.logIn());
        ASSERT_TRUE(t.openFromAgentMenu());
        const auto window = [&p] { return p.windows().supervisionWindows.SupVyl(); };
        EXPECT_EQ(p.read<QPoint>([&] { return window()->pos(); }), QPoint(67, 7));
        p.post([&] { window()->close(); });
        EXPECT_TRUE(p.waitFor([&] { return t.board() == nullptr; }));
        const QByteArray file = harness.folder().read(QStringLiteral("file/101.txt"));
        for (const char* key : {"Width_SupVyl=15010\r\n", "Height_SupVyl=5000\r\n", "Top_SupVyl=100\r\n",
                                "Left_SupVyl=1000\r\n"})
            EXPECT_TRUE(file.contains(key)) << key << file.constData();
    });
}

TEST(ProgramSupervision, TheConfigurationMenuReachesTheCellsAndTheLists)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        SupervisedProgram t(harness, p);
        ASSERT_TRUE(t.s.logIn());
        ASSERT_TRUE(t.openFromAgentMenu());
        const auto command = [&](int row, int col, const char* name) {
            p.post([&, row, col, name] {
                supervision::SupVylWindow* w = p.windows().supervisionWindows.SupVyl();
                QTableWidget& g = w->GridSup();
                const QPoint at = g.visualItemRect(g.item(row - 1, col - 1)).center();
                QTest::mousePress(g.viewport(), Qt::RightButton, {}, at);
                w->lastPopup()->hide();
                w->action(QString::fromLatin1(name))->trigger();
            });
        };
        command(1, 2, "MenuConfigsupervision_Delete");
        EXPECT_TRUE(p.waitFor([&] { return t.board() && t.board()->board.grid().at(1, 2).text.isEmpty(); }));
        EXPECT_TRUE(harness.folder().read(QStringLiteral("file/101.txt")).contains("1_2=\r\n"));
        command(1, 3, "MenuConfigsupervision_Agent");
        EXPECT_TRUE(p.waitFor([&] {
            supervision::DragListWindow* list = p.windows().boardConfiguration.FormListeAbonnes();
            return list && list->isVisible();
        }));

        p.post([&] { p.windows().logOff.MnuDeconnexion_Click(); });
        EXPECT_TRUE(p.waitFor([&] { return t.board() == nullptr; }));
        EXPECT_EQ(p.read<bool>([&] { return p.windows().boardConfiguration.FormListeAbonnes() != nullptr; }), false);
    });
}

// The supervisor's own hand on a real X server: the mouse on the board's menu, the close request
// from the list's frame.
TEST(ProgramOnScreen, ASubscriberListClosedAndOpenedAgainShowsTheSubscribersAddedMeanwhile)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        SupervisedProgram t(harness, p);
        test::SeenPointer pointer;
        ASSERT_TRUE(t.s.logIn());
        t.s.server.sendFrame(0, "zor_abonne|3|2042|Martin|Anne|401||2043|Durand|Paul|402||2044|Petit|Luc|403||");
        ASSERT_TRUE(t.openFromAgentMenu());
        const auto list = [&] { return p.windows().boardConfiguration.FormListeAbonnes(); };
        // The rows the list shows, on the main thread as in waitFor.
        const auto rowsNow = [&] {
            QStringList out;
            if (supervision::DragListWindow* w = list(); w && w->isVisible())
                for (int r = 0; r < w->grid().rowCount(); ++r)
                    out << w->grid().item(r, 0)->text() + QLatin1Char(' ') + w->grid().item(r, 1)->text();
            return out;
        };
        const auto rows = [&] { return p.read<QStringList>(rowsNow); };
        // A right click on a cell, then a click on the menu's agents entry.
        const auto openList = [&] {
            ASSERT_TRUE(p.waitFor([&] {
                supervision::SupVylWindow* w = p.windows().supervisionWindows.SupVyl();
                return w && w->isVisible() && w->windowHandle()->isExposed();
            }));
            // Xvfb has no window manager: the board goes clear of the status bar, on top.
            p.gui([&] {
                supervision::SupVylWindow* w = p.windows().supervisionWindows.SupVyl();
                w->move(520, 300);
                w->raise();
            });
            ASSERT_TRUE(p.waitFor([&] { return p.windows().supervisionWindows.SupVyl()->pos() == QPoint(520, 300); }));
            p.gui([&] {
                supervision::SupVylWindow* w = p.windows().supervisionWindows.SupVyl();
                QTableWidget& g = w->GridSup();
                EXPECT_TRUE(pointer.click(g.viewport(), g.visualItemRect(g.item(0, 2)).center(), Qt::RightButton));
            });
            ASSERT_TRUE(p.waitFor([&] {
                const QMenu* m = p.windows().supervisionWindows.SupVyl()->lastPopup();
                return m && m->isVisible() && m->windowHandle()->isExposed();
            }));
            p.gui([&] {
                supervision::SupVylWindow* w = p.windows().supervisionWindows.SupVyl();
                QMenu* m = w->lastPopup();
                EXPECT_TRUE(pointer.click(m, m->actionGeometry(w->action(QStringLiteral("MenuConfigsupervision_Agent"))).center()));
            });
        };
        openList();
        ASSERT_TRUE(p.waitFor([&] { return rowsNow().size() == 3; })) << qPrintable(rows().join(u','));

        p.gui([&] { EXPECT_TRUE(test::requestClose(list())); });
        ASSERT_TRUE(p.waitFor([&] { return list() == nullptr; })) << "closed, the list is unloaded";
        t.s.server.sendFrame(0, "zor_abonne|4|2042|Martin|Anne|401||2043|Durand|Paul|402||2044|Petit|Luc|403||"
                                "2045|Roux|Marc|404||");
        openList();
        EXPECT_TRUE(p.waitFor([&] { return rowsNow().size() == 4; })) << qPrintable(rows().join(u','));
        EXPECT_EQ(rows(), (QStringList{"2043 Durand Paul", "2042 Martin Anne", "2044 Petit Luc", "2045 Roux Marc"}));
    });
}

} // namespace
