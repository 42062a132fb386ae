// The colleague board in the running program: typing a name in the dial pad lists the
// matching colleagues above it, one state request goes to the server a second after the last
// row, the server's states show on the rows, a ring answer reaches the pick item, and a call
// from a row goes out and releases the pad; its chat item opens the conversation. The line's prefix keyword reaches the dialling.
// On a real X server, a double-click on a row and the call, pick and park items of the row's
// menu, clicked as the agent does, send their command once and take the board away under the
// pointer; the program goes on.
#include "loggedinprogram.h"
#include "onscreen.h"

#include "calls/windows/formclavier.h"
#include "cti/tabcom.h"
#include "supervision/callbynameowner.h"
#include "supervision/windows/chatwindow.h"
#include "supervision/windows/chatwindows.h"
#include "supervision/windows/callbynamewindow.h"
#include "supervision/windows/callbynamewindows.h"
#include "tests/support/ctiframes.h"
#include "tests/support/xkeyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

TEST(ProgramColleagueBoard, TypingANameListsColleaguesWithTheirStatesAndCallsOne)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.textLogIn());
        s.server.sendFrame(0, "cnx_ok|");
        ASSERT_TRUE(s.server.expect(test::ctiFrame(9991, "ask_config_vyl|101|")
                                        + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|"), 5000))
            << qPrintable(s.server.lastError());
        s.server.sendFrame(0, "config_vyl|fct_pick|T|fct_chat|T|");
        // Oneself (101) and the virtual subscriber are not listed.
        s.server.sendFrame(0, "zor_abonne|4|2043|Martin|Anne|401||2042|Durand|Paul|402||101|Moi|Meme|400||2044|Dupuis|Luc|403||");
        s.server.sendFrame(0, "zor_virtual|1|2099|Durandal|");
        // The prefix's trace tells that the lists before it were handled.
        s.server.sendFrame(0, "PrefixSortie|0|");
        ASSERT_TRUE(p.waitFor([&] { return harness.folder().read(QStringLiteral("InfoVyl_101.log")).contains("PrefixPABX : 0"); }));
        calls::FormClavier& pad = p.windows().formClavier;
        p.post([&] { pad.showForDialling(); });
        ASSERT_TRUE(p.waitFor([&] { return pad.isVisible(); }));
        p.post([&] { QTest::keyClicks(pad.NumTelAppel(), QStringLiteral("***")); });
        const auto rows = [&] {
            supervision::CallByName* b = p.windows().colleagueBoard.ObjCallByName();
            return b ? b->rowCount() : -1;
        };
        ASSERT_TRUE(p.waitFor([&] { return rows() == 3; }));
        EXPECT_TRUE(p.read<bool>([&] {
            supervision::CallByNameWindow* w = p.windows().colleagueWindows.FormCallByName();
            return w && w->isVisible() && w->ListeBVToCall().rowCount() == 3
                   && w->ListeBVToCall().item(0, 0)->text() == QStringLiteral("Dupuis Luc")
                   && w->ListeBVToCall().item(2, 1)->text() == QStringLiteral("2043");
        }));
        // One request, for the rows in their order.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(9991, "ask_state_vyls|101|2044|2042|2043|"), 5000))
            << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.expectSilence(300));

        s.server.sendFrame(0, "state_vyl|2042|p_info|Formation|2044|dispo||");
        ASSERT_TRUE(p.waitFor([&] {
            const supervision::CallByName* b = p.windows().colleagueBoard.ObjCallByName();
            return b && b->row(2).stateText == QStringLiteral("Formation") && b->row(1).stateWord == QStringLiteral("dispo");
        }));
        EXPECT_EQ(p.read<QString>([&] {
            return p.windows().colleagueWindows.FormCallByName()->ListeBVToCall().item(0, 3)->text();
        }), QStringLiteral("Disponible"));

        // The pick item follows the ring answer for the board, not the supervision board's.
        p.post([&] { p.windows().colleagueBoard.ObjCallByName()->rightPress(2, 1); });
        ASSERT_TRUE(s.server.expect(test::ctiFrame(9991, "request_ringforpick|2042|callbyname|"), 5000))
            << qPrintable(s.server.lastError());
        s.server.sendFrame(0, "evt_ringforpick|F|callbyname|");
        ASSERT_TRUE(p.waitFor([&] { return !p.windows().colleagueBoard.ObjCallByName()->MnuPickVisible(); }));
        s.server.sendFrame(0, "evt_ringforpick|T|supvyl|");
        s.server.sendFrame(0, "evt_ringforpick|T|callbyname|");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().colleagueBoard.ObjCallByName()->MnuPickVisible(); }));

        // The chat item opens the conversation with that colleague; the board stays.
        p.gui([&] { p.windows().colleagueBoard.ObjCallByName()->MnuChat_Click(); });
        EXPECT_TRUE(p.waitFor([&] {
            const supervision::ChatWindow* w = p.windows().chat.FormChatVYL(1);
            return w && w->isVisible() && w->title().text().endsWith(QStringLiteral("Durand Paul"));
        }));
        EXPECT_NE(p.read<supervision::CallByName*>([&] { return p.windows().colleagueBoard.ObjCallByName(); }), nullptr);

        // Enter on the grid's second row calls that colleague; the board and the pad go.
        p.post([&] {
            QTableWidget& grid = p.windows().colleagueWindows.FormCallByName()->ListeBVToCall();
            grid.setCurrentCell(1, 0);
            QTest::keyClick(&grid, Qt::Key_Return);
        });
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9998, "27|2042"), 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] {
            return p.windows().colleagueBoard.ObjCallByName() == nullptr && !pad.isVisible()
                   && pad.NumTelAppel()->text().isEmpty();
        }));

        // A new board: its pick item asks the server to pick up the colleague's call.
        p.post([&] {
            pad.showForDialling();
            QTest::keyClicks(pad.NumTelAppel(), QStringLiteral("***"));
        });
        ASSERT_TRUE(p.waitFor([&] { return rows() == 3; }));
        p.post([&] {
            supervision::CallByName* b = p.windows().colleagueBoard.ObjCallByName();
            b->rightPress(1, 1);
            b->MnuPick_Click();
        });
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9991, "request_ringforpick|2044|callbyname|")
                                        + test::ctiFrame(8000, "Picking|101|2044|"), 5000))
            << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return p.windows().colleagueBoard.ObjCallByName() == nullptr && !pad.isVisible(); }));
    });
}

TEST(ProgramColleagueBoard, StatesWithoutABoardAndThePrefixKeyword)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(0, "state_vyl|2042|dispo||");
        s.server.sendFrame(0, "evt_ringforpick|T|callbyname|");
        // The softphone is not built: its calls are traced; a redirect or call-back without
        // softphone or window changes nothing, and the link goes on.
        s.server.sendFrame(0, "evt_CallPosteZoiper|4002|");
        s.server.sendFrame(0, "OkRedirect|71|");
        s.server.sendFrame(0, "ComEnRappel|71|");
        s.server.sendFrame(0, "PrefixSortie|9|");
        const auto trace = [&] { return harness.folder().read(QStringLiteral("InfoVyl_101.log")); };
        ASSERT_TRUE(p.waitFor([&] { return trace().contains("PrefixPABX : 9"); }));
        EXPECT_TRUE(trace().contains("Softphone : Zoiper.Fct_Call 4002"));
        EXPECT_FALSE(trace().contains("Fct_ClearCAll"));
        EXPECT_EQ(p.read<bool>([&] { return p.windows().colleagueBoard.ObjCallByName() != nullptr; }), false);
    });
}

class ProgramColleagueBoardOnScreen : public test::OnScreenTest {};

// The colleagues the dial pad lists for "***": Dupuis Luc (2044), Durand Paul (2042), Martin Anne (2043).
const char kBoardColleagues[] = "zor_abonne|3|2043|Martin|Anne|401||2042|Durand|Paul|402||2044|Dupuis|Luc|403||";
// Durand Paul's row on the board.
constexpr int kDurandRow = 2;

// The agent logged in in the text style with the pick and park rights, the board opened from
// the dial pad and drawn, each colleague's state in.
struct OnScreenColleagueBoard {
    OnScreenColleagueBoard(test::ProgramHarness& harness, test::ProgramScript& script) : s(harness, script), p(script) {}

    calls::FormClavier& pad() { return p.windows().formClavier; }
    supervision::CallByNameWindow* window() { return p.windows().colleagueWindows.FormCallByName(); }
    supervision::CallByName* board() { return p.windows().colleagueBoard.ObjCallByName(); }
    bool step(bool done)
    {
        if (!done)
            ADD_FAILURE() << qPrintable(s.server.lastError());
        return done;
    }

    bool logIn()
    {
        if (!s.textLogIn())
            return false;
        s.server.sendFrame(0, "cnx_ok|");
        if (!step(s.server.expect(test::ctiFrame(9991, "ask_config_vyl|101|")
                                      + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|"), 5000)))
            return false;
        s.server.sendFrame(0, "config_vyl|fct_pick|T|fct_park|T|fct_chat|T|");
        s.server.sendFrame(0, kBoardColleagues);
        return true;
    }
    // Call 4711 in communication on the agent's set, with its server call id.
    bool callInCommunication()
    {
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        s.server.sendFrame(0, "channelSIP|SIP/200-01|0|");
        return p.waitFor([&] {
            const cti::TabCom& calls = p.windows().calls;
            const qint32 i = calls.ChercherComEnCours();
            return i != 0 && calls[i].RefCom == 4711 && calls[i].IdAppel == QLatin1String("SIP/200-01");
        });
    }
    // "***" typed in the dial pad: the board over it, on top and drawn, the states answered.
    bool openBoard()
    {
        const auto shown = [](bool done, const char* what) {
            if (!done)
                ADD_FAILURE() << what;
            return done;
        };
        p.gui([&] {
            pad().showForDialling();
            pad().move(300, 500);
            pad().raise();
        });
        if (!shown(p.waitFor([&] { return pad().isVisible() && pad().windowHandle()->isExposed(); }), "no dial pad"))
            return false;
        test::XKeyboard keyboard;
        if (!shown(p.read<bool>([&] { return keyboard.type(pad().NumTelAppel(), QStringLiteral("***")); }), "not typed"))
            return false;
        if (!shown(p.waitFor([&] {
                       return window() && window()->isVisible() && window()->windowHandle()->isExposed()
                              && window()->ListeBVToCall().rowCount() == 3;
                   }),
                   "no board"))
            return false;
        p.gui([&] { window()->raise(); });
        if (!step(s.server.expect(test::ctiFrame(9991, "ask_state_vyls|101|2044|2042|2043|"), 5000)))
            return false;
        s.server.sendFrame(0, "state_vyl|2044|dispo|2042|cnx|2043|wrapup|");
        return shown(p.waitFor([&] { return board() && board()->row(kDurandRow).stateWord == QLatin1String("cnx"); }),
                     "no states");
    }
    QPoint rowOnScreen(int row)
    {
        return p.read<QPoint>([&] {
            QTableWidget& g = window()->ListeBVToCall();
            return g.viewport()->mapToGlobal(g.visualItemRect(g.item(row - 1, 0)).center());
        });
    }
    // The board, its window with its grid and menu gone, the pad's field emptied and the pad
    // hidden; the program still runs.
    void boardGone()
    {
        EXPECT_TRUE(p.waitFor([&] {
            return board() == nullptr && window() == nullptr && !pad().isVisible() && pad().NumTelAppel()->text().isEmpty();
        }));
        EXPECT_FALSE(p.ended());
    }

    test::LoggedInProgram s;
    test::ProgramScript& p;
};

// A double-click on Durand Paul's row calls him; a call in communication is transferred to him.
TEST_F(ProgramColleagueBoardOnScreen, ADoubleClickOnAColleagueCallsHimAndTheBoardGoes)
{
    const struct {
        const char* name;
        bool inCall;
        QByteArray command;
    } cases[] = {
        {"no call", false, test::ctiFrame(9998, "27|2042")},
        {"a call in communication", true, test::ctiFrame(9998, "28|4711|2042|")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramHarness harness;
        const int code = harness.execute([&](test::ProgramScript& p) {
            OnScreenColleagueBoard t(harness, p);
            ASSERT_TRUE(t.logIn());
            if (c.inCall) {
                ASSERT_TRUE(t.callInCommunication());
            }
            ASSERT_TRUE(t.openBoard());
            const QPoint row = t.rowOnScreen(kDurandRow);
            pointer.click(row);
            pointer.click(row);
            EXPECT_TRUE(t.s.server.expect(c.command, 5000)) << qPrintable(t.s.server.lastError());
            t.boardGone();
            EXPECT_TRUE(t.s.server.expectSilence(300)) << t.s.server.received().constData();
            // The pad lists the colleagues again on a new board.
            ASSERT_TRUE(t.openBoard());
            EXPECT_TRUE(p.close());
        });
        EXPECT_EQ(code, 0);
    }
}

// An item of the row's menu, chosen with a right press on Durand Paul's row and a click on the
// item: what goes out, and the board goes.
TEST_F(ProgramColleagueBoardOnScreen, TheCallPickAndParkItemsOfARowsMenuActAndTheBoardGoes)
{
    const struct {
        const char* item;
        bool inCall;
        QByteArray sent;
    } cases[] = {
        {"MnuCall", false, test::ctiFrame(9998, "27|2042")},
        {"MnuPick", false, test::ctiFrame(8000, "Picking|101|2042|")},
        {"MnuParcage", true, test::ctiFrame(8000, "parcage|101|SIP/200-01||2042|")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        test::ProgramHarness harness;
        const int code = harness.execute([&](test::ProgramScript& p) {
            OnScreenColleagueBoard t(harness, p);
            ASSERT_TRUE(t.logIn());
            if (c.inCall) {
                ASSERT_TRUE(t.callInCommunication());
            }
            ASSERT_TRUE(t.openBoard());
            pointer.click(t.rowOnScreen(kDurandRow), Qt::RightButton);
            const auto menu = [&]() -> QMenu* { return t.window() ? &t.window()->MnuActionPoste() : nullptr; };
            const auto item = [&] { return t.window()->action(QString::fromLatin1(c.item)); };
            // The colleague is not available: the server tells whether his set rings.
            ASSERT_TRUE(t.s.server.expect(test::ctiFrame(9991, "request_ringforpick|2042|callbyname|"), 5000))
                << qPrintable(t.s.server.lastError());
            t.s.server.sendFrame(0, "evt_ringforpick|T|callbyname|");
            ASSERT_TRUE(p.waitFor([&] { return t.board()->MnuPickVisible(); }));
            ASSERT_TRUE(p.waitFor([&] {
                const QMenu* m = menu();
                return m && m->isVisible() && m->windowHandle()->isExposed() && item()->isVisible();
            })) << "no menu";
            pointer.click(p.read<QPoint>([&] { return menu()->mapToGlobal(menu()->actionGeometry(item()).center()); }));
            EXPECT_TRUE(t.s.server.expect(c.sent, 5000)) << qPrintable(t.s.server.lastError());
            t.boardGone();
            EXPECT_TRUE(t.s.server.expectSilence(300)) << t.s.server.received().constData();
            EXPECT_TRUE(p.close());
        });
        EXPECT_EQ(code, 0);
    }
}

} // namespace
