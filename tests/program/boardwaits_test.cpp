// The boards' handlers that wait, in the running program on a real X server, clicked and typed
// as the supervisor and the agent do: the call to a colleague after the second in which a
// listened line stops goes to the call chosen, or nowhere once the server has cleared it; a
// colour dialog left open, or a cell's drag under way, while the board unloads goes with the board.
#include "loggedinprogram.h"
#include "onscreen.h"

#include "agent/agentmenu.h"
#include "agent/traycallback.h"
#include "app/wiring/voicemailwiring.h"
#include "calls/windows/formclavier.h"
#include "cti/tabcom.h"
#include "platform/clock.h"
#include "supervision/callbynameowner.h"
#include "supervision/supervisionowner.h"
#include "supervision/windows/boardconfigurationwindows.h"
#include "supervision/windows/callbynamewindow.h"
#include "supervision/windows/callbynamewindows.h"
#include "supervision/windows/commentwindows.h"
#include "supervision/windows/draglistwindow.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylwindow.h"
#include "tests/support/ctiframes.h"
#include "tests/support/xkeyboard.h"

#include <QApplication>
#include <QColorDialog>
#include <QDrag>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class ProgramBoardOnScreen : public test::OnScreenTest {};

// The supervisor's board: agent 2042 in the first cell, two more agents and two queues; the
// session start opens it.
const QByteArray kWaitedBoard =
    "[SUPERVISION_VYL]\r\nInitSupVYL=1\r\n1_1=2042\r\n1_2=2043\r\n1_3=2044\r\n2_1=~3\r\n2_2=~5\r\n";

// The monitoring stops, then the second the field gives passes before the call to the colleague.
foundation::Durations fieldListeningPause()
{
    foundation::Durations d = test::fastDurations();
    d.stopListeningWait = 1000;
    return d;
}

// What the server does during that second.
struct CallChange {
    const char* name;
    QList<QByteArray> events;       // CSTA events on the agent's set
    bool gone;                      // call 4711 is no longer there
    QByteArray reference = "4711"; // the call's reference once the events are in
};
const CallChange kCallChanges[] = {
    {"nothing changes", {}, false},
    {"the call is cleared", {"2001|03|4711|"}, true},
    {"the call is cleared and a new one set up", {"2001|03|4711|", "2001|06|4800|0102030499||"}, true},
    {"the call is transferred under a new reference", {"2001|17|4711|4800|0102030405|2001||"}, false, "4800"},
};

// The subscribers the board names and the dial pad lists.
const char kWaitedSubscribers[] = "zor_abonne|3|2043|Martin|Anne|401||2042|Durand|Paul|402||2044|Dupuis|Luc|403||";

// The call given up, as the trace tells it.
const char kGoneTrace[] = " Appel agent abandonne, communication terminee : 4711";

// The program logged in with its board's stream on a fake server of its own.
struct WaitedBoardProgram {
    WaitedBoardProgram(test::ProgramHarness& owner, test::ProgramScript& script, const QByteArray& agent = kWaitedBoard)
        : s(owner, script, {}, agent), p(script), harness(owner)
    {
        QByteArray station = test::stationFile(s.server.port());
        station.replace("NAMESERVEUR=127.0.0.1\r\n",
                        "NAMESERVEUR=127.0.0.1\r\nPortSupBcp=" + QByteArray::number(stream.port()) + "\r\n");
        harness.folder().write(QStringLiteral("file/gestion.txt"), station);
    }
    supervision::BoardSession* board() { return p.windows().supervision.ObjSupVYL(); }
    supervision::SupVylWindow* window() { return p.windows().supervisionWindows.SupVyl(); }
    QByteArray trace() const { return harness.folder().read(QStringLiteral("InfoVyl_101.log")); }
    bool step(bool done, const test::FakeCtiServer& server)
    {
        if (!done)
            ADD_FAILURE() << qPrintable(server.lastError());
        return done;
    }
    // 21 on the link, the stream greeted, 21 again once it is up.
    bool streamUp()
    {
        return step(s.server.expect("0021000009127.0.0.1", 5000), s.server) && step(stream.waitForConnection(5000), stream)
               && step(stream.expect("\x02Version|19.6|\r\n", 5000), stream)
               && step(s.server.expect("0021000009127.0.0.1", 5000), s.server);
    }
    // The board of the session start, in display mode.
    bool openAtSessionStart()
    {
        s.server.sendFrame(0, "zor_version|7.10.00|");
        s.server.sendFrame(0, kWaitedSubscribers);
        s.server.sendFrame(500);
        return step(s.server.expect("0600000000", 5000), s.server) && streamUp();
    }
    // The board of the agent menu, in configuration mode.
    bool openFromAgentMenu()
    {
        p.post([this] { p.windows().trayCallback.MenuClick(agent::menu::kMnuSupervision); });
        return streamUp();
    }
    // The board clear of the other windows, on top and drawn (Xvfb has no window manager).
    bool showBoard()
    {
        p.gui([&] {
            window()->move(420, 300);
            window()->raise();
        });
        return p.waitFor([&] {
            return window() && window()->pos() == QPoint(420, 300) && window()->windowHandle()->isExposed();
        });
    }
    QPoint cellOnScreen(int row, int col)
    {
        return p.read<QPoint>([&] {
            QTableWidget& g = window()->GridSup();
            return g.viewport()->mapToGlobal(g.visualItemRect(g.item(row - 1, col - 1)).center());
        });
    }
    // A right click on the cell, then a click on that item of the menu it pops up.
    void menuItem(test::XPointer& pointer, int row, int col, const char* item)
    {
        pointer.click(cellOnScreen(row, col), Qt::RightButton);
        ASSERT_TRUE(p.waitFor([&] {
            const QMenu* m = window()->lastPopup();
            return m && m->isVisible() && m->windowHandle()->isExposed();
        })) << "no menu";
        pointer.click(p.read<QPoint>([&] {
            QMenu* m = window()->lastPopup();
            return m->mapToGlobal(m->actionGeometry(window()->action(QString::fromLatin1(item))).center());
        }));
    }
    // Call 4711 in communication on the agent's set while line 5003 is silently monitored.
    void listenDuringACall()
    {
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        s.server.sendFrame(534, "5003");
        ASSERT_TRUE(p.waitFor([&] { return trace().contains(" Ecoute com by acces : 5003"); }));
        ASSERT_TRUE(p.read<bool>([&] {
            const cti::TabCom& calls = p.windows().calls;
            return calls.RefComParIndex(calls.ChercherComEnCours()) == 4711;
        }));
    }
    // The monitoring stops; what the server does meanwhile; then the call command, or nothing
    // and the trace that it was given up.
    void callAfterTheListeningStops(const CallChange& change, const QByteArray& command)
    {
        ASSERT_TRUE(s.server.expect(test::ctiFrame(9998, "26|5003"), 5000)) << qPrintable(s.server.lastError());
        for (const QByteArray& event : change.events)
            s.server.sendFrame(9999, event);
        if (!change.gone) {
            const QByteArray sent = QByteArray(command).replace("4711", change.reference);
            EXPECT_TRUE(s.server.expect(test::ctiFrame(9998, sent), 5000)) << qPrintable(s.server.lastError());
            return;
        }
        EXPECT_TRUE(p.waitFor([&] { return trace().contains(kGoneTrace); })) << trace().right(400).constData();
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
    }

    test::FakeCtiServer stream;
    test::LoggedInProgram s;
    test::ProgramScript& p;
    test::ProgramHarness& harness;
};

TEST_F(ProgramBoardOnScreen, TheSupervisorsCallAfterTheListeningStopsTransfersTheCallChosenOrNone)
{
    for (const CallChange& change : kCallChanges) {
        SCOPED_TRACE(change.name);
        test::ProgramHarness harness(fieldListeningPause());
        harness.execute([&](test::ProgramScript& p) {
            WaitedBoardProgram t(harness, p);
            ASSERT_TRUE(t.s.logIn());
            ASSERT_TRUE(t.openAtSessionStart());
            ASSERT_NO_FATAL_FAILURE(t.listenDuringACall());
            ASSERT_TRUE(t.showBoard());
            ASSERT_NO_FATAL_FAILURE(t.menuItem(pointer, 1, 1, "MnuCallAgent"));
            t.callAfterTheListeningStops(change, "28|4711|2042");
        });
    }
}

TEST_F(ProgramBoardOnScreen, TheAgentsCallToAColleagueAfterTheListeningStopsTransfersTheCallChosenOrNone)
{
    for (const CallChange& change : kCallChanges) {
        SCOPED_TRACE(change.name);
        test::ProgramHarness harness(fieldListeningPause());
        harness.execute([&](test::ProgramScript& p) {
            WaitedBoardProgram t(harness, p, {});
            // The dial pad lists colleagues in the text style.
            ASSERT_TRUE(t.s.textLogIn());
            t.s.server.sendFrame(0, "cnx_ok|");
            ASSERT_TRUE(t.s.server.expect(test::ctiFrame(9991, "ask_config_vyl|101|")
                                              + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|"), 5000))
                << qPrintable(t.s.server.lastError());
            t.s.server.sendFrame(0, kWaitedSubscribers);
            ASSERT_NO_FATAL_FAILURE(t.listenDuringACall());
            calls::FormClavier& pad = p.windows().formClavier;
            p.gui([&] {
                pad.showForDialling();
                pad.move(300, 500);
                pad.raise();
            });
            ASSERT_TRUE(p.waitFor([&] { return pad.isVisible() && pad.windowHandle()->isExposed(); }));
            test::XKeyboard keyboard;
            ASSERT_TRUE(p.read<bool>([&] { return keyboard.type(pad.NumTelAppel(), QStringLiteral("***")); }));
            const auto board = [&] { return p.windows().colleagueWindows.FormCallByName(); };
            ASSERT_TRUE(p.waitFor([&] {
                return board() && board()->isVisible() && board()->windowHandle()->isExposed()
                       && board()->ListeBVToCall().rowCount() == 3;
            }));
            ASSERT_TRUE(t.s.server.expect(test::ctiFrame(9991, "ask_state_vyls|101|2044|2042|2043|"), 5000))
                << qPrintable(t.s.server.lastError());
            // The agent double-clicks Durand Paul's row.
            const QPoint row = p.read<QPoint>([&] {
                QTableWidget& g = board()->ListeBVToCall();
                return g.viewport()->mapToGlobal(g.visualItemRect(g.item(1, 0)).center());
            });
            pointer.click(row);
            pointer.click(row);
            t.callAfterTheListeningStops(change, "28|4711|2042|");
            if (change.gone) {
                EXPECT_TRUE(p.read<bool>([&] { return p.windows().colleagueBoard.ObjCallByName() != nullptr; }))
                    << "nothing went out: the board stays";
            } else {
                EXPECT_TRUE(p.waitFor([&] { return p.windows().colleagueBoard.ObjCallByName() == nullptr; }))
                    << "the call went out: the board goes";
            }
        });
    }
}

// How a colour dialog of the board is opened.
enum class ColourOpener { EmptyCellDoubleClick, BackgroundMenu, CommentSwatch };
// What unloads the board while it is open.
enum class BoardUnload { StreamCloses, LinkCloses };

// The colour dialog that is open; null when none is.
QColorDialog* openColourDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QColorDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The board's colour and cell keys of the agent's file.
QStringList boardColourKeys(const QByteArray& file)
{
    QStringList keys;
    static const QRegularExpression key(QStringLiteral("^(Backcolor|BackColor\\d+_\\d+|ForeColor\\d+_\\d+|\\d+_\\d+)=.*$"),
                                        QRegularExpression::MultilineOption);
    for (auto it = key.globalMatch(QString::fromLatin1(file).remove(u'\r')); it.hasNext();)
        keys << it.next().captured(0);
    return keys;
}

TEST_F(ProgramBoardOnScreen, AColourDialogLeftOpenGoesWithTheBoardThatUnloads)
{
    const struct {
        const char* name;
        ColourOpener opener;
        BoardUnload unload;
        const char* key; // what the supervisor presses afterwards
    } cases[] = {
        {"double click on an empty cell, stream closes, Return", ColourOpener::EmptyCellDoubleClick, BoardUnload::StreamCloses, "\r"},
        {"double click on an empty cell, link closes, Escape", ColourOpener::EmptyCellDoubleClick, BoardUnload::LinkCloses, "\x1b"},
        {"background menu item, stream closes, Escape", ColourOpener::BackgroundMenu, BoardUnload::StreamCloses, "\x1b"},
        {"background menu item, link closes, Return", ColourOpener::BackgroundMenu, BoardUnload::LinkCloses, "\r"},
        {"comment editor's swatch, stream closes, Return", ColourOpener::CommentSwatch, BoardUnload::StreamCloses, "\r"},
        {"comment editor's swatch, link closes, Escape", ColourOpener::CommentSwatch, BoardUnload::LinkCloses, "\x1b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramHarness harness;
        harness.execute([&](test::ProgramScript& p) {
            WaitedBoardProgram t(harness, p);
            ASSERT_TRUE(t.s.logIn());
            ASSERT_TRUE(t.openFromAgentMenu());
            ASSERT_TRUE(t.showBoard());
            const QString agentFile = QStringLiteral("file/101.txt");
            const QStringList keysBefore = boardColourKeys(harness.folder().read(agentFile));
            switch (c.opener) {
            case ColourOpener::EmptyCellDoubleClick: {
                const QPoint empty = t.cellOnScreen(3, 3);
                pointer.click(empty);
                pointer.click(empty);
                break;
            }
            case ColourOpener::BackgroundMenu:
                ASSERT_NO_FATAL_FAILURE(t.menuItem(pointer, 3, 3, "MenuConfigsupervision_backcolor"));
                break;
            case ColourOpener::CommentSwatch: {
                ASSERT_NO_FATAL_FAILURE(t.menuItem(pointer, 3, 3, "MenuConfigsupervision_Texte"));
                const auto editor = [&] { return p.windows().boardConfiguration.SupVylColor(); };
                ASSERT_TRUE(p.waitFor([&] { return editor() && editor()->isVisible() && editor()->windowHandle()->isExposed(); }));
                pointer.click(test::centreOnScreen(p, [&] { return &editor()->x_back(); }));
                break;
            }
            }
            ASSERT_TRUE(p.waitFor([&] {
                const QColorDialog* d = openColourDialog();
                return d && d->windowHandle()->isExposed();
            })) << "no colour dialog";

            if (c.unload == BoardUnload::StreamCloses) {
                t.stream.closeGracefully();
                EXPECT_TRUE(t.s.server.expect("0022000009127.0.0.1", 5000)) << qPrintable(t.s.server.lastError());
            } else {
                t.s.server.stopListening();
                t.s.server.closeGracefully();
            }
            ASSERT_TRUE(p.waitFor([&] { return t.board() == nullptr && t.window() == nullptr; }));
            EXPECT_FALSE(p.read<bool>([] { return openColourDialog() != nullptr; })) << "the dialog stays open";
            // A dialog still open takes the supervisor's key.
            test::XKeyboard keyboard;
            p.gui([&] {
                if (QColorDialog* d = openColourDialog()) {
                    EXPECT_TRUE(keyboard.type(d, QString::fromLatin1(c.key)));
                }
            });
            EXPECT_TRUE(p.waitFor([] { return openColourDialog() == nullptr; }));
            EXPECT_TRUE(t.s.server.expectSilence(300)) << t.s.server.received().constData();
            EXPECT_TRUE(t.stream.waitForClose(5000));
            EXPECT_TRUE(t.stream.received().isEmpty()) << t.stream.received().constData();
            EXPECT_FALSE(p.ended());
            EXPECT_EQ(boardColourKeys(harness.folder().read(agentFile)), keysBefore);
            EXPECT_FALSE(p.read<bool>([&] { return p.windows().boardConfiguration.SupVylColor() != nullptr; }));
        });
    }
}

// What the supervisor holds down until its drag starts.
enum class DragSource { BoardCell, AgentList };

// A board's cell, or a row of its list of agents, held down until its drag starts, then the
// board unloads with its stream or the link: the drag ends with the board, its windows go, its
// settings keep no trace of the drag, and the program goes on.
TEST_F(ProgramBoardOnScreen, ABoardThatUnloadsDuringADragEndsTheDrag)
{
    // Each case holds a place of its own: a press where the last one was, as soon after it,
    // would be the second of a double click.
    const struct {
        const char* name;
        DragSource source;
        int row; // the board's cell in row 1 (agents 2042, 2043), or the list's row
        BoardUnload unload;
    } cases[] = {
        {"board cell, stream closes", DragSource::BoardCell, 1, BoardUnload::StreamCloses},
        {"board cell, link closes", DragSource::BoardCell, 2, BoardUnload::LinkCloses},
        {"agent list, stream closes", DragSource::AgentList, 1, BoardUnload::StreamCloses},
        {"agent list, link closes", DragSource::AgentList, 2, BoardUnload::LinkCloses},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramHarness harness;
        const int code = harness.execute([&](test::ProgramScript& p) {
            WaitedBoardProgram t(harness, p);
            ASSERT_TRUE(t.s.logIn());
            // The agents' names fill their cells.
            t.s.server.sendFrame(0, kWaitedSubscribers);
            ASSERT_TRUE(p.waitFor([&] { return p.windows().voiceMail.tables().NbAbonnes() == 3; }));
            ASSERT_TRUE(t.openFromAgentMenu());
            ASSERT_TRUE(t.showBoard());
            const QString agentFile = QStringLiteral("file/101.txt");
            const QStringList keysBefore = boardColourKeys(harness.folder().read(agentFile));
            const auto list = [&] { return p.windows().boardConfiguration.FormListeAbonnes(); };
            QPoint held;
            if (c.source == DragSource::BoardCell) {
                held = t.cellOnScreen(1, c.row);
            } else {
                ASSERT_NO_FATAL_FAILURE(t.menuItem(pointer, 3, 3, "MenuConfigsupervision_Agent"));
                ASSERT_TRUE(p.waitFor([&] { return list() && list()->isVisible() && list()->windowHandle()->isExposed(); }));
                held = p.read<QPoint>([&] {
                    QTableWidget& g = list()->grid();
                    return g.viewport()->mapToGlobal(g.visualItemRect(g.item(c.row - 1, 1)).center());
                });
            }
            const auto dragging = [] { return platform::NestedWaits::depth() > 0; };
            pointer.moveTo(held);
            pointer.press();
            ASSERT_TRUE(p.waitFor(dragging)) << "no drag";
            if (c.unload == BoardUnload::StreamCloses) {
                t.stream.closeGracefully();
                EXPECT_TRUE(t.s.server.expect("0022000009127.0.0.1", 5000)) << qPrintable(t.s.server.lastError());
            } else {
                t.s.server.stopListening();
                t.s.server.closeGracefully();
            }
            ASSERT_TRUE(p.waitFor([&] { return t.board() == nullptr && t.window() == nullptr && list() == nullptr; }));
            const bool ended = p.waitFor([&] { return !dragging(); });
            EXPECT_TRUE(ended) << "the drag goes on without its board";
            if (!ended)
                p.gui([] { QDrag::cancel(); });
            // The supervisor lets go elsewhere: the program takes the release in, and no drop.
            pointer.glideTo(QPoint(200, 700));
            pointer.release();
            EXPECT_TRUE(p.waitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }));
            EXPECT_FALSE(p.ended());
            EXPECT_EQ(boardColourKeys(harness.folder().read(agentFile)), keysBefore);
            EXPECT_TRUE(p.close());
        });
        EXPECT_EQ(code, 0);
    }
}

} // namespace
