#pragma once
// The voice-mail subsystem as the program wires it: its tables, the handlers of the server's
// mailbox and message messages and keywords, the studio session and its dialogs, the
// greetings, the mailbox settings, the message window with its notice, and the views other
// subsystems read of its subscriber list and studio session.
#include "agent/sessionwindows.h"
#include "app/wiring/programcore.h"
#include "calls/callsubscribers.h"
#include "cti/decoderports.h"
#include "features/forwardingpeers.h"
#include "foundation/voicemailwatch.h"
#include "history/subscribers.h"
#include "session/loginacceptance.h"
#include "voicemail/greetings.h"
#include "voicemail/boitemessage.h"
#include "voicemail/voicemailcommands.h"
#include "voicemail/mailboxsettings.h"
#include "voicemail/studiodialogs.h"
#include "voicemail/messagewindow.h"
#include "voicemail/messageplayback.h"
#include "voicemail/majboite.h"
#include "voicemail/mailboxmessages.h"
#include "voicemail/voicemessages.h"
#include "voicemail/voicemailkeywords.h"
#include "voicemail/sessionbv.h"
#include "voicemail/studio.h"
#include "voicemail/studiopeers.h"
#include "voicemail/voicemailpeers.h"
#include "voicemail/windows/choixbvdialog.h"
#include "voicemail/windows/voicemailviews.h"

#include <memory>

namespace dalvora::agent {
class ConnectionSequence;
class PauseReasons;
} // namespace dalvora::agent
namespace dalvora::appinterface { class ApplicationEventSender; }
namespace dalvora::calls { class FormClavier; }
namespace dalvora::cti {
class Pabx;
class TabRenvoi;
} // namespace dalvora::cti
namespace dalvora::foundation {
class Dialler;
class Logs;
class Settings;
class SocketHolder;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
struct AgentProfile;
} // namespace dalvora::session

namespace dalvora::app {

struct AgentWindowUnit;
struct CallUnit;
struct HistoryUnit;

// The mail client's automation class, built with the applications' bus after the voice mail:
// until then, and whenever no client is registered, the studio session is the program's own.
class MailClientSlot final : public voicemail::StudioClient {
public:
    bool NotifierEtatStudio(int etat) override { return m_client && m_client->NotifierEtatStudio(etat); }
    bool NotifierFinPlay() override { return m_client && m_client->NotifierFinPlay(); }
    void set(voicemail::StudioClient* client) { m_client = client; }

private:
    voicemail::StudioClient* m_client = nullptr;
};

// The subscriber list of the voice mail as the directory, the filtering, dial-by-name, the
// pop-up, the login acceptance, the connection, the forwarding dialogs and the deflection
// window read it.
class VoiceMailSubscribers final : public history::ListeAbonnes,
                                   public session::SubscriberNames,
                                   public agent::SubscriberListState {
public:
    explicit VoiceMailSubscribers(const voicemail::MajBoite& tables)
        : m_tables(tables), m_callSubscribers(tables), m_forwardingSubscribers(tables)
    {
    }

    qsizetype NbAbonnes() const override { return m_tables.NbAbonnes(); }
    history::Subscriber subscriberAt(qsizetype index) const override;
    QStringList namesOfMailbox(const QString& mailboxNumber) const override;
    bool Flag_ListeAbonnes() const override { return m_tables.DateListeACD(); }
    const calls::SubscriberTable& callSubscribers() const { return m_callSubscribers; }
    const features::ForwardingSubscriberList& forwardingSubscribers() const { return m_forwardingSubscribers; }

private:
    class CallSubscribers final : public calls::SubscriberTable {
    public:
        explicit CallSubscribers(const voicemail::MajBoite& tables) : m_tables(tables) {}
        qsizetype NbAbonnes() const override { return m_tables.NbAbonnes(); }
        calls::CallSubscriber subscriberAt(qsizetype index) const override;

    private:
        const voicemail::MajBoite& m_tables;
    };

    class ForwardingSubscribers final : public features::ForwardingSubscriberList {
    public:
        explicit ForwardingSubscribers(const voicemail::MajBoite& tables) : m_tables(tables) {}
        qsizetype NbAbonnes() const override { return m_tables.NbAbonnes(); }
        features::ForwardingSubscriber subscriber(qsizetype index) const override;

    private:
        const voicemail::MajBoite& m_tables;
    };

    const voicemail::MajBoite& m_tables;
    CallSubscribers m_callSubscribers;
    ForwardingSubscribers m_forwardingSubscribers;
};

class VoiceMailSubsystem final : public voicemail::ExtensionForwards,
                                 public voicemail::StudioTimer,
                                 public voicemail::KeypadPlacement,
                                 public voicemail::VoiceMailWindows,
                                 public voicemail::AgentConnection,
                                 public foundation::VoiceMailSession,
                                 public cti::VoiceMailPeers {
public:
    struct Services {
        voicemail::MajBoite& tables;
        foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        const foundation::Durations& durations;
        const foundation::AgentIdentity& identity;
        const foundation::SocketHolder& socket;
        const link::LinkFlags& flags;
        session::AgentProfile& profile;
        foundation::UserQuestions& questions;
        foundation::Dialler& dialler;
        const cti::TabRenvoi& forwardings;
        agent::PauseReasons& pauseReasons;
        appinterface::ApplicationEventSender& applicationEvents;
        const cti::Pabx& pabx;
    };
    explicit VoiceMailSubsystem(Services s);
    // In the program: the history's voice-mail tables, the dialler, the forwarding table and
    // the pause reasons.
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
        CallUnit& calls;
        AgentWindowUnit& agent;
    };
    explicit VoiceMailSubsystem(const Needs& needs);
    ~VoiceMailSubsystem() override;

    voicemail::SessionBV& session() { return m_session; }
    voicemail::MajBoite& tables() { return m_tables; }
    const voicemail::VoiceMailCommands& commandSet() const { return m_commands; }
    voicemail::MessagePlayback& playback() { return m_playback; }
    MailClientSlot& mailClient() { return m_client; }
    session::BinaryMessageHandler& mailboxMessages() { return m_mailboxMessages; }
    session::BinaryMessageHandler& voiceMessages() { return m_voiceMessages; }
    session::KeywordFamily& keywords() { return m_keywords; }
    session::BinaryMessageHandler& studioMessages() { return m_studio; }
    voicemail::BoiteMessage& boiteMessage() { return m_mailbox; }
    foundation::VoiceMailWatch& watch() { return m_watch; }
    voicemail::Studio& studio() { return m_studio; }
    voicemail::StudioDialogs& dialogs() { return m_dialogs; }
    voicemail::Greetings& greetings() { return m_greetings; }
    voicemail::MailboxSettings& configuration() { return m_configuration; }
    voicemail::MessageWindow& messages() { return m_messages; }

    // The windows take their captions from the loaded dictionary: built after its load; the
    // log-in that the voice-mail menus may need is built then too.
    void createWindows(calls::FormClavier& keypad, agent::ConnectionSequence& connection);
    // ObjListeMessages; nullptr before the windows are built.
    voicemail::BoiteMessageWindow* mailboxWindow() const;
    // The studio's, greeting, settings and message windows; nullptr before they are built.
    voicemail::VoiceMailViews* windowGroup() const { return m_views.get(); }
    // The link is gone: the mailbox window, the studio's dialogs, the greeting and settings
    // windows and the message window go; the session's mode is cleared.
    void linkClosed();

    void closePlayback() override { m_dialogs.closePlayback(); }
    void closeGreetingRecording() override { m_dialogs.closeGreetingRecording(); }
    void showSettings(bool callsToo) override { m_configuration.downloadFinished(callsToo); }
    bool EtablirConnexion() override;
    bool demonstrationMode() const override;

    bool EstRenvoiInterneActif() const override;
    bool Flag_RenvoiAdministratif() const override;
    void startAttenteConnexion() override;
    void showAt(QPoint place) override;

    // The studio session as the main window's watchdogs and the call decoder meet it.
    QString ModeSessionBV() const override { return m_session.ModeSessionBV; }
    void setFlag_SessionBV(bool open) override { m_session.Flag_SessionBV = open ? 1 : 0; }
    bool hasGreetingWindow() const override { return m_greetings.isOpen(); }
    // The greeting window closes at its next poll once no call is set up; it goes now.
    void forgetGreetingWindow() override { m_greetings.closeWindow(); }
    bool appelPosteOpen() const override { return m_studio.isLoaded(); }
    void closeAppelPoste() override { m_studio.unload(); }
    bool greetingDialogOpen() const override { return m_greetings.isOpen(); }
    void enableGreetingCommands() override { m_greetings.showButtons(); }
    QString MessageEnCours() const override { return m_session.MessageEnCours; }
    void clearMessageEnCours() override { m_session.MessageEnCours.clear(); }
    QString voiceMailClientMessage() const override { return m_session.IdMessageSmtp; }
    void JouerMessage(const QString& arg, const QString& comment, const QString& title, qint32 index) override;
    void setFlag_SessionBV(qint32 value) override { m_session.Flag_SessionBV = value; }

private:

    Services m_s;
    voicemail::MajBoite& m_tables;
    voicemail::SessionBV m_session;
    voicemail::VoiceMailCommands m_commands;
    MailClientSlot m_client;
    class PauseReasonsReset final : public voicemail::PauseReasonsView {
    public:
        explicit PauseReasonsReset(agent::PauseReasons& reasons) : m_reasons(reasons) {}
        void clearNbMotifsPause() override;

    private:
        agent::PauseReasons& m_reasons;
    } m_pauseReasons;
    // Application event 13 to the business applications.
    class LogonAgent final : public voicemail::AgentLogonEvent {
    public:
        explicit LogonAgent(appinterface::ApplicationEventSender& events) : m_events(events) {}
        void EnvoyerEvtLogonAgent(const QString& nameText, const QString& mailboxNumber, const QString& station) override;

    private:
        appinterface::ApplicationEventSender& m_events;
    } m_logon;
    // The dialogs, the studio and the greetings refer to each other; none calls another while
    // they are built.
    voicemail::StudioDialogs m_dialogs;
    voicemail::MessagePlayback m_playback;
    voicemail::ChoixBvWindow m_choice;
    foundation::VoiceMailWatch m_watch;
    voicemail::MailboxMessages m_mailboxMessages;
    voicemail::VoiceMessages m_voiceMessages;
    voicemail::VoiceMailKeywords m_keywords;
    voicemail::BoiteMessage m_mailbox;
    voicemail::Studio m_studio;
    voicemail::Greetings m_greetings;
    voicemail::MailboxSettings m_configuration;
    voicemail::MessageWindow m_messages;
    calls::FormClavier* m_keypad = nullptr;
    agent::ConnectionSequence* m_connection = nullptr;
    std::unique_ptr<voicemail::VoiceMailViews> m_views;
};

} // namespace dalvora::app
