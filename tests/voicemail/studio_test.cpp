// The studio session as a state machine on short durations: the server's progress messages,
// the extension's answer, the watchdogs of each generation, the dialog's texts and buttons,
// retry and give-up; then the dialogs of an open session with their frames in both
// generations, and their closing once the session drops.
#include "tests/support/studiofixture.h"

#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::voicemail;
using dalvora::test::StudioFixture;

namespace {

// Takes a voice mail session through its steps by feeding server opcodes to the fixture and
// comparing the frames, the dialog and the session state after each. A request leads to the
// server's call (250), which is answered with the extension; the pick-up (255) then starts playing
// or recording, and 251 ends the session. One watch covers the wait for the call and a second the
// wait for the pick-up. The later tests start from a session opened by hand and work its play,
// record, send and greeting dialogs, which close by themselves when the session flag drops.
std::map<int, QString> studioTexts()
{
    std::map<int, QString> t;
    for (int n : {167, 170, 171, 172, 190, 191, 192, 193, 194, 498, 1001, 1009, 1010, 1012, 1032, 1033, 1034})
        t[n] = QStringLiteral("T%1").arg(n);
    return t;
}

struct Studio : StudioFixture {
    Studio() : StudioFixture(studioTexts()) {}
    // The mailbox window loaded on three messages (heard, new, archived) and a session asked
    // for in mode "Message".
    void loadMailbox()
    {
        // A record starts with its length in two digits: 5 + 10 + 8 + 7 = 30 for the first two,
        // and 26 for the third, whose caller 300 is four digits shorter. The first five digits are
        // a state and a four-digit identifier, so 10002 is the new message 0002.
        binary(225, QStringLiteral("30") + QStringLiteral("20001" "2026-12-15" "09:00:00" "0611111")
                        + QStringLiteral("30") + QStringLiteral("10002" "2026-12-15" "10:00:00" "0622222")
                        + QStringLiteral("26") + QStringLiteral("30003" "2026-12-14" "08:00:00" "300"));
        mailboxLogic.load();
        newFrames();
    }
    // Does by hand what a double click in the mailbox sets off: the mode, the call and the
    // connection watch. The request's own frames are dropped, so a test begins at the server's
    // reaction.
    void request(const QString& mode)
    {
        session.ModeSessionBV = mode;
        commandSet.callStudio();
        watch.startAttenteConnexion();
        newFrames();
    }
    // Sums up the dialog in one string, its text followed by the visible buttons, for instance
    // "T191 ok annuler". A dash means that no dialog is loaded, which keeps that case apart from a
    // loaded dialog without text.
    QString dialogue() const
    {
        if (!studioLogic.isLoaded())
            return QStringLiteral("-");
        return studioLogic.Info() + (studioLogic.CdeOkVisible() ? QStringLiteral(" ok") : QString())
               + (studioLogic.CdeAnnulerVisible() ? QStringLiteral(" annuler") : QString());
    }
};

TEST(StudioSession, TheServersCallIsAnsweredWithTheExtensionThenTheSelectedMessagePlays)
{
    Studio t;
    t.loadMailbox();
    t.mailboxLogic.itemClick(0, 1);
    t.mailboxLogic.doubleClick(0);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("250:")});
    EXPECT_TRUE(t.watch.attenteConnexionActive());

    // The watches hand over here: the wait for the call ends and the wait for the pick-up begins.
    t.studio(250);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("252:2001")});
    EXPECT_TRUE(t.session.isOpen());
    EXPECT_FALSE(t.watch.attenteConnexionActive());
    EXPECT_TRUE(t.watch.attenteDecrochageActive());
    EXPECT_EQ(t.dialogue(), QStringLiteral("T190"));

    // The pick-up removes the dialog and plays the message chosen before the session existed, by
    // its identifier and not its position.
    t.studio(255);
    EXPECT_FALSE(t.watch.attenteDecrochageActive());
    EXPECT_EQ(t.dialogue(), QStringLiteral("-"));
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("256:0002")}) << "the message at the clicked position: the new one sorts first";
    EXPECT_TRUE(t.dialogs.playback().isLoaded);
    EXPECT_EQ(t.dialogs.playback().Labecoute, QStringLiteral("T1012"));

    // The server's end of playing closes the play window; its end of session clears the flag.
    t.studio(258);
    EXPECT_FALSE(t.dialogs.playback().isLoaded);
    t.studio(251);
    EXPECT_FALSE(t.session.isOpen());
    EXPECT_TRUE(t.newFrames().isEmpty());
}

TEST(StudioSession, BusyAndNoAnswerInEachModeShowTheirTextWithBothButtons)
{
    struct Row {
        int opcode;
        const char* mode;
        // Holds the expected result of dialogue(), text and buttons, in spite of its name.
        const char* textProtocol;
        bool sessionAfter;
        const char* modeAfter;
        // What the mail client's side was told, in order: 5 for the server's call, then 1 for
        // opcode 253 or 2 for 254.
        QList<int> states;
    };
    // In modes Message and Accueil the session flag drops at once and the mode is kept. With an
    // empty mode or Smtp it is the other way round: the flag stays and the mode ends up empty.
    const Row rows[] = {
        {253, "Message", "T191 ok annuler", false, "Message", {5, 1}},
        {254, "Message", "T192 ok annuler", false, "Message", {5, 2}},
        {253, "Accueil", "T191 ok annuler", false, "Accueil", {5, 1}},
        {254, "Accueil", "T192 ok annuler", false, "Accueil", {5, 2}},
        {253, "", "T191 ok annuler", true, "", {5, 1}},
        // The mail client's session keeps its flag until the server's end.
        {253, "Smtp", "T191 ok annuler", true, "", {5, 1}},
    };
    for (const Row& r : rows) {
        Studio t;
        t.request(QString::fromLatin1(r.mode));
        t.studio(250);
        t.newFrames();
        t.studio(r.opcode);
        SCOPED_TRACE(std::to_string(r.opcode) + " " + r.mode);
        // Whatever the mode, a failed call is ended on the server with a single 251:.
        EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("251:")});
        EXPECT_FALSE(t.watch.attenteDecrochageActive());
        EXPECT_EQ(t.dialogue(), QLatin1String(r.textProtocol));
        EXPECT_EQ(t.session.isOpen(), r.sessionAfter);
        EXPECT_EQ(t.session.ModeSessionBV, QLatin1String(r.modeAfter));
        EXPECT_EQ(t.peers2.states, r.states);
    }
}

TEST(StudioSession, RetryAsksAgainAndGiveUpEndsTheSessionOnTheServerToo)
{
    Studio t;
    t.request(QStringLiteral("Message"));
    t.studio(250);
    t.studio(253);
    // Drops the 251: sent for the failed call, so the one expected after CdeAnnuler can only come
    // from that button.
    t.newFrames();
    t.studioLogic.CdeOk();
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("250:")});
    EXPECT_EQ(t.dialogue(), QStringLiteral("T191")) << "both buttons hidden until the next result";
    EXPECT_TRUE(t.watch.attenteConnexionActive());

    t.studio(250);
    t.newFrames();
    t.studioLogic.CdeAnnuler();
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("251:")});
    EXPECT_FALSE(t.session.isOpen());
    EXPECT_EQ(t.dialogue(), QStringLiteral("-"));
}

TEST(StudioSession, ARefusalWhileTheRequestWaitsOpensTheDialogWithCancelOnly)
{
    Studio t;
    t.request(QStringLiteral("Message"));
    // An end that arrives while the connection watch still runs means the request was refused.
    // There is nothing to retry, so the dialog offers cancel alone.
    t.studio(251);
    EXPECT_EQ(t.dialogue(), QStringLiteral("T498 annuler"));
    EXPECT_FALSE(t.watch.attenteConnexionActive());

    // After the server's call the same end shows nothing.
    Studio u;
    u.request(QStringLiteral("Message"));
    u.studio(250);
    // The dialog of the call is taken away first; one present after 251 would have been opened by
    // that end.
    u.studioLogic.unload();
    u.studio(251);
    EXPECT_EQ(u.dialogue(), QStringLiteral("-"));
    EXPECT_FALSE(u.session.isOpen());
}

TEST(StudioSession, ThePickUpWaitIsShorterUnderTheTextGeneration)
{
    for (const bool textProtocol : {true, false}) {
        Studio t;
        // The limit of 800 below lies between the two waits, 50 and 5000, so the result shows
        // which of them was used. Both are set before the call, since the pick-up wait starts with
        // opcode 250.
        t.durations.voiceMailPickUpWaitText = 50;
        t.durations.voiceMailPickUpWait = 5000;
        t.flags.setFlag_ProtocoleTexte(textProtocol);
        t.request(QStringLiteral("Message"));
        t.studio(250);
        const bool fired = Studio::waitUntil([&] { return t.dialogue() == QLatin1String("T193 ok annuler"); }, 800);
        EXPECT_EQ(fired, textProtocol) << (textProtocol ? "text" : "binary");
        // Filtered because the answer 252: to the call is among these frames too.
        EXPECT_TRUE(t.newFrames().filter(QStringLiteral("251")).isEmpty()) << "no end is sent on the pick-up wait";
    }
}

TEST(StudioSession, NoServerAnswerEndsTheRequestAndTellsTheDialog)
{
    Studio t;
    t.request(QStringLiteral("Message"));
    ASSERT_TRUE(Studio::waitUntil([&] { return !t.watch.attenteConnexionActive(); }));
    // When the connection watch runs out the request is withdrawn on the server, although no call
    // ever came.
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("251:")});
    EXPECT_EQ(t.dialogue(), QStringLiteral("-")) << "no dialog was loaded, nothing on screen";

    // A retry from a failed dialog that gets no answer shows text 194 with its retry button.
    t.studio(250);
    t.studio(254);
    t.studioLogic.CdeOk();
    // Waits for the text alone and compares the buttons afterwards, so a wrong button shows up as
    // a readable difference and not as a timeout.
    ASSERT_TRUE(Studio::waitUntil([&] { return t.dialogue().startsWith(QLatin1String("T194")); }));
    EXPECT_EQ(t.dialogue(), QStringLiteral("T194 ok"));
}

TEST(StudioSession, AnUnaskedCallIsAnsweredAndItsDialogCanBeClosed)
{
    Studio t;
    // Nothing was requested and no mode is set, yet the call is answered with the extension and
    // the pick-up watch runs. Its expiry brings up the dialog with both buttons.
    t.studio(250);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("252:2001")});
    ASSERT_TRUE(Studio::waitUntil([&] { return t.dialogue() == QLatin1String("T193 ok annuler"); }));
    t.studioLogic.CdeAnnuler();
    EXPECT_EQ(t.dialogue(), QStringLiteral("-"));
}

TEST(StudioSession, ARegisteredMailClientTakesEveryStep)
{
    Studio t;
    t.peers2.client = true;
    t.request(QStringLiteral("Smtp"));
    for (int op : {250, 253, 254, 255, 251})
        t.studio(op);
    // With a client registered, each opcode becomes one state for it: 250 gives 5, 253 gives 1,
    // 254 gives 2, 255 gives 3 and 251 gives 4. This side then sends no frame and shows no dialog,
    // not even for the two failures.
    EXPECT_EQ(t.peers2.states, (QList<int>{5, 1, 2, 3, 4}));
    EXPECT_TRUE(t.newFrames().isEmpty());
    EXPECT_FALSE(t.session.isOpen());
    EXPECT_EQ(t.dialogue(), QStringLiteral("-"));
}

TEST(StudioSession, AnsweredForARecordingOpensTheRecordDialogForTheRecipient)
{
    Studio t;
    t.loadMailbox();
    // The recipient that transmit will pick; it has to be set before the call and turns up again
    // in the record dialog after the pick-up.
    t.peers2.choice = QStringLiteral("0300");
    t.mailboxLogic.transmit(0);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("250:")});
    t.studio(250);
    t.studio(255);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("252:2001")}) << "no message is played";
    ASSERT_TRUE(t.dialogs.recording().isLoaded);
    EXPECT_EQ(t.dialogs.recording().Destinataire, QStringLiteral("0300"));

    // The mail client's session plays the message it asked for.
    Studio u;
    // Set before the request and used at the pick-up. No mailbox is loaded here, so the message is
    // played by this identifier alone.
    u.session.IdMessageSmtp = QStringLiteral("0042");
    u.request(QStringLiteral("Smtp"));
    u.studio(250);
    u.studio(255);
    EXPECT_EQ(u.newFrames(), (QStringList{QStringLiteral("252:2001"), QStringLiteral("256:0042")}));
}

// --- The dialogs of an open session ---

struct Dialogues : Studio {
    // Starts with the session already open, without the exchange of 250 and 255. The generation is
    // chosen first, so everything that follows runs under it.
    explicit Dialogues(bool textProtocol)
    {
        flags.setFlag_ProtocoleTexte(textProtocol);
        loadMailbox();
        session.Flag_SessionBV = 1;
        session.ModeSessionBV = QStringLiteral("Message");
        session.NumeroRappelBV = QStringLiteral("300");
    }
};

TEST(StudioDialogs, RecordStopReplayAndSendInEachGeneration)
{
    struct Row {
        bool textProtocol;
        QStringList expectedFrames;
    };
    // The order is record, stop, replay, send. The binary generation names the recipient when
    // recording starts, 260:300, and sends with a bare 263:. The text generation records without
    // one and names 300 only in vm_send.
    const Row rows[] = {
        {false, {"260:300", "265:", "261:", "263:"}},
        {true, {"9997:vm_record|200|", "9997:vm_stoprecord|200|", "9997:vm_play|200|PreRec|qavmsg1|",
                "9997:vm_send|200|PreRec||300|"}},
    };
    for (const Row& r : rows) {
        Dialogues t(r.textProtocol);
        t.dialogs.openRecording(QStringLiteral("300"));
        EXPECT_EQ(t.dialogs.recording().Info, QStringLiteral("T1032\r\nT1033"));
        t.dialogs.recordingOk();
        EXPECT_EQ(t.dialogs.recording().Info, QStringLiteral("T1034"));
        // While recording runs, Stop is the only button left. Stopping then replaces the record
        // dialog with the send dialog.
        EXPECT_TRUE(t.dialogs.recording().CdeStop);
        EXPECT_FALSE(t.dialogs.recording().CdeOk || t.dialogs.recording().CdeAnnuler);
        t.dialogs.recordingStop();
        EXPECT_FALSE(t.dialogs.recording().isLoaded);
        ASSERT_TRUE(t.dialogs.sending().isLoaded);
        t.dialogs.sendReplay();
        t.dialogs.sendSend();
        EXPECT_FALSE(t.dialogs.sending().isLoaded);
        EXPECT_EQ(t.newFrames(), r.expectedFrames);
    }
}

TEST(StudioDialogs, ABlankRecipientRecordsWithoutOneAndTheDiscardIsOneOpcodeInBothGenerations)
{
    for (const bool textProtocol : {false, true}) {
        Dialogues t(textProtocol);
        // Three spaces count as no recipient, and recording again must not bring one back.
        t.dialogs.openRecording(QStringLiteral("   "));
        t.dialogs.recordingOk();
        t.dialogs.recordingStop();
        // Clears the frames of the first recording, so the first one read below belongs to the new
        // recording.
        t.newFrames();
        // Record again: a new record dialog with no recipient.
        t.dialogs.sendRerecord();
        EXPECT_TRUE(t.dialogs.recording().Destinataire.isEmpty());
        t.dialogs.recordingOk();
        t.dialogs.recordingStop();
        // Discarding asks first. The same call is made with No and then with Yes, and only the
        // second may close the dialog.
        t.questions.answer = false;
        t.dialogs.sendAbandon();
        EXPECT_TRUE(t.dialogs.sending().isLoaded) << "No keeps the recording";
        t.questions.answer = true;
        t.dialogs.sendAbandon();
        EXPECT_FALSE(t.dialogs.sending().isLoaded);
        const QStringList f = t.newFrames();
        // The discard is 262: under the text generation as well, where the other steps have
        // keyword frames. The opening 264: is checked for the binary generation alone.
        EXPECT_EQ(f.last(), QStringLiteral("262:"));
        if (!textProtocol) {
            EXPECT_EQ(f.first(), QStringLiteral("264:"));
        }
        EXPECT_TRUE(t.questions.asked.last().endsWith(QStringLiteral("T167\r\n")));
    }
}

TEST(StudioDialogs, CancellingARecordingBringsTheSendDialogBackOnlyWithoutTheMailbox)
{
    Dialogues t(false);
    t.dialogs.openRecording(QStringLiteral("300"));
    t.dialogs.recordingCancel();
    EXPECT_FALSE(t.dialogs.sending().isLoaded) << "the mailbox window is loaded";
    EXPECT_TRUE(t.newFrames().isEmpty());

    // Without the mailbox window a cancelled recording would leave nothing on screen, so the send
    // dialog returns. It shows 300 even though this recording was opened without a recipient.
    t.mailboxLogic.unload();
    t.dialogs.openRecording(QString());
    t.dialogs.recordingCancel();
    EXPECT_TRUE(t.dialogs.sending().isLoaded);
    EXPECT_EQ(t.dialogs.sending().recipient, QStringLiteral("300"));
}

TEST(StudioDialogs, StoppingAPlaybackNamesTheWindowsThatPlay)
{
    Dialogues t(false);
    // Marks the default greeting names as already written; the texts listed for these tests hold
    // none of them.
    t.f.settings.EcrireParam(QStringLiteral("VYL_Accueil"), QStringLiteral("Init"), QStringLiteral("Oui"));
    t.greetings.openWindow();
    t.dialogs.showPlayback(QStringLiteral("2026-12-15 09:00:00 => 0611111"));
    EXPECT_EQ(t.dialogs.playback().Labecoute, QStringLiteral("T1010"));
    EXPECT_EQ(t.dialogs.playback().Comments, QStringLiteral(" T1009 2026-12-15 09:00:00 => 0611111"));
    EXPECT_FALSE(t.greetings.visible()) << "the greeting window hides while it plays";
    t.newFrames();
    t.dialogs.playbackStop();
    // The greeting window and the mailbox are both up, so a stop goes out for each, in this order.
    EXPECT_EQ(t.newFrames(), (QStringList{QStringLiteral("271:"), QStringLiteral("257:")}));
    EXPECT_TRUE(t.greetings.visible());

    Dialogues u(false);
    u.mailboxLogic.unload();
    u.dialogs.showPlayback(std::nullopt);
    // An empty comment is replaced by text 1001, so the play window still has something to show.
    u.dialogs.setCommentairesMsg(QString());
    EXPECT_EQ(u.dialogs.playback().Comments, QStringLiteral("T1001"));
    u.dialogs.playbackStop();
    EXPECT_TRUE(u.newFrames().isEmpty()) << "neither window: nothing to stop";
    EXPECT_FALSE(u.dialogs.playback().isLoaded);

    Dialogues v(true);
    v.dialogs.openPlayback();
    v.dialogs.playbackStop();
    // The text generation has a single stop with the extension, and it does not name a window.
    EXPECT_EQ(v.newFrames(), QStringList{QStringLiteral("9997:vm_stopplay|200|")});
}

TEST(StudioDialogs, TheGreetingRecordingStopsOnce)
{
    struct Row {
        bool textProtocol;
        QStringList expectedFrames;
    };
    // As with playing, the binary generation selects the greeting first, 276:4, and then starts
    // with 273:. The text frame carries the number itself. The stop must appear once in both.
    const Row rows[] = {
        {false, {"276:4", "273:", "274:"}},
        {true, {"9997:vm_recordacc|200|4|", "9997:vm_stoprecordacc|200|"}},
    };
    for (const Row& r : rows) {
        Dialogues t(r.textProtocol);
        t.session.ModeSessionBV = QStringLiteral("Accueil");
        t.greetings.openWindow();
        t.greetings.setNumber(4);
        t.newFrames();
        t.greetings.CdeRecord();
        // The greeting window is disabled while the record dialog is up and has to come back
        // however the recording ends, by the Stop button or by the server.
        EXPECT_FALSE(t.greetings.active());
        EXPECT_EQ(t.dialogs.greetingRecording().Info, QStringLiteral("T170\r\nT171"));
        t.dialogs.greetingOk();
        EXPECT_EQ(t.dialogs.greetingRecording().Info, QStringLiteral("T172"));
        t.dialogs.greetingStop();
        EXPECT_TRUE(t.greetings.active());
        EXPECT_FALSE(t.dialogs.greetingRecording().isLoaded);
        EXPECT_EQ(t.newFrames(), r.expectedFrames);
    }

    // The server's end of a greeting session closes a running recording with its stop.
    Dialogues t(false);
    t.session.ModeSessionBV = QStringLiteral("Accueil");
    t.greetings.openWindow();
    t.greetings.CdeRecord();
    t.dialogs.greetingOk();
    t.newFrames();
    // The end arrives while the recording runs. The dialog closes as if Stop had been pressed, so
    // 274: is still sent.
    t.studio(251);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("274:")});
    EXPECT_FALSE(t.dialogs.greetingRecording().isLoaded);
    EXPECT_TRUE(t.greetings.active());
}

TEST(StudioDialogs, EveryDialogClosesOnceTheSessionDrops)
{
    Dialogues t(false);
    t.dialogs.openPlayback();
    t.dialogs.openGreetingRecording();
    t.dialogs.openRecording(QStringLiteral("300"));
    t.dialogs.recordingOk();
    t.newFrames();
    // The flag is cleared directly, without opcode 251, so no message tells the dialogs. They find
    // out by themselves a little later, hence the waits.
    t.session.Flag_SessionBV = 0;
    ASSERT_TRUE(Studio::waitUntil([&] {
        return !t.dialogs.playback().isLoaded && !t.dialogs.recording().isLoaded &&
               !t.dialogs.greetingRecording().isLoaded;
    }));
    // Stopping a recording normally opens the send dialog, so this one is checked after the others
    // have gone.
    EXPECT_TRUE(Studio::waitUntil([&] { return !t.dialogs.sending().isLoaded; }));
    EXPECT_TRUE(t.newFrames().isEmpty()) << "a dialog whose session ended sends nothing";
}

} // namespace
