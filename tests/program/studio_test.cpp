// The studio session of the running program against a fake server that plays the voice
// server: a recording left for a colleague in each generation, the busy set, the server's
// end-of-play and list messages, the message indication with its notice and menu, the
// greetings and the mailbox settings with the code that never reaches the trace.
#include "loggedinprogram.h"

#include "agent/logoff.h"
#include "app/wiring/voicemailwiring.h"
#include "tests/support/ctiframes.h"
#include "voicemail/windows/choixbvdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace dalvora;
using voicemail::BoiteMessageWindow;
using voicemail::VoiceMailViews;

namespace {

// Both accessors hand out references to live widgets, so callers evaluate them inside the closures
// given to post, read, gui or waitFor, not in the script body.
VoiceMailViews& views(test::ProgramScript& p) { return *p.windows().voiceMail.windowGroup(); }
BoiteMessageWindow& mailboxNumber(test::ProgramScript& p) { return *views(p).mailboxNumber; }

// The button is passed as a function, so the lookup happens when the posted closure runs and not
// when the click is queued. The function is copied into the closure because this call may have
// returned by then.
void clicked(test::ProgramScript& p, const std::function<QAbstractButton*()>& toolButton)
{
    p.post([toolButton] { QTest::mouseClick(toolButton(), Qt::LeftButton); });
}

// The subscriber choice is modal: its mailbox picked inside its own loop.
void chooseMailbox(test::ProgramScript& p, const QString& mailboxNumber)
{
    // The parameter hides the mailboxNumber function of the same name here. It is captured by
    // value, since the closure may run after this function has returned.
    p.post([mailboxNumber] {
        // With no such dialog active the cast gives null and nothing is picked. The caller
        // therefore waits for the dialog first; otherwise the miss would show up later, as a
        // session request that never arrives.
        auto* d = qobject_cast<voicemail::ChoixBvDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Column 1 is compared as text with the wanted number. Without a match the current item
        // stays as it was, and Ok is still pressed.
        for (int i = 0; i < d->ListeViewBV()->topLevelItemCount(); ++i)
            if (d->ListeViewBV()->topLevelItem(i)->text(1) == mailboxNumber)
                d->ListeViewBV()->setCurrentItem(d->ListeViewBV()->topLevelItem(i));
        d->Cde_Ok()->click();
    });
}

// One message in the mailbox, selected in the open mailbox window and asked to play: the
// studio session is requested.
void askToPlayTheOnlyMessage(test::ProgramScript& p, test::FakeCtiServer& server)
{
    server.sendFrame(225, "30" "10001" "2026-12-15" "09:00:00" "0611111");
    p.post([&p] { mailboxNumber(p).openWindow(); });
    // The row has to exist before the next closure runs, because topLevelItem(0) is null in an
    // empty list and its rectangle is needed for the click.
    ASSERT_TRUE(p.waitFor([&] { return mailboxNumber(p).ListView1(0)->topLevelItemCount() == 1; }));
    p.post([&p] {
        QTreeWidget* l = mailboxNumber(p).ListView1(0);
        // The first tab is brought forward so that list 0 is the one on show when its row is
        // clicked.
        mailboxNumber(p).ClasseurMessage()->setCurrentIndex(0);
        // The click goes to the viewport, which receives an item view's mouse events and whose
        // coordinates visualItemRect uses.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(0)).center());
        QTest::mouseClick(mailboxNumber(p).toolButton(0, BoiteMessageWindow::CdePlayMsg), Qt::LeftButton);
    });
    // The helper stops once the request is out; the server's answer is left to the caller, so each
    // test decides how the call goes on. A failed ASSERT leaves this function alone, hence the
    // ASSERT_NO_FATAL_FAILURE around its calls.
    ASSERT_TRUE(server.expect(test::ctiFrame(250), 5000)) << qPrintable(server.lastError());
}

QByteArray traceLog(test::ProgramHarness& h) { return h.folder().read(QStringLiteral("InfoVyl_101.log")); }

// The agent leaves a message for Anna (mailbox 300): the session is asked, the server calls
// the set, the record dialog opens for Anna, then stop and send.
void recordingForAColleague(bool textProtocol, const QList<QByteArray>& expectedFrames)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // The same two subscribers or the colleague alone, depending on the protocol: the text
        // form sends V7| ahead of the list as type 0 frames, the binary form puts the list in one
        // 207 frame.
        if (textProtocol) {
            s.server.sendFrame(0, "V7|");
            s.server.sendFrame(0, "zor_abonne|1|300|Martin|Anna|3000|anna@example.org|");
        } else {
            s.server.sendFrame(207, "00023" "10105Agent" "30004Anna");
        }
        // The subscriber list must draw no reply, so frames seen from here on come from the steps
        // below.
        ASSERT_TRUE(s.server.expectSilence(200));
        p.post([&p] { mailboxNumber(p).openWindow(); });
        ASSERT_TRUE(p.waitFor([&] { return mailboxNumber(p).isVisible(); }));
        if (textProtocol) {
            // In the text protocol, opening the window asks for both message counts before both
            // listings, Inbox ahead of Old each time. The four frames are matched as one sequence,
            // so a change of order fails.
            ASSERT_TRUE(s.server.expect(test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|")
                                            + test::ctiFrame(9997, "vm_request_nbmsg|101|Old|")
                                            + test::ctiFrame(9997, "vm_listfolder|101|Inbox|")
                                            + test::ctiFrame(9997, "vm_listfolder|101|Old|"),
                                        5000))
                << qPrintable(s.server.lastError());
        }

        clicked(p, [&p] { return mailboxNumber(p).toolButton(0, BoiteMessageWindow::CdeSendMsg); });
        // The dialog must be the active modal widget before chooseMailbox is posted, as that
        // closure gives up when it finds none.
        ASSERT_TRUE(p.waitFor([] { return qobject_cast<voicemail::ChoixBvDialog*>(QApplication::activeModalWidget()); }));
        chooseMailbox(p, QStringLiteral("300"));
        ASSERT_TRUE(s.server.expect(test::ctiFrame(250), 5000)) << qPrintable(s.server.lastError());

        s.server.sendFrame(250, "");
        // Frame 252 is awaited before the server sends 255, which keeps the call in two visible
        // stages: first the progress dialog, then the recording window.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(252, "201"), 5000)) << qPrintable(s.server.lastError());
        ASSERT_TRUE(p.waitFor([&] { return views(p).appelPoste.isVisible(); }));
        EXPECT_FALSE(p.read<bool>([&] { return mailboxNumber(p).isEnabled(); })) << "the studio dialog holds the mailbox";

        s.server.sendFrame(255, "");
        ASSERT_TRUE(p.waitFor([&] { return views(p).recording.isVisible() && !views(p).appelPoste.isVisible(); }));
        clicked(p, [&p] { return views(p).recording.CdeOk(); });
        // An expected entry is a four-digit type, a space and the payload. "0260 300" gives
        // left(4) = 260, read as decimal despite the leading zero, and mid(5) = "300"; "0265 "
        // gives type 265 with an empty payload.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(expectedFrames[0].left(4).toInt(), expectedFrames[0].mid(5)), 5000))
            << qPrintable(s.server.lastError());
        clicked(p, [&p] { return views(p).recording.CdeStop(); });
        // Start, stop and send are each confirmed on the link before the next click, so a frame
        // sent at the wrong step is caught there.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(expectedFrames[1].left(4).toInt(), expectedFrames[1].mid(5)), 5000))
            << qPrintable(s.server.lastError());
        ASSERT_TRUE(p.waitFor([&] { return views(p).sending.isVisible(); }));
        clicked(p, [&p] { return views(p).sending.CdeOk(); });
        ASSERT_TRUE(s.server.expect(test::ctiFrame(expectedFrames[2].left(4).toInt(), expectedFrames[2].mid(5)), 5000))
            << qPrintable(s.server.lastError());
        // The mailbox, disabled since the progress dialog came up, must be usable again once the
        // message is sent.
        EXPECT_TRUE(p.waitFor([&] { return !views(p).sending.isVisible() && mailboxNumber(p).isEnabled(); }));

        // The server ends the session; the mailbox's close then still sends its end.
        s.server.sendFrame(251, "");
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().voiceMail.session().isOpen(); }));
    });
}

TEST(ProgramStudio, ABinaryRecordingIsSentToAColleague)
{
    // The binary form names mailbox 300 when recording starts; stop and send carry no payload.
    recordingForAColleague(false, {"0260 300", "0265 ", "0263 "});
}

TEST(ProgramStudio, ATextRecordingIsSentToAColleague)
{
    // The text form names the agent's own 101 at each step and the colleague's 300 not before
    // vm_send.
    recordingForAColleague(true, {"9997 vm_record|101|", "9997 vm_stoprecord|101|", "9997 vm_send|101|PreRec||300|"});
}

// Runs one session through a refused call, a retry and the end of playback, then feeds the still
// open link further server messages. The later steps rely on the mailbox window that
// askToPlayTheOnlyMessage opened.
TEST(ProgramStudio, ABusySetLeavesTheRetryToTheAgentAndTheServersOtherMessagesReachTheirWindows)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        ASSERT_NO_FATAL_FAILURE(askToPlayTheOnlyMessage(p, s.server));
        s.server.sendFrame(250, "");
        ASSERT_TRUE(s.server.expect(test::ctiFrame(252, "201"), 5000));
        s.server.sendFrame(253, "");
        // On 253 the client ends the attempt itself with 251, then offers retry and cancel instead
        // of calling again on its own.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(251), 5000)) << qPrintable(s.server.lastError());
        ASSERT_TRUE(p.waitFor([&] { return views(p).appelPoste.CdeOk()->isVisible(); }));
        EXPECT_TRUE(p.read<bool>([&] { return views(p).appelPoste.CdeAnnuler()->isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return views(p).appelPoste.Info()->text(); }),
                  QStringLiteral("Votre poste est occupé."));

        // Retry, then the set answers: the message plays, and the server's end of playing
        // closes the play window.
        clicked(p, [&p] { return views(p).appelPoste.CdeOk(); });
        // A retry starts over with a new 250 request, so the server has to answer with 250 and 255
        // once more.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(250), 5000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(250, "");
        s.server.sendFrame(255, "");
        // The server's two frames went out back to back, so both replies are checked together: 252
        // as in the first attempt, then 256 for the message to play.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(252, "201") + test::ctiFrame(256, "0001"), 5000))
            << qPrintable(s.server.lastError());
        ASSERT_TRUE(p.waitFor([&] { return views(p).playback.isVisible(); }));
        s.server.sendFrame(258, "");
        EXPECT_TRUE(p.waitFor([&] { return !views(p).playback.isVisible() && mailboxNumber(p).isEnabled(); }));
        // The second list is disabled by hand first; otherwise the check after 266 could pass
        // without the frame having done anything.
        p.gui([&p] { mailboxNumber(p).ListView1(1)->setEnabled(false); });
        s.server.sendFrame(266, "");
        EXPECT_TRUE(p.waitFor([&] { return mailboxNumber(p).ListView1(1)->isEnabled(); }));
        // A studio message the client does not know is traced and dropped.
        s.server.sendFrame(259, "0001");
        s.server.sendFrame(272, "");
        // The quiet period shows that no reply is sent and gives the client time to write its
        // trace before the log is read.
        EXPECT_TRUE(s.server.expectSilence(300));
        EXPECT_TRUE(traceLog(harness).contains("259")) << traceLog(harness).right(2000).constData();
    });
}

// The agent logs off while waiting for the voice-mail server's call: the link's close takes the
// progress dialog down.
TEST(ProgramStudio, TheLinksCloseUnloadsTheProgressDialog)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        ASSERT_NO_FATAL_FAILURE(askToPlayTheOnlyMessage(p, s.server));
        s.server.sendFrame(250, "");
        // The log-off is posted once the dialog is really up; sooner, its disappearance would
        // prove nothing.
        ASSERT_TRUE(p.waitFor([&] { return views(p).appelPoste.isVisible(); }));
        p.post([&p] { p.windows().logOff.MnuDeconnexion_Click(); });
        EXPECT_TRUE(p.waitFor([&] { return !views(p).appelPoste.isVisible(); })) << traceLog(harness).right(2000).constData();
        // A hidden dialog could still be loaded, so the studio's own state is checked as well.
        EXPECT_FALSE(p.read<bool>([&] { return p.windows().voiceMail.studio().isLoaded(); }));
    });
}

TEST(ProgramStudio, NewMessagesBlinkTheIconAndRaiseTheNoticeWhichOpensTheMailbox)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // Adjacent literals join into a single payload holding two entries, which is where the 2
        // in the notice and in the tool tip comes from.
        const QByteArray entries = "30" "10001" "2026-12-15" "09:00:00" "0611111"
                                   "30" "10002" "2026-12-15" "10:00:00" "0622222";
        s.server.sendFrame(225, entries);
        ASSERT_TRUE(p.waitFor([&] { return views(p).avertir.isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return views(p).avertir.LabMessage()->text(); }),
                  QStringLiteral("Vous avez 2 nouveaux messages."));
        EXPECT_TRUE(p.read<bool>([&] { return p.windows().voiceMail.messages().blinks(); }));
        EXPECT_EQ(p.read<QString>([&] { return p.windows().voiceMail.messages().toolTipText(); }),
                  QStringLiteral("Dalvora - 2 nouveau(x) message(s)"));
        clicked(p, [&p] { return views(p).avertir.CdeLireMessage(); });
        EXPECT_TRUE(p.waitFor([&] { return mailboxNumber(p).isVisible() && !views(p).avertir.isVisible(); }));

        // The menu's mailbox settings: asked, shown, confirmed; the code is uploaded and stored
        // but never traced.
        p.post([&p] { views(p).tray.MnuConfiguration()->trigger(); });
        ASSERT_TRUE(s.server.expect(test::ctiFrame(200), 5000)) << qPrintable(s.server.lastError());
        // One payload carries two settings, each a two-digit number, a two-digit length and the
        // value: 02, 06, Dupont and 05, 04, 9753. The window is awaited after the 205 that
        // follows.
        s.server.sendFrame(201, "0206Dupont" "05049753");
        s.server.sendFrame(205, "");
        ASSERT_TRUE(p.waitFor([&] { return views(p).confBV.isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return views(p).confBV.fieldText(2)->text(); }), QStringLiteral("Dupont"));
        EXPECT_FALSE(p.read<QString>([&] { return views(p).confBV.fieldText(0)->text(); }).contains(QStringLiteral("9753")));
        EXPECT_TRUE(p.read<bool>([&] { return views(p).confBV.CdeAppel()->isVisible(); }));
        clicked(p, [&p] { return views(p).confBV.CdeOk(); });
        // Confirming uploads the settings although nothing was edited, now one per 201 frame. The
        // last three were not in the server's payload; 1101F reads as 11, length 01, value F.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(201, "0206Dupont") + test::ctiFrame(201, "05049753")
                                        + test::ctiFrame(201, "1101F") + test::ctiFrame(201, "1701F")
                                        + test::ctiFrame(201, "3501F"),
                                    5000))
            << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !views(p).confBV.isVisible(); }));
        // Read after the code has travelled both ways, so the check covers the received frame as
        // well as the upload.
        EXPECT_FALSE(traceLog(harness).contains("9753")) << "the code is masked in the trace";
        EXPECT_FALSE(harness.folder().read(QStringLiteral("file/101.txt")).contains("9753"));

        // The count falls to nothing: the icon stops blinking.
        s.server.sendFrame(225, "");
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().voiceMail.messages().blinks(); }));
    });
}

TEST(ProgramStudio, TheGreetingMenusChooseTheActiveGreetingAndOpenTheGreetingSession)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        p.post([&p] { views(p).tray.MnuSelectAccueil()->trigger(); });
        ASSERT_TRUE(p.waitFor([&] { return views(p).greetingChoice.isVisible(); }));
        p.post([&p] {
            views(p).greetingChoice.NumMessageAccueil(3)->setChecked(true);
            views(p).greetingChoice.Cde_Ok()->click();
        });
        // Choice 3 is uploaded in the layout of the mailbox settings: 07, length 01, value 3.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(201, "07013"), 5000)) << qPrintable(s.server.lastError());

        p.post([&p] { views(p).tray.MnuEnrAccueil()->trigger(); });
        ASSERT_TRUE(s.server.expect(test::ctiFrame(250), 5000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(250, "");
        s.server.sendFrame(255, "");
        // The 250 and 255 exchange is the one used for messages, but a session asked for from this
        // menu leads to the greeting window.
        ASSERT_TRUE(p.waitFor([&] { return views(p).greeting.CdePlay()->isVisible(); }));
        clicked(p, [&p] { return views(p).greeting.CdeRecord(); });
        ASSERT_TRUE(p.waitFor([&] { return views(p).greetingRecording.isVisible(); }));
        clicked(p, [&p] { return views(p).greetingRecording.CdeOk(); });
        clicked(p, [&p] { return views(p).greetingRecording.CdeStop(); });
        // The frames since the session was answered are matched in one go, so their order is
        // checked across the call, the recording and its stop.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(252, "201") + test::ctiFrame(276, "1") + test::ctiFrame(273)
                                        + test::ctiFrame(274),
                                    5000))
            << qPrintable(s.server.lastError());
        // The stop has left before the greeting window takes clicks again, as the agent sees it.
        ASSERT_TRUE(p.waitFor([&p] { return views(p).greeting.Cde_Ok()->isEnabled(); }));
        clicked(p, [&p] { return views(p).greeting.Cde_Ok(); });
        // Here the client ends the session: Ok sends 251, and the window closes without an answer
        // from the server.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(251), 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !views(p).greeting.isVisible(); }));

        // The menu's first entry opens the mailbox window.
        p.post([&p] { views(p).tray.MnuMessage()->trigger(); });
        EXPECT_TRUE(p.waitFor([&] { return mailboxNumber(p).isVisible(); }));
    });
}

} // namespace
