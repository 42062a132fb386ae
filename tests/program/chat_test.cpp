// The chats in the running program: a colleague's text relayed by the CTI server opens its
// conversation window, and the answer typed there goes back on the link; the call window's
// help button asks for the supervisors, the agent picks one and chats until the supervisor
// ends the conversation; the main window's close takes the supervisor conversations with it;
// the park notice's chat button opens the conversation with the colleague.
#include "loggedinprogram.h"

#include "calls/windows/formappelsortantcsta.h"
#include "app/wiring/parkwiring.h"
#include "calls/windows/frmcall.h"
#include "features/windows/forminfopark.h"
#include "supervision/windows/chatwindow.h"
#include "supervision/windows/chatwindows.h"
#include "supervision/windows/listsupwindow.h"
#include "tests/support/ctiframes.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Waits up to five seconds for the bytes and records the server's last error when they do not
// come. The result is returned rather than asserted here, because a fatal gtest assertion cannot
// be used in a function that returns a value; the caller picks ASSERT or EXPECT.
bool expect(test::FakeCtiServer& server, const QByteArray& bytes)
{
    const bool seen = server.expect(bytes, 5000);
    if (!seen)
        ADD_FAILURE() << qPrintable(server.lastError());
    return seen;
}

// The keys go after whatever the typing box already holds, and Return sends the whole of it. The
// window pointer and the text are captured by value, so the posted lambda does not lean on this
// function's parameters.
void type(test::ProgramScript& p, supervision::ChatWindow* w, const QString& text)
{
    p.post([w, text] {
        QTest::keyClicks(&w->typingBox(), text);
        QTest::keyClick(&w->typingBox(), Qt::Key_Return);
    });
}

TEST(ProgramChat, AColleaguesTextOpensItsWindowAndTheTypedAnswerIsRelayed)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // Gives number 201 its name before the first text arrives; the window title and the
        // heading of the text below are checked against "Martin Anne".
        s.server.sendFrame(0, "zor_abonne|1|201|Martin|Anne|401||");
        s.server.sendFrame(0, "chatVyl|201|Hello\nthere|");
        supervision::ChatWindows& chat = p.windows().chat;
        ASSERT_TRUE(p.waitFor([&] { return chat.FormChatVYL(1) && chat.FormChatVYL(1)->isVisible(); }));
        supervision::ChatWindow* w = chat.FormChatVYL(1);
        EXPECT_EQ(p.read<QString>([&] { return w->title().text(); }), "Discussion avec Martin Anne");
        const QString shown = p.read<QString>([&] { return w->conversation().toPlainText(); });
        // Only the tail is compared, as other text may stand before the name. The line break
        // inside the received text must survive.
        EXPECT_TRUE(shown.endsWith(QStringLiteral("   Martin Anne\nHello\nthere\n"))) << qPrintable(shown);

        type(p, w, QStringLiteral("abcd"));
        // The relayed frame names the recipient first and the sender third: 201 gets the text, 101
        // is the agent.
        ASSERT_TRUE(expect(s.server, test::ctiFrame(8001, "201|chatVyl|101|abcd|")));
        EXPECT_TRUE(p.waitFor([&] { return w->conversation().toPlainText().endsWith(QStringLiteral("\nabcd\n")); }));

        // A colleague beyond the twentieth opens nothing; the first ones keep their windows.
        for (int k = 2; k <= 21; ++k)
            s.server.sendFrame(0, "chatVyl|" + QByteArray::number(300 + k) + "|Salut|");
        // 201 holds window 1, 302 to 320 take windows 2 to 20, and 321 is the twenty-first
        // colleague.
        ASSERT_TRUE(p.waitFor([&] { return chat.FormChatVYL(20) != nullptr; }));
        // Sent after 321's text, so once it shows in the first window the surplus text has been
        // dealt with too, and the silence below covers it.
        s.server.sendFrame(0, "chatVyl|201|Encore|");
        EXPECT_TRUE(p.waitFor([&] { return w->conversation().toPlainText().endsWith(QStringLiteral("Encore\n")); }));
        EXPECT_TRUE(s.server.expectSilence(200));
    });
}

// Call 4711 answered and selected in the call window, from a server that offers help.
void selectedCall(test::LoggedInProgram& s)
{
    test::ProgramScript& p = s.script;
    s.server.sendFrame(0, "zor_version|7.10.00|");
    s.server.sendFrame(9999, test::kRinging4711);
    ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
    p.post([&] { QTest::mouseClick(p.windows().frmCall.toolButton(0), Qt::LeftButton); });
    ASSERT_TRUE(expect(s.server, "999800000702|4711"));
    s.server.sendFrame(9999, "2001|06|4711|0102030405||");
    calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
    ASSERT_TRUE(p.waitFor([&] { return w.isVisible() && w.CallRef(1)->isVisible(); }));
    p.post([&] { QTest::mouseClick(w.CallRef(1), Qt::LeftButton); });
    ASSERT_TRUE(p.waitFor([&] { return w.tool(calls::frame::SupervisorHelp)->isVisible(); }));
}

// The steps depend on each other: the list window opens on the request, the list fills it, OK
// opens the conversation, and only then are the supervisor's texts accepted.
TEST(ProgramChat, TheHelpButtonLeadsToAConversationWithTheChosenSupervisor)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        supervision::ChatWindows& chat = p.windows().chat;
        // A list nobody asked for shows nothing.
        s.server.sendFrame(0, "liste_supto_vyl|1|Dupont|Chef|7|");
        // A fatal failure in the helper only leaves the helper, so this wrapper is needed to stop
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(selectedCall(s));
        // The unasked list went out before the call's frames, which have been acted on by now, so
        // a window it opened would already exist.
        EXPECT_EQ(p.read<bool>([&] { return chat.FormListSUP() != nullptr; }), false);

        calls::FormAppelSortantCsta& call = p.windows().formAppelSortantCsta;
        p.post([&] { QTest::mouseClick(call.tool(calls::frame::SupervisorHelp), Qt::LeftButton); });
        ASSERT_TRUE(expect(s.server, test::ctiFrame(9992, "ask_liste_sup|101|0|0|")));
        ASSERT_TRUE(p.waitFor([&] { return chat.FormListSUP() && chat.FormListSUP()->isVisible(); }));
        // The leading 2 announces two supervisors of three fields each. The window is already open
        // and waiting, unlike when the first list came.
        s.server.sendFrame(0, "liste_supto_vyl|2|Dupont|Chef|7|Leroy|Adjoint|12|");
        ASSERT_TRUE(p.waitFor([&] { return chat.FormListSUP()->ListSup().count() == 2; }));
        // Rows count from zero: row 1 is Leroy, selected without a click, so OK asks for Leroy and
        // 12.
        EXPECT_EQ(p.read<int>([&] { return chat.FormListSUP()->ListSup().currentRow(); }), 1);
        p.post([&] { QTest::mouseClick(&chat.FormListSUP()->okButton(), Qt::LeftButton); });
        ASSERT_TRUE(expect(s.server, test::ctiFrame(9992, "open_chat|101|Leroy|12|")));
        ASSERT_TRUE(p.waitFor([&] { return chat.FormChatSUP(1) && chat.FormChatSUP(1)->isVisible(); }));
        supervision::ChatWindow* w = chat.FormChatSUP(1);
        EXPECT_TRUE(p.read<QString>([&] { return w->typingBox().toPlainText(); })
                        .startsWith(QStringLiteral(" Client : 0102030405")));
        EXPECT_EQ(p.read<bool>([&] { return chat.FormListSUP() != nullptr; }), false);

        // The box opens with the caller's details as a draft; without clearing it they would be
        // sent ahead of the typed text.
        p.gui([&] { w->typingBox().clear(); });
        type(p, w, QStringLiteral("Un geste | possible ?"));
        // The bar separates fields in a frame, so a typed one travels as a broken bar (U+00A6) and
        // cannot split the text.
        ASSERT_TRUE(expect(s.server, test::ctiFrameText(9992, QStringLiteral("chat_to_sup|101|Leroy|12|Un geste \u00a6 possible ?|"))));
        // Incoming texts carry the number before the name, the reverse of the outgoing frame.
        s.server.sendFrame(0, "sup_chat_tovyl|12|Leroy|Oui\nJusqu'a 10|");
        EXPECT_TRUE(p.waitFor([&] { return w->conversation().toPlainText().endsWith(QStringLiteral("Oui\nJusqu'a 10\n")); }));
        // A text for a conversation the agent does not have is answered closed.
        s.server.sendFrame(0, "sup_chat_tovyl|7|Dupont|Tu m'entends ?|");
        ASSERT_TRUE(expect(s.server, test::ctiFrame(9992, "close_chat|101|Dupont|7|")));
        s.server.sendFrame(0, "close_chat|12|Leroy||");
        // The supervisor's close keeps the window and its text but disables typing and sending.
        EXPECT_TRUE(p.waitFor([&] { return !w->typingBox().isEnabled() && !w->sendButton().isEnabled(); }));

        // The main window's close takes the conversation with it.
        EXPECT_TRUE(p.close());
        // Looks the window up again instead of using w, which must not be touched once the
        // conversation is gone.
        EXPECT_EQ(p.read<bool>([&] { return chat.FormChatSUP(1) == nullptr; }), true);
    });
}

// The park notice's chat button opens the conversation with the colleague who parked.
TEST(ProgramChat, TheParkNoticesChatButtonOpensTheColleaguesConversation)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(0, "config_vyl|fct_chat|T|");
        features::FormInfopark* notice = nullptr;
        p.gui([&] { notice = &p.windows().park.windows.formInfopark; });
        s.server.sendFrame(0, "infovyl_park|2042|7|Alpha|5001|pour toi|");
        ASSERT_TRUE(p.waitFor([&] { return notice->isVisible() && notice->Cde_discuter()->isVisible(); }));
        p.post([&] { QTest::mouseClick(notice->Cde_discuter(), Qt::LeftButton); });
        supervision::ChatWindows& chat = p.windows().chat;
        ASSERT_TRUE(p.waitFor([&] { return chat.FormChatVYL(1) && chat.FormChatVYL(1)->isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return chat.FormChatVYL(1)->typingBox().toPlainText(); }), "Question : ");
        type(p, chat.FormChatVYL(1), QStringLiteral("Je le prends"));
        // The prefilled "Question : " was left in place, so it is sent together with the typed
        // words, to the 2042 named in the park notice.
        EXPECT_TRUE(expect(s.server, test::ctiFrame(8001, "2042|chatVyl|101|Question : Je le prends|")));
    });
}

} // namespace
