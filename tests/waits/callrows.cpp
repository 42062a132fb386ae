#include "waittable.h"

#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "communicationactions.h"
#include "supervision/windows/callbynamewindow.h"
#include "supervision/windows/callbynamewindows.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylwindow.h"
#include "tests/support/ctiframes.h"

#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace dalvora::waitrows {
namespace callrows {

// The pad's speed dial 2 dials 5003 while call 4711 is in communication: a consultation, after
// the listened line is stopped and its pause.
const Handler kDialPadConsultation{
    "DialStopListening",
    "",
    [](World& w) {
        if (!w.s.logIn() || !w.callInCommunication())
            return false;
        calls::FormClavier& pad = w.p.windows().formClavier;
        w.p.gui([&] {
            pad.showForDialling();
            pad.move(40, 40);
            pad.raise();
        });
        return w.p.waitFor([&] { return pad.isVisible() && pad.windowHandle() && pad.windowHandle()->isExposed(); });
    },
    [](World& w) { w.click([&w] { return static_cast<QWidget*>(w.p.windows().formClavier.CdeAppelAbrege(2)); }); },
    reachedByName,
    subscriberListRefreshed,
    noAnswer,
    commandAfterThePause(test::ctiFrame(9998, "11|4711|5003")),
    callsAfter,
};

// The communication window's hold button on call 4711, after the listened line is stopped.
const Handler kDialPadHold{
    "HoldStopListening",
    "",
    [](World& w) {
        if (!w.s.logIn() || !w.callInCommunication())
            return false;
        calls::FormAppelSortantCsta& window = w.p.windows().formAppelSortantCsta;
        return w.p.waitFor([&] {
            return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed()
                   && test::actionOfCode(window, "03") != nullptr;
        });
    },
    [](World& w) {
        w.click([&w] { return static_cast<QWidget*>(test::actionOfCode(w.p.windows().formAppelSortantCsta, "03")); });
    },
    reachedByName,
    subscriberListRefreshed,
    noAnswer,
    commandAfterThePause(test::ctiFrame(9998, "03|4711")),
    callsAfter,
};

// The colleague board of the text generation: "***" typed in the pad lists three colleagues;
// Return on Durand Paul's row calls him while call 4711 is in communication: the listened line is
// stopped, and the call follows after the pause.
supervision::CallByNameWindow* colleagues(World& w) { return w.p.windows().colleagueWindows.FormCallByName(); }

const Handler kColleagueListenedCall{
    "ColleagueBoardListenedCall",
    "",
    [](World& w) {
        if (!w.s.textLogIn())
            return false;
        w.s.server.sendFrame(0, "cnx_ok|");
        if (w.failed(w.s.server.expect(test::ctiFrame(9991, "ask_config_vyl|101|")
                                           + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|"), kWaitMs),
                     w.s.server))
            return false;
        w.s.server.sendFrame(0, "config_vyl|fct_pick|T|fct_chat|T|");
        w.s.server.sendFrame(0, "zor_abonne|4|2043|Martin|Anne|401||2042|Durand|Paul|402||101|Moi|Meme|400||2044|Dupuis|Luc|403||");
        w.s.server.sendFrame(0, "zor_virtual|1|2099|Durandal|");
        if (!w.callInCommunication())
            return false;
        calls::FormClavier& pad = w.p.windows().formClavier;
        w.p.gui([&] {
            pad.showForDialling();
            pad.move(40, 40);
            pad.raise();
        });
        if (!World::step(w.p.waitFor([&] { return pad.isVisible() && pad.windowHandle()->isExposed(); }), "the pad shown"))
            return false;
        bool typed = false;
        w.p.gui([&] { typed = w.keyboard.type(pad.NumTelAppel(), QStringLiteral("***")); });
        if (!World::step(typed && w.p.waitFor([&] {
                             supervision::CallByNameWindow* b = colleagues(w);
                             return b && b->isVisible() && b->windowHandle()->isExposed() && b->ListeBVToCall().rowCount() == 3;
                         }),
                         "the colleagues listed"))
            return false;
        if (w.failed(w.s.server.expect(test::ctiFrame(9991, "ask_state_vyls|101|2044|2042|2043|"), kWaitMs), w.s.server))
            return false;
        // Durand Paul's row, clicked.
        const QPoint row = w.p.read<QPoint>([&] {
            QTableWidget& grid = colleagues(w)->ListeBVToCall();
            return grid.viewport()->mapToGlobal(grid.visualItemRect(grid.item(1, 0)).center());
        });
        w.pointer.click(row);
        return World::step(w.p.waitFor([&] { return colleagues(w)->ListeBVToCall().currentRow() == 1; }), "the row chosen");
    },
    [](World& w) {
        w.p.gui([&] { EXPECT_TRUE(w.keyboard.type(&colleagues(w)->ListeBVToCall(), QStringLiteral("\r"))); });
    },
    // The pause is a timer: its start is the stop of the listened line on the wire.
    [](World& w, WaitStart&) { return !w.failed(w.s.server.expect(test::ctiFrame(9998, "26|" + kListenedLine), kWaitMs), w.s.server); },
    [](World& w) {
        w.s.server.sendFrame(0, "zor_abonne|3|2043|Martin|Anne|401||2042|Durand|Paul|402||2044|Dupuis|Luc|403||");
    },
    noAnswer,
    // The call goes to the call chosen, by its reference; none when that call is gone.
    [](Disturbance d) {
        return d == Disturbance::CallCleared || d == Disturbance::CallReplaced || linkLost(d)
                       || endAsked(d)
                   ? QByteArray()
                   : test::ctiFrame(9998, "28|4711|2042|");
    },
    callsAfter,
};

// The supervisor's board of the session start, in display mode, agent 2042 in its first cell:
// its menu's call to that agent while call 4711 is in communication stops the listened line,
// and the call follows after the pause.
supervision::SupVylWindow* board(World& w) { return w.p.windows().supervisionWindows.SupVyl(); }

const char kBoardSubscribers[] = "zor_abonne|3|2043|Martin|Anne|401||2042|Durand|Paul|402||2044|Dupuis|Luc|403||";

const Handler kBoardListenedCall{
    "BoardListenedCall",
    "",
    [](World& w) {
        if (!w.s.logIn())
            return false;
        w.s.server.sendFrame(0, "zor_version|7.10.00|");
        w.s.server.sendFrame(0, kBoardSubscribers);
        w.s.server.sendFrame(500);
        // 21 on the link, the stream greeted, 21 again once it is up.
        if (w.failed(w.s.server.expect("0600000000" "0021000009127.0.0.1", kWaitMs), w.s.server)
            || w.failed(w.stream.waitForConnection(kWaitMs), w.stream)
            || w.failed(w.stream.expect("\x02Version|19.6|\r\n", kWaitMs), w.stream)
            || w.failed(w.s.server.expect("0021000009127.0.0.1", kWaitMs), w.s.server) || !w.callInCommunication())
            return false;
        // Clear of the other windows, on top and drawn.
        w.p.gui([&] {
            board(w)->move(420, 300);
            board(w)->raise();
        });
        if (!World::step(w.p.waitFor([&] { return board(w) && board(w)->pos() == QPoint(420, 300) && board(w)->windowHandle()->isExposed(); }),
                         "the board shown"))
            return false;
        w.pointer.click(w.p.read<QPoint>([&] {
            QTableWidget& g = board(w)->GridSup();
            return g.viewport()->mapToGlobal(g.visualItemRect(g.item(0, 0)).center());
        }), Qt::RightButton);
        return World::step(w.p.waitFor([&] {
            const QMenu* m = board(w)->lastPopup();
            return m && m->isVisible() && m->windowHandle()->isExposed();
        }), "the agent's menu");
    },
    [](World& w) {
        w.pointer.click(w.p.read<QPoint>([&] {
            QMenu* m = board(w)->lastPopup();
            return m->mapToGlobal(m->actionGeometry(board(w)->action(QStringLiteral("MnuCallAgent"))).center());
        }));
    },
    // The pause is a timer: its start is the stop of the listened line on the wire.
    [](World& w, WaitStart&) { return !w.failed(w.s.server.expect(test::ctiFrame(9998, "26|" + kListenedLine), kWaitMs), w.s.server); },
    [](World& w) { w.s.server.sendFrame(0, kBoardSubscribers); },
    noAnswer,
    // The call goes to the call chosen, by its reference; none when that call or the board is
    // gone: the board that unloads with its stream says so on the link.
    [](Disturbance d) {
        if (d == Disturbance::StreamClosed)
            return QByteArray("0022000009127.0.0.1");
        return d == Disturbance::ListRefreshed ? test::ctiFrame(9998, "28|4711|2042") : QByteArray();
    },
    callsAfter,
};


} // namespace callrows

INSTANTIATE_TEST_SUITE_P(Calls, ProgramWaitsOnScreen, ::testing::ValuesIn(rowsOf({&callrows::kDialPadConsultation, &callrows::kDialPadHold, &callrows::kColleagueListenedCall, &callrows::kBoardListenedCall})), rowName);

} // namespace dalvora::waitrows
