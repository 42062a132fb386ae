#pragma once
// The dialogs that run inside an open studio session while the agent holds the handset:
// the play window (PlayAccueilFrm), the record dialog (RecordFrm), the send dialog (SendFrm)
// and the greeting-record dialog (RecordAccueil). Each button sends one command in the
// generation the server announced; every dialog closes by itself within one poll once the
// session has dropped, so none outlives its session.
#include "voicemailpeers.h"

#include <QObject>
#include <QTimer>
#include <optional>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class Texts;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::voicemail {

class BoiteMessage;
class VoiceMailCommands;
class GreetingView;
struct SessionBV;

class StudioDialogs : public QObject, public StudioWindows {
    Q_OBJECT
public:
    struct Services {
        SessionBV& session;
        const VoiceMailCommands& commandSet;
        BoiteMessage& mailboxNumber;
        GreetingView& greeting;
        foundation::UserQuestions& questions;
        const foundation::Texts& texts;
        const foundation::Logs& logs;
        const foundation::Durations& durations;
    };

    // PlayAccueilFrm.
    struct Playback {
        bool isLoaded = false;
        QString Labecoute;
        QString Comments;
    };
    // A record dialog's text and its OK, Stop and Cancel buttons.
    struct Buttons {
        bool isLoaded = false;
        QString Info;
        bool CdeOk = true;
        bool CdeStop = false;
        bool CdeAnnuler = true;
    };
    // RecordFrm; Destinataire is its hidden recipient label.
    struct Recording : Buttons {
        QString Destinataire;
    };
    // SendFrm, with the recipient kept at its load.
    struct Sending {
        bool isLoaded = false;
        bool active = true;
        QString recipient;
    };
    // RecordAccueil; inProgress from its start until its stop.
    struct GreetingRecording : Buttons {
        bool inProgress = false;
    };

    explicit StudioDialogs(Services s, QObject* parent = nullptr);

    const Playback& playback() const { return m_playback; }
    const Recording& recording() const { return m_recording; }
    const Sending& sending() const { return m_sending; }
    const GreetingRecording& greetingRecording() const { return m_greeting; }

    // The play window opened, with CommentairesMsg set when comments is given.
    void showPlayback(const std::optional<QString>& comments) override;
    // Leave a message while a session is open: the record dialog for that recipient.
    bool openSend(const QString& recipient) override;

    void openPlayback();
    void setCommentairesMsg(const QString& fieldValue);
    void playbackStop();
    void closePlayback();

    void openRecording(const QString& recipient);
    void recordingOk();
    void recordingStop();
    void recordingCancel();

    void sendReplay();
    void sendRerecord();
    void sendSend();
    void sendAbandon();

    // Opened by the greeting window's record button, which disabled itself first.
    void openGreetingRecording();
    void greetingOk();
    void greetingStop();
    void greetingCancel();
    void closeGreetingRecording();

    // The link closed: every dialog goes, nothing is sent.
    void closeAll();

Q_SIGNALS:
    void playbackChanged();
    void recordingChanged();
    void sendChanged();
    void greetingRecordingChanged();

private:
    void followSession();
    void probe();
    // RecordFrm's unload; callBackSend false when the whole set closes.
    void closeRecording(bool callBackSend);
    void openSendFor(const QString& recipient);
    void closeSend();
    const QString& NAMEBV() const;

    Services m_s;
    QTimer m_probe;
    Playback m_playback;
    Recording m_recording;
    Sending m_sending;
    GreetingRecording m_greeting;
};

} // namespace dalvora::voicemail
