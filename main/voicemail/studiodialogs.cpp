#include "studiodialogs.h"

#include "boitemessage.h"
#include "voicemailcommands.h"
#include "sessionbv.h"
#include "studiopeers.h"
#include "frames.h"
#include "foundation/durations.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/clock.h"

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

StudioDialogs::StudioDialogs(Services s, QObject* parent) : QObject(parent), m_s(s)
{
    m_probe.setInterval(m_s.durations.voiceMailDialogPoll);
    connect(&m_probe, &QTimer::timeout, this, &StudioDialogs::probe);
}

const QString& StudioDialogs::NAMEBV() const { return m_s.commandes.NAMEBV(); }

void StudioDialogs::followSession()
{
    const bool ouvert = m_playback.isLoaded || m_recording.isLoaded || m_sending.isLoaded || m_greeting.isLoaded;
    if (ouvert && !m_probe.isActive())
        m_probe.start();
    else if (!ouvert)
        m_probe.stop();
}

// Each dialog's timer: once the session has dropped it unloads, sending nothing.
void StudioDialogs::probe()
{
    if (m_s.session.isOpen())
        return;
    if (m_playback.isLoaded)
        closePlayback();
    if (m_recording.isLoaded)
        closeRecording(false);
    if (m_sending.isLoaded)
        closeSend();
    if (m_greeting.isLoaded)
        closeGreetingRecording();
}

void StudioDialogs::closeAll()
{
    const qint32 session = m_s.session.Flag_SessionBV;
    // Nothing is sent while the whole set closes.
    m_s.session.Flag_SessionBV = 0;
    probe();
    m_s.session.Flag_SessionBV = session;
}

// --- PlayAccueilFrm ---

void StudioDialogs::showPlayback(const std::optional<QString>& commentaires)
{
    openPlayback();
    if (commentaires)
        setCommentairesMsg(*commentaires);
}

void StudioDialogs::openPlayback()
{
    if (!m_playback.isLoaded) {
        m_playback = {};
        m_playback.isLoaded = true;
        if (m_s.accueil.isOpen()) {
            m_s.accueil.setVisible(false);
            m_playback.Labecoute = m_s.texts.ReadString(textids::kPlayingGreeting);
        } else if (m_s.boite.isLoaded()) {
            m_s.boite.enable(false);
            m_playback.Labecoute = m_s.texts.ReadString(textids::kPlayingMessage);
        } else if (m_s.session.ModeSessionBV == kModeSmtp) {
            m_playback.Labecoute = m_s.texts.ReadString(textids::kPlayingMessage);
        }
        followSession();
    }
    Q_EMIT playbackChanged();
}

void StudioDialogs::setCommentairesMsg(const QString& valeur)
{
    m_playback.Comments = valeur.isEmpty() ? m_s.texts.ReadString(textids::kPlay)
                                          : QLatin1Char(' ') + m_s.texts.ReadString(textids::kMessage) + QLatin1Char(' ') + valeur;
    Q_EMIT playbackChanged();
}

void StudioDialogs::playbackStop()
{
    if (m_s.commandes.textProtocol()) {
        m_s.commandes.transmit(textProtocol::stopPlaying(NAMEBV()));
    } else {
        if (m_s.accueil.isOpen())
            m_s.commandes.transmit(binary::stopGreeting());
        if (m_s.boite.isLoaded())
            m_s.commandes.transmit(binary::stopPlaying());
    }
    closePlayback();
}

void StudioDialogs::closePlayback()
{
    if (!m_playback.isLoaded)
        return;
    m_playback.isLoaded = false;
    if (m_s.accueil.isOpen())
        m_s.accueil.setVisible(true);
    if (m_s.boite.isLoaded())
        m_s.boite.enable(true);
    followSession();
    Q_EMIT playbackChanged();
}

// --- RecordFrm ---

bool StudioDialogs::openSend(const QString& destinataire)
{
    openRecording(destinataire);
    return true;
}

void StudioDialogs::openRecording(const QString& destinataire)
{
    if (m_s.boite.isLoaded())
        m_s.boite.enable(false);
    m_recording = {};
    m_recording.isLoaded = true;
    m_recording.Info = m_s.texts.ReadString(textids::kClickRecordAndSpeakAfter) + kCrLf + m_s.texts.ReadString(textids::kMessageThenStop);
    m_recording.Destinataire = destinataire;
    followSession();
    Q_EMIT recordingChanged();
}

void StudioDialogs::recordingOk()
{
    if (!m_recording.isLoaded)
        return;
    if (m_s.commandes.textProtocol()) {
        m_s.commandes.transmit(textProtocol::startRecording(NAMEBV()));
    } else {
        const QString destinataire = m_recording.Destinataire.trimmed();
        m_s.commandes.transmit(destinataire.isEmpty() ? binary::reenregistrer()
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
    m_s.commandes.transmit(m_s.commandes.textProtocol() ? textProtocol::stopRecording(NAMEBV())
                                                : binary::stopRecording());
    platform::pumpEvents(0);
    openSendFor(m_s.session.NumeroRappelBV);
    closeRecording(true);
    if (m_s.boite.isLoaded())
        m_s.boite.enable(false);
}

void StudioDialogs::recordingCancel() { closeRecording(true); }

void StudioDialogs::closeRecording(bool callBackSend)
{
    if (!m_recording.isLoaded)
        return;
    m_recording.isLoaded = false;
    if (!m_s.boite.isLoaded()) {
        if (callBackSend) {
            if (!m_sending.isLoaded)
                openSendFor(m_s.session.NumeroRappelBV);
            m_sending.active = true;
            Q_EMIT sendChanged();
        }
    } else {
        m_s.boite.enable(true);
    }
    followSession();
    Q_EMIT recordingChanged();
}

// --- SendFrm ---

void StudioDialogs::openSendFor(const QString& destinataire)
{
    m_sending = {};
    m_sending.isLoaded = true;
    m_sending.destinataire = destinataire;
    followSession();
    Q_EMIT sendChanged();
}

void StudioDialogs::closeSend()
{
    if (!m_sending.isLoaded)
        return;
    m_sending.isLoaded = false;
    if (m_s.boite.isLoaded())
        m_s.boite.enable(true);
    followSession();
    Q_EMIT sendChanged();
}

void StudioDialogs::sendReplay()
{
    m_s.commandes.transmit(m_s.commandes.textProtocol() ? textProtocol::replayRecording(NAMEBV())
                                                : binary::replayRecording());
}

void StudioDialogs::sendRerecord()
{
    closeSend();
    openRecording(QString());
}

void StudioDialogs::sendSend()
{
    if (!m_sending.isLoaded)
        return;
    m_s.commandes.transmit(m_s.commandes.textProtocol() ? textProtocol::sendRecording(NAMEBV(), m_sending.destinataire)
                                                : binary::sendRecording());
    closeSend();
}

void StudioDialogs::sendAbandon()
{
    if (!m_sending.isLoaded)
        return;
    if (!m_s.questions.questionOuiNon(m_s.texts.ReadString(textids::kDiscardMessageQuestion) + kCrLf, m_s.texts.ReadString(textids::kDiscardMessage)))
        return;
    // The discard has one opcode in both generations.
    m_s.commandes.transmit(binary::abandonRecording());
    closeSend();
    if (m_s.boite.isLoaded())
        m_s.boite.enable(true);
}

// --- RecordAccueil ---

void StudioDialogs::openGreetingRecording()
{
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
    const int numero = m_s.accueil.numero();
    if (m_s.commandes.textProtocol()) {
        m_s.commandes.transmit(textProtocol::recordGreeting(NAMEBV(), numero));
    } else if (m_s.commandes.transmit(binary::chooseGreeting(numero))) {
        m_s.commandes.transmit(binary::recordGreeting());
    }
    m_greeting.enCours = true;
    m_greeting.CdeStop = true;
    Q_EMIT greetingRecordingChanged();
}

void StudioDialogs::greetingStop()
{
    if (!m_greeting.isLoaded)
        return;
    if (m_s.commandes.textProtocol()) {
        m_s.commandes.transmit(textProtocol::stopGreetingRecording(NAMEBV()));
    } else {
        m_s.commandes.transmit(binary::stopGreetingRecording());
        platform::pumpEvents(0);
    }
    // The stop was sent: the unload does not send it a second time.
    m_greeting.enCours = false;
    m_s.accueil.setEnabled(true);
    closeGreetingRecording();
}

void StudioDialogs::greetingCancel()
{
    m_s.accueil.setEnabled(true);
    closeGreetingRecording();
}

void StudioDialogs::closeGreetingRecording()
{
    if (!m_greeting.isLoaded)
        return;
    m_greeting.isLoaded = false;
    // A recording still running when the dialog goes is stopped, once.
    if (m_greeting.enCours && m_s.session.isOpen() && m_s.commandes.transmit(binary::stopGreetingRecording()))
        platform::pumpEvents(0);
    m_greeting.enCours = false;
    followSession();
    Q_EMIT greetingRecordingChanged();
}

} // namespace dalvora::voicemail
