// The colleague board in the running program: typing a name in the dial pad lists the
// matching colleagues above it, one state request goes to the server a second after the last
// row, the server's states show on the rows, a ring answer reaches the pick item, and a call
// from a row goes out and releases the pad; its chat item opens the conversation. The line's prefix keyword reaches the dialling.
#include "loggedinprogram.h"

#include "calls/windows/formclavier.h"
#include "supervision/callbynameowner.h"
#include "supervision/windows/chatwindow.h"
#include "supervision/windows/chatwindows.h"
#include "supervision/windows/callbynamewindow.h"
#include "supervision/windows/callbynamewindows.h"
#include "tests/support/ctiframes.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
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

} // namespace
