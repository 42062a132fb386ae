#pragma once
// MessageFrm, the message-waiting indication for the life of a connection: the voice-mail
// tray icon, which blinks while new messages wait, its menu (the mailbox, the greetings, the
// mailbox settings) and the new-message notice (AvertirMsgFrm) that pops up with the count.
// The dispatch handlers drive it through ScreenActif and MessageActif.
#include "voicemailpeers.h"

#include <QObject>
#include <QTimer>

namespace dalvora::cti { class Pabx; }
namespace dalvora::foundation {
class Settings;
class Texts;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
struct AgentProfile;
} // namespace dalvora::session

namespace dalvora::voicemail {

class Greetings;
class BoiteMessage;
class VoiceMailCommands;
class MailboxSettings;
class AgentConnection;
class Studio;

class MessageWindow : public QObject, public MessageIndicator {
    Q_OBJECT
public:
    struct Services {
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        const foundation::Durations& durations;
        const session::AgentProfile& profile;
        const link::LinkFlags& flags;
        const cti::Pabx& pabx;
        AgentConnection& connection;
        const VoiceMailCommands& commandSet;
        BoiteMessage& mailboxNumber;
        Studio& studio;
        Greetings& greetings;
        MailboxSettings& configuration;
    };
    // AvertirMsgFrm as the window shows it.
    struct Notice {
        bool isLoaded = false;
        bool visible = false;
        QString LabMessage;
        bool CheckAvertir = false;
    };

    explicit MessageWindow(Services s, QObject* parent = nullptr);

    bool isLoaded() const override { return m_loaded; }
    void load() override;
    void unload();
    void setScreenActif(bool active) override;
    void setMessageActif(int count) override;

    // The tray icon exists (not with the voice mail hidden, nor on PBX model 106).
    bool iconVisible() const { return m_loaded && m_icon; }
    // The red picture is showing.
    bool iconActive() const { return m_activeIcon; }
    bool blinks() const { return m_blinking.isActive(); }
    const QString& toolTipText() const { return m_toolTip; }
    bool MnuMessageVisible() const;
    // The message menu hidden by the server (Flag_Binaire5 now set): a loaded window's menu
    // goes without its Message entry from now on.
    void hideMnuMessage();

    void MnuMessage();
    void MnuConfiguration();
    void MnuEnrAccueil();
    void MnuSelectAccueil();

    const Notice& notice() const { return m_notice; }
    void setCheckAvertir(bool checked);
    void noticeReadMessages();
    void noticeOk();
    // The close box: hidden until the count has dropped to 0 once.
    void noticeClose();

Q_SIGNALS:
    void iconChanged();
    // The menu's entries to show changed.
    void menuChanged();
    void noticeChanged();
    // The mailbox window shown on its first tab.
    void mailboxRequested();
    void greetingChoiceRequested();

private:
    // A language switch: a loaded window's tooltip takes the new text.
    void applyLanguage();
    bool isSupervisor();
    bool stationReady();
    void timerMessagerie();
    void timerConfigBv();
    void toggle();
    void AvertirMsg(int count);
    void closeNotice();
    bool avertir() const;

    Services m_s;
    QTimer m_timerMessagerie;
    QTimer m_timerConfig;
    QTimer m_blinking;
    bool m_loaded = false;
    bool m_icon = false;
    bool m_activeIcon = false;
    bool m_phase = false;
    bool m_screenActif = false;
    QString m_toolTip;
    Notice m_notice;
    // The close box dismissed the notice: counts update it unseen until a count of 0.
    bool m_noticeHidden = false;
};

} // namespace dalvora::voicemail
