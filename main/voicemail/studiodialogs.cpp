/*
 * Keeps the state of four dialogs (playback, recording, sending and greeting recording) and turns
 * their buttons into server commands, in the text or the binary form. Each dialog is a plain
 * struct with an isLoaded flag, and a signal reports its changes. One timer runs while a dialog is
 * loaded and closes them all once the session has dropped. Stopping a message recording leads to
 * the send dialog, from which the user can replay, record again, send or discard. The mailbox
 * window is disabled while playback or recording holds it and enabled again on close.
 */
#include "studiodialogs.h"
#include "foundation/waits.h"

#include "boitemessage.h"
#include "voicemailcommands.h"
#include "sessionbv.h"
#include "studiopeers.h"
#include "frames.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/clock.h"

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

StudioDialogs::StudioDialogs(Services s, QObject* parent) : QObject(parent), m_s(s)
{
    // Only the interval is set here; followSession() starts and stops the timer.
    m_probe.setInterval(m_s.durations.voiceMailDialogPoll);
    connect(&m_probe, &QTimer::timeout, this, &StudioDialogs::probe);
}

const QString& StudioDialogs::NAMEBV() const { return m_s.commandSet.NAMEBV(); }

// Has to follow every change of an isLoaded flag, so that the timer runs exactly while a dialog is
// loaded. A running timer is not started again, since that would restart its interval and put off
// the next check.
void StudioDialogs::followSession()
{
    const bool opened = m_playback.isLoaded || m_recording.isLoaded || m_sending.isLoaded || m_greeting.isLoaded;
    if (opened && !m_probe.isActive())
        m_probe.start();
    else if (!opened)
        m_probe.stop();
}

// Each dialog's timer: once the session has dropped it unloads, sending nothing.
void StudioDialogs::probe()
{
    if (m_s.session.isOpen())
        return;
    if (m_playback.isLoaded)
        closePlayback();
    // False keeps the send dialog from being opened for a session that no longer exists.
    if (m_recording.isLoaded)
        closeRecording(false);
    if (m_sending.isLoaded)
        closeSend();
    if (m_greeting.isLoaded)
        closeGreetingRecording();
}

void StudioDialogs::closeAll()
{
    // probe() does nothing while the session is open, so the flag is put to 0 for the length of
    // the call and then given back its former value.
    const qint32 session = m_s.session.Flag_SessionBV;
    // Nothing is sent while the whole set closes.
    m_s.session.Flag_SessionBV = 0;
    probe();
    m_s.session.Flag_SessionBV = session;
}

// --- PlayAccueilFrm ---

void StudioDialogs::showPlayback(const std::optional<QString>& comments)
{
    openPlayback();
    // No value leaves the label as it is, while an empty string sets the default text.
    if (comments)
        setCommentairesMsg(*comments);
}

void StudioDialogs::openPlayback()
{
    // Opening a loaded playback again keeps its texts and only signals. On the first opening the
    // greeting window takes precedence and is hidden; the mailbox window is merely disabled.
    if (!m_playback.isLoaded) {
        m_playback = {};
        m_playback.isLoaded = true;
        if (m_s.greeting.isOpen()) {
            m_s.greeting.setVisible(false);
            m_playback.Labecoute = m_s.texts.ReadString(textids::kPlayingGreeting);
        } else if (m_s.mailboxNumber.isLoaded()) {
            m_s.mailboxNumber.enable(false);
            m_playback.Labecoute = m_s.texts.ReadString(textids::kPlayingMessage);
        } else if (m_s.session.ModeSessionBV == kModeSmtp) {
            m_playback.Labecoute = m_s.texts.ReadString(textids::kPlayingMessage);
        }
        followSession();
    }
    Q_EMIT playbackChanged();
}

void StudioDialogs::setCommentairesMsg(const QString& fieldValue)
{
    // With the field "3" and a message text reading "Message", the label becomes " Message 3".
    m_playback.Comments = fieldValue.isEmpty() ? m_s.texts.ReadString(textids::kPlay)
                                          : QLatin1Char(' ') + m_s.texts.ReadString(textids::kMessage) + QLatin1Char(' ') + fieldValue;
    Q_EMIT playbackChanged();
}

void StudioDialogs::playbackStop()
{
    // The text form has one stop for both kinds of playback. The binary form has one for each,
    // chosen by the windows that are open, so both are sent when both windows are open and none
    // when neither is.
    if (m_s.commandSet.textProtocol()) {
        m_s.commandSet.transmit(textProtocol::stopPlaying(NAMEBV()));
    } else {
        if (m_s.greeting.isOpen())
            m_s.commandSet.transmit(binary::stopGreeting());
        if (m_s.mailboxNumber.isLoaded())
            m_s.commandSet.transmit(binary::stopPlaying());
    }
    closePlayback();
}

void StudioDialogs::closePlayback()
{
    if (!m_playback.isLoaded)
        return;
    m_playback.isLoaded = false;
    // Both windows are checked afresh, because either may have opened or closed since the playback
    // began.
    if (m_s.greeting.isOpen())
        m_s.greeting.setVisible(true);
    if (m_s.mailboxNumber.isLoaded())
        m_s.mailboxNumber.enable(true);
    followSession();
    Q_EMIT playbackChanged();
}

// --- RecordFrm ---

bool StudioDialogs::openSend(const QString& recipient)
{
    // Sending starts with the recording dialog; the send dialog itself comes after the stop. The
    // result is true in every case.
    openRecording(recipient);
    return true;
}

void StudioDialogs::openRecording(const QString& recipient)
{
    if (m_s.mailboxNumber.isLoaded())
        m_s.mailboxNumber.enable(false);
    // Starts from the default state even when the dialog is already loaded, so nothing of an
    // earlier recording carries over.
    m_recording = {};
    m_recording.isLoaded = true;
    m_recording.Info = m_s.texts.ReadString(textids::kClickRecordAndSpeakAfter) + kCrLf + m_s.texts.ReadString(textids::kMessageThenStop);
    m_recording.Destinataire = recipient;
    followSession();
    Q_EMIT recordingChanged();
}

void StudioDialogs::recordingOk()
{
    if (!m_recording.isLoaded)
        return;
    if (m_s.commandSet.textProtocol()) {
        m_s.commandSet.transmit(textProtocol::startRecording(NAMEBV()));
    } else {
        // The binary form names the recipient now, the text form only when sending. A blank
        // recipient, as sendRerecord() passes, gives recordAgain. Trimming serves the test alone;
        // recordFor gets the field as it stands.
        const QString recipient = m_recording.Destinataire.trimmed();
        m_s.commandSet.transmit(recipient.isEmpty() ? binary::recordAgain()
                                                     : binary::recordFor(m_recording.Destinataire));
    }
    m_recording.Info = m_s.texts.ReadString(textids::kRecording);
    m_recording.CdeOk = false;
    m_recording.CdeAnnuler = false;
    m_recording.CdeStop = true;
    Q_EMIT recordingChanged();
}

void StudioDialogs::recordingStop()
{
    if (!m_recording.isLoaded)
        return;
    m_s.commandSet.transmit(m_s.commandSet.textProtocol() ? textProtocol::stopRecording(NAMEBV())
                                                : binary::stopRecording());
    platform::pumpEvents(waits::kRecordingStopPause, 0);
    // The send dialog opens before the recording closes, so that closeRecording() finds it loaded
    // and does not create it a second time.
    openSendFor(m_s.session.NumeroRappelBV);
    closeRecording(true);
    // closeRecording() has just enabled the mailbox window, but the send dialog is now open, so it
    // is disabled again.
    if (m_s.mailboxNumber.isLoaded())
        m_s.mailboxNumber.enable(false);
}

// With the mailbox window loaded, this hands control back to it. Without it, the send dialog is
// brought up instead.
void StudioDialogs::recordingCancel() { closeRecording(true); }

void StudioDialogs::closeRecording(bool callBackSend)
{
    if (!m_recording.isLoaded)
        return;
    m_recording.isLoaded = false;
    // callBackSend matters only when the mailbox window is not loaded. A send dialog already open
    // is just made active, which keeps its recipient.
    if (!m_s.mailboxNumber.isLoaded()) {
        if (callBackSend) {
            if (!m_sending.isLoaded)
                openSendFor(m_s.session.NumeroRappelBV);
            m_sending.active = true;
            Q_EMIT sendChanged();
        }
    } else {
        m_s.mailboxNumber.enable(true);
    }
    followSession();
    Q_EMIT recordingChanged();
}

// --- SendFrm ---

void StudioDialogs::openSendFor(const QString& recipient)
{
    m_sending = {};
    m_sending.isLoaded = true;
    m_sending.recipient = recipient;
    followSession();
    Q_EMIT sendChanged();
}

void StudioDialogs::closeSend()
{
    if (!m_sending.isLoaded)
        return;
    // Cleared before followSession(), which would otherwise still count this dialog and keep the
    // timer running.
    m_sending.isLoaded = false;
    if (m_s.mailboxNumber.isLoaded())
        m_s.mailboxNumber.enable(true);
    followSession();
    Q_EMIT sendChanged();
}

void StudioDialogs::sendReplay()
{
    m_s.commandSet.transmit(m_s.commandSet.textProtocol() ? textProtocol::replayRecording(NAMEBV())
                                                : binary::replayRecording());
}

void StudioDialogs::sendRerecord()
{
    // closeSend() enables the mailbox window and openRecording() disables it again, so the order
    // matters. The empty recipient is not lost for the sending: recordingStop() takes it from
    // NumeroRappelBV.
    closeSend();
    openRecording(QString());
}

void StudioDialogs::sendSend()
{
    if (!m_sending.isLoaded)
        return;
    // The binary command carries no recipient, since recordFor gave it when the recording began.
    m_s.commandSet.transmit(m_s.commandSet.textProtocol() ? textProtocol::sendRecording(NAMEBV(), m_sending.recipient)
                                                : binary::sendRecording());
    closeSend();
}

void StudioDialogs::sendAbandon()
{
    if (!m_sending.isLoaded)
        return;
    // A refusal leaves the dialog open, so the recording can still be replayed or sent.
    if (!m_s.questions.yesNoQuestion(waits::kDiscardQuestion, m_s.texts.ReadString(textids::kDiscardMessageQuestion) + kCrLf, m_s.texts.ReadString(textids::kDiscardMessage)))
        return;
    // The question lets the server's messages in: a session that ended meanwhile took the
    // dialog and its recording with it.
    if (!m_sending.isLoaded) {
        m_s.logs.TraceInfo(QStringLiteral(" Messagerie : abandon de l'enregistrement sans suite, la session est terminée"));
        return;
    }
    // The discard has one opcode in both generations.
    m_s.commandSet.transmit(binary::abandonRecording());
    closeSend();
    if (m_s.mailboxNumber.isLoaded())
        m_s.mailboxNumber.enable(true);
}

// --- RecordAccueil ---

void StudioDialogs::openGreetingRecording()
{
    // Resetting the struct also clears inProgress, so closing the dialog before OK is pressed
    // sends no stop.
    m_greeting = {};
    m_greeting.isLoaded = true;
    m_greeting.Info = m_s.texts.ReadString(textids::kPickUpAndClickOK) + kCrLf + m_s.texts.ReadString(textids::kGreetingThenStop);
    followSession();
    Q_EMIT greetingRecordingChanged();
}

void StudioDialogs::greetingOk()
{
    if (!m_greeting.isLoaded)
        return;
    m_greeting.CdeOk = false;
    m_greeting.CdeAnnuler = false;
    m_greeting.Info = m_s.texts.ReadString(textids::kRecordingGreeting);
    const int numberValue = m_s.greeting.numberValue();
    if (m_s.commandSet.textProtocol()) {
        // The text form puts the greeting's number and the start in one command. The binary form
        // needs two, and the recording is started only if the choice of greeting was sent.
        m_s.commandSet.transmit(textProtocol::recordGreeting(NAMEBV(), numberValue));
    } else if (m_s.commandSet.transmit(binary::chooseGreeting(numberValue))) {
        m_s.commandSet.transmit(binary::recordGreeting());
    }
    // From here on, closing the dialog by any way other than greetingStop() makes
    // closeGreetingRecording() send the stop, provided the session is still open.
    m_greeting.inProgress = true;
    m_greeting.CdeStop = true;
    Q_EMIT greetingRecordingChanged();
}

void StudioDialogs::greetingStop()
{
    if (!m_greeting.isLoaded)
        return;
    if (m_s.commandSet.textProtocol()) {
        m_s.commandSet.transmit(textProtocol::stopGreetingRecording(NAMEBV()));
    } else {
        m_s.commandSet.transmit(binary::stopGreetingRecording());
        platform::pumpEvents(waits::kGreetingStopPause, 0);
    }
    // The stop was sent: the unload does not send it a second time.
    m_greeting.inProgress = false;
    m_s.greeting.setEnabled(true);
    closeGreetingRecording();
}

void StudioDialogs::greetingCancel()
{
    // No stop is sent here: if a recording is running, closeGreetingRecording() sends it.
    m_s.greeting.setEnabled(true);
    closeGreetingRecording();
}

void StudioDialogs::closeGreetingRecording()
{
    if (!m_greeting.isLoaded)
        return;
    // Cleared before the stop and its pause, so that a second call made meanwhile returns at the
    // guard and the stop is not sent twice.
    m_greeting.isLoaded = false;
    // A recording still running when the dialog goes is stopped, once.
    if (m_greeting.inProgress && m_s.session.isOpen() && m_s.commandSet.transmit(binary::stopGreetingRecording()))
        platform::pumpEvents(waits::kGreetingRecordingClosePause, 0);
    m_greeting.inProgress = false;
    followSession();
    Q_EMIT greetingRecordingChanged();
}

} // namespace dalvora::voicemail
