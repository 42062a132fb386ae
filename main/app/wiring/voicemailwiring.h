#pragma once
// The voice-mail subsystem as the program wires it: its tables, the handlers of the server's
// mailbox and message messages and keywords, the studio session and its dialogs, the
// greetings, the mailbox settings, the message window with its notice, and the views other
// subsystems read of its subscriber list and studio session.
#include "agent/sessionwindows.h"
#include "app/wiring/programcore.h"
#include "calls/abonnes.h"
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
struct AgentProfile;
class LinkFlags;
} // namespace dalvora::link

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
                                   public link::SubscriberNames,
                                   public agent::SubscriberListState {
public:
    explicit VoiceMailSubscribers(const voicemail::MajBoite& tables)
        : m_tables(tables), m_callSubscribers(tables), m_forwardingSubscribers(tables)
    {
    }

    qsizetype NbAbonnes() const override { return m_tables.NbAbonnes(); }
    history::Abonne abonne(qsizetype index) const override;
    QStringList NomAbonneParBoite(const QString& boite) const override;
    bool Flag_ListeAbonnes() const override { return m_tables.DateListeACD(); }
    const calls::TableAbonnes& callSubscribers() const { return m_callSubscribers; }
    const features::ForwardingSubscriberList& forwardingSubscribers() const { return m_forwardingSubscribers; }

private:
    class CallSubscribers final : public calls::TableAbonnes {
    public:
        explicit CallSubscribers(const voicemail::MajBoite& tables) : m_tables(tables) {}
        qsizetype NbAbonnes() const override { return m_tables.NbAbonnes(); }
        calls::AbonneAppel abonne(qsizetype index) const override;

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
        link::AgentProfile& profile;
        foundation::UserQuestions& questions;
        foundation::Dialler& dialler;
        const cti::TabRenvoi& renvois;
        agent::PauseReasons& pauseReasons;
        appinterface::ApplicationEventSender& evenements;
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
    const voicemail::VoiceMailCommands& commandes() const { return m_commandes; }
    voicemail::MessagePlayback& lecture() { return m_lecture; }
    MailClientSlot& mailClient() { return m_client; }
    link::BinaryMessageHandler& mailboxMessages() { return m_messagesBoite; }
    link::BinaryMessageHandler& voiceMessages() { return m_messagesVocaux; }
    link::KeywordFamily& keywords() { return m_motsCles; }
    link::BinaryMessageHandler& studioMessages() { return m_studio; }
    voicemail::BoiteMessage& boiteMessage() { return m_boite; }
    foundation::VoiceMailWatch& watch() { return m_watch; }
    voicemail::Studio& studio() { return m_studio; }
    voicemail::StudioDialogs& dialogues() { return m_dialogues; }
    voicemail::Greetings& accueils() { return m_accueils; }
    voicemail::MailboxSettings& configuration() { return m_configuration; }
    voicemail::MessageWindow& messages() { return m_messages; }

    // The windows take their captions from the loaded dictionary: built after its load; the
    // log-in that the voice-mail menus may need is built then too.
    void creerFenetres(calls::FormClavier& clavier, agent::ConnectionSequence& connexion);
    // ObjListeMessages; nullptr before the windows are built.
    voicemail::BoiteMessageWindow* fenetreBoite() const;
    // The studio's, greeting, settings and message windows; nullptr before they are built.
    voicemail::VoiceMailViews* fenetres() const { return m_fenetres.get(); }
    // The link is gone: the mailbox window, the studio's dialogs, the greeting and settings
    // windows and the message window go; the session's mode is cleared.
    void deconnexion();

    void closePlayback() override { m_dialogues.closePlayback(); }
    void closeGreetingRecording() override { m_dialogues.closeGreetingRecording(); }
    void showSettings(bool appelsAussi) override { m_configuration.downloadFinished(appelsAussi); }
    bool EtablirConnexion() override;
    bool modeDemonstration() const override;

    bool EstRenvoiInterneActif() const override;
    bool Flag_RenvoiAdministratif() const override;
    void startAttenteConnexion() override;
    void showAt(QPoint place) override;

    // The studio session as the main window's watchdogs and the call decoder meet it.
    QString ModeSessionBV() const override { return m_session.ModeSessionBV; }
    void setFlag_SessionBV(bool open) override { m_session.Flag_SessionBV = open ? 1 : 0; }
    bool hasGreetingWindow() const override { return m_accueils.isOpen(); }
    // The greeting window closes at its next poll once no call is set up; it goes now.
    void forgetGreetingWindow() override { m_accueils.closeWindow(); }
    bool appelPosteOuvert() const override { return m_studio.isLoaded(); }
    void fermerAppelPoste() override { m_studio.unload(); }
    bool dialogueAccueilOuvert() const override { return m_accueils.isOpen(); }
    void activerCommandesAccueil() override { m_accueils.showButtons(); }
    QString MessageEnCours() const override { return m_session.MessageEnCours; }
    void viderMessageEnCours() override { m_session.MessageEnCours.clear(); }
    QString messageClientMessagerie() const override { return m_session.IdMessageSmtp; }
    void JouerMessage(const QString& arg, const QString& commentaire, const QString& title, qint32 index) override;
    void setFlag_SessionBV(qint32 value) override { m_session.Flag_SessionBV = value; }

private:

    Services m_s;
    voicemail::MajBoite& m_tables;
    voicemail::SessionBV m_session;
    voicemail::VoiceMailCommands m_commandes;
    MailClientSlot m_client;
    class NbMotifs final : public voicemail::PauseReasonsView {
    public:
        explicit NbMotifs(agent::PauseReasons& reasons) : m_reasons(reasons) {}
        void viderNbMotifsPause() override;

    private:
        agent::PauseReasons& m_reasons;
    } m_motifs;
    // Application event 13 to the business applications.
    class LogonAgent final : public voicemail::AgentLogonEvent {
    public:
        explicit LogonAgent(appinterface::ApplicationEventSender& events) : m_events(events) {}
        void EnvoyerEvtLogonAgent(const QString& nom, const QString& boite, const QString& poste) override;

    private:
        appinterface::ApplicationEventSender& m_events;
    } m_logon;
    // The dialogs, the studio and the greetings refer to each other; none calls another while
    // they are built.
    voicemail::StudioDialogs m_dialogues;
    voicemail::MessagePlayback m_lecture;
    voicemail::ChoixBvWindow m_choix;
    foundation::VoiceMailWatch m_watch;
    voicemail::MailboxMessages m_messagesBoite;
    voicemail::VoiceMessages m_messagesVocaux;
    voicemail::VoiceMailKeywords m_motsCles;
    voicemail::BoiteMessage m_boite;
    voicemail::Studio m_studio;
    voicemail::Greetings m_accueils;
    voicemail::MailboxSettings m_configuration;
    voicemail::MessageWindow m_messages;
    calls::FormClavier* m_clavier = nullptr;
    agent::ConnectionSequence* m_connexion = nullptr;
    std::unique_ptr<voicemail::VoiceMailViews> m_fenetres;
};

} // namespace dalvora::app
