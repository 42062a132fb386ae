// The voice mail of the running program: the server's message list reaches the mailbox
// window, and the agent's delete goes back with its refresh, in either generation.
#include "loggedinprogram.h"

#include "app/wiring/voicemailwiring.h"
#include "foundation/texts.h"
#include "tests/support/ctiframes.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace dalvora;
using voicemail::BoiteMessageWindow;

namespace {

// The mailbox window is looked up afresh at each call and dereferenced at once, so it must exist
// by then. It hands out live widgets, so the helpers use it inside closures run on the program's
// main thread.
BoiteMessageWindow& mailboxNumber(test::ProgramScript& p) { return *p.windows().voiceMail.mailboxWindow(); }

// On the main thread, inside a wait's condition.
int rows(test::ProgramScript& p, int list) { return mailboxNumber(p).ListView1(list)->topLevelItemCount(); }

// Clicks the row of the current list whose caller column starts with that number.
void clickRow(test::ProgramScript& p, int list, const QString& caller)
{
    // The closure copies list and caller because it may run after this function has returned. Only
    // p is held by reference, since the script outlives the posted work.
    p.post([&p, list, caller] {
        QTreeWidget* l = mailboxNumber(p).ListView1(list);
        // The page is brought forward before any rectangle is taken, as rows of a hidden page may
        // not be laid out yet.
        mailboxNumber(p).ClasseurMessage()->setCurrentIndex(list);
        // The loop does not stop at a match: the text should fit one row only, and when it fits
        // none nothing is clicked, which a later expectation has to reveal.
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = l->topLevelItem(i);
            if (item->text(2).startsWith(caller)) {
                const QRect r = l->visualItemRect(item);
                // visualItemRect answers in viewport coordinates, so the click goes to the
                // viewport and not to the tree widget itself.
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
            }
        }
    });
}

// Each page has its own buttons, so list must be the page that clickRow brought forward. The click
// is posted, not awaited: its effect is seen through the server's frames or a wait.
void clickButton(test::ProgramScript& p, int list, BoiteMessageWindow::Button b)
{
    p.post([&p, list, b] { QTest::mouseClick(mailboxNumber(p).toolButton(list, b), Qt::LeftButton); });
}

TEST(ProgramVoiceMail, TextGenerationListThenDeleteSendsTheDeleteAndTheRefresh)
{
    test::ProgramHarness harness;
    // A failed ASSERT returns from this lambda alone, which ends the script's steps; the harness
    // stays outside so that it outlives them.
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(0, "V7|");
        // The silence shows that V7| draws no request by itself, so the four requests below come
        // from opening the window.
        ASSERT_TRUE(s.server.expectSilence(200));
        p.post([&p] { mailboxNumber(p).openWindow(); });
        // Both counts are asked before both lists, for mailbox 101.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|")
                                        + test::ctiFrame(9997, "vm_request_nbmsg|101|Old|")
                                        + test::ctiFrame(9997, "vm_listfolder|101|Inbox|")
                                        + test::ctiFrame(9997, "vm_listfolder|101|Old|"),
                                    5000))
            << qPrintable(s.server.lastError());
        s.server.sendFrame(0, "vm_nbmsg|Inbox|1|");
        s.server.sendFrame(0, "vm_nbmsg|Old|1|");
        // The True or False field tells whether the message was heard: 17 was not and its deletion
        // is refused below, while 18 was and can be deleted.
        s.server.sendFrame(0, "vm_msg_folder|Inbox|17|2026-12-15 09:00:00|0611111111||False|");
        s.server.sendFrame(0, "vm_msg_folder|Inbox|18|2026-12-15 10:00:00|0622222222||True|");
        s.server.sendFrame(0, "vm_msg_folder|Old|19|2026-12-14 08:00:00|0633333333||True|");
        // The Inbox count frame says 1 yet two rows are expected, so rows follow the message
        // frames and not the announced count.
        ASSERT_TRUE(p.waitFor([&] { return rows(p, 0) == 2 && rows(p, 1) == 1; }));

        clickRow(p, 0, QStringLiteral("0622222222"));
        clickButton(p, 0, BoiteMessageWindow::CdeDelMsg);
        // The id 18 comes from the clicked row, and the four requests of the opening follow the
        // delete in the same order.
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9997, "vm_delete|101|Inbox|18|")
                                        + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|")
                                        + test::ctiFrame(9997, "vm_request_nbmsg|101|Old|")
                                        + test::ctiFrame(9997, "vm_listfolder|101|Inbox|")
                                        + test::ctiFrame(9997, "vm_listfolder|101|Old|"),
                                    5000))
            << qPrintable(s.server.lastError());
        EXPECT_TRUE(harness.recordedQuestions().shown().join('\n').contains(QStringLiteral("Voulez-vous supprimer")));

        // A message not heard yet is refused, and nothing is sent.
        clickRow(p, 0, QStringLiteral("0611111111"));
        clickButton(p, 0, BoiteMessageWindow::CdeDelMsg);
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();

        // The server's new-message notice asks for the Inbox count.
        s.server.sendFrame(0, "vm_new|");
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|"), 5000))
            << qPrintable(s.server.lastError());
    });
}

// The voice-mail windows of the program that hold widgets, by name, and those shown.
QStringList builtWindows(test::ProgramScript& p, bool shownOnly)
{
    return p.read<QStringList>([&p, shownOnly] {
        // The views are read and the names gathered in one main-thread call, so the result is one
        // consistent picture of the windows.
        voicemail::VoiceMailViews& v = *p.windows().voiceMail.windowGroup();
        QStringList names;
        // The fixed order lets two results be compared directly. A window counts as built once it
        // has a child widget at any depth, whether or not it is visible.
        for (QWidget* w : std::initializer_list<QWidget*>{v.mailboxNumber.get(), &v.appelPoste, &v.playback, &v.recording,
                                                         &v.sending, &v.greetingRecording, &v.greetingSample,
                                                         &v.greetingHelp, &v.greeting, &v.greetingChoice,
                                                         &v.awaiting, &v.motPasse, &v.confAppel, &v.confBV, &v.avertir})
            if (shownOnly ? w->isVisible() : !w->findChildren<QWidget*>().isEmpty())
                names << w->objectName();
        return names;
    });
}

// Logged in, no voice-mail window holds a widget but those shown, while the status bar's
// message picture shows the server's new messages from the start; the mailbox window, first
// opened from the message menu, shows the list that came meanwhile.
TEST(ProgramVoiceMail, TheWindowsAreBuiltWhenFirstShownAndShowWhatCameMeanwhile)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        voicemail::MessageWindow& messages = p.windows().voiceMail.messages();
        // The check that nothing is built waits for this, so that it looks at a finished start-up.
        ASSERT_TRUE(p.waitFor([&] { return messages.isLoaded(); }));
        EXPECT_EQ(builtWindows(p, false), QStringList());
        QLabel* picture = p.read<QLabel*>([&] { return p.windows().voiceMail.windowGroup()->tray.fallback(); });
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(p.waitFor([&] { return picture->isVisible(); })) << "the status bar shows from the start";
        EXPECT_EQ(p.read<QString>([&] { return picture->toolTip(); }), p.windows().texts.ReadString(1420));

        // Two subscribers with three-digit numbers: 0002, then 3, then number, name length and
        // name, as in 300, 04, Anna.
        s.server.sendFrame(207, "00023" "10105Agent" "30004Anna");
        // Each entry starts with the length of the rest: 5 + 10 + 8 + 7 makes 30, and the
        // three-digit caller makes 26. In 10002 the first digit is the state and 0002 the id.
        s.server.sendFrame(225, "30" "20001" "2026-12-15" "09:00:00" "3000000"
                                "30" "10002" "2026-12-15" "10:00:00" "0611111"
                                "26" "30003" "2026-12-14" "08:00:00" "300");
        // Only the entry with state 1 is new, hence a count of 1 out of three messages.
        const QString count = p.windows().texts.ReadString(1421) + QStringLiteral(" 1 ") + p.windows().texts.ReadString(1422);
        EXPECT_TRUE(p.waitFor([&] { return picture->toolTip() == count; }))
            << qPrintable(p.read<QString>([&] { return picture->toolTip(); }));
        EXPECT_EQ(builtWindows(p, false), builtWindows(p, true)) << "only a window shown is built";
        // The equality above would also hold with the mailbox open, so its absence is checked
        // separately.
        EXPECT_FALSE(builtWindows(p, false).contains(QStringLiteral("BoiteMessage")));

        p.post([&messages] { messages.MnuMessage(); });
        ASSERT_TRUE(p.waitFor([&] { return mailboxNumber(p).isVisible(); }));
        // No frame is sent after the opening, so these rows can only come from the list received
        // earlier.
        ASSERT_TRUE(p.waitFor([&] { return rows(p, 0) == 2 && rows(p, 1) == 1; }));
        EXPECT_EQ(p.read<int>([&] { return mailboxNumber(p).ClasseurMessage()->currentIndex(); }), 0);
        EXPECT_EQ(p.read<QString>([&] { return mailboxNumber(p).ListView1(1)->topLevelItem(0)->text(2); }),
                  QStringLiteral("300 .  Anna "));
        // This message is second in the frame but first on its page: rows do not keep the frame's
        // order.
        EXPECT_EQ(p.read<QString>([&] { return mailboxNumber(p).ListView1(0)->topLevelItem(0)->text(1); }),
                  QStringLiteral("2026-12-15   10:00:00"));
    });
}

TEST(ProgramVoiceMail, BinaryListThenDeleteAndTheServersUpdate)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // The subscriber list names the callers; the agent's own record names the agent.
        s.server.sendFrame(207, "00023" "10105Agent" "30004Anna");
        const QByteArray entries = "30" "20001" "2026-12-15" "09:00:00" "3000000"
                                   "30" "10002" "2026-12-15" "10:00:00" "0611111"
                                   "26" "30003" "2026-12-14" "08:00:00" "300";
        s.server.sendFrame(225, entries);
        p.post([&p] { mailboxNumber(p).openWindow(); });
        ASSERT_TRUE(p.waitFor([&] { return rows(p, 0) == 2 && rows(p, 1) == 1; }));
        EXPECT_EQ(p.read<QString>([&] { return mailboxNumber(p).ListView1(1)->topLevelItem(0)->text(2); }),
                  QStringLiteral("300 .  Anna "));

        // Caller 3000000 also starts with 300, but it is on page 0 and only page 1 is searched, so
        // the click selects id 0003.
        clickRow(p, 1, QStringLiteral("300"));
        clickButton(p, 1, BoiteMessageWindow::CdeDelMsg);
        EXPECT_TRUE(s.server.expect(test::ctiFrame(227, "0003"), 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.expectSilence(300)) << "no refresh in the binary generation";
        s.server.sendFrame(227, "0003");
        // The server's 227 repeats the id and removes that row; page 0 keeping its two rows shows
        // that nothing else went.
        EXPECT_TRUE(p.waitFor([&] { return rows(p, 1) == 0 && rows(p, 0) == 2; }));

        // Closing the window ends the studio session.
        p.post([&p] { mailboxNumber(p).close(); });
        // The 251 goes out even though this test never played or recorded anything.
        EXPECT_TRUE(s.server.expect(test::ctiFrame(251), 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !mailboxNumber(p).isVisible(); }));
    });
}

} // namespace
