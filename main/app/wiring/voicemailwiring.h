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
#include "voicemail/accueils.h"
#include "voicemail/boitemessage.h"
#include "voicemail/commandesmessagerie.h"
#include "voicemail/configurationboite.h"
#include "voicemail/dialoguesstudio.h"
#include "voicemail/fenetremessages.h"
#include "voicemail/lecturemessage.h"
#include "voicemail/majboite.h"
#include "voicemail/messagesboite.h"
#include "voicemail/messagesvocaux.h"
#include "voicemail/motsclesmessagerie.h"
#include "voicemail/sessionbv.h"
#include "voicemail/studio.h"
#include "voicemail/studiopeers.h"
#include "voicemail/voicemailpeers.h"
#include "voicemail/windows/choixbvdialogue.h"
#include "voicemail/windows/vuesmessagerie.h"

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
class MailClientSlot final : public voicemail::ClientStudio {
public:
    bool NotifierEtatStudio(int etat) override { return m_client && m_client->NotifierEtatStudio(etat); }
    bool NotifierFinPlay() override { return m_client && m_client->NotifierFinPlay(); }
    void set(voicemail::ClientStudio* client) { m_client = client; }

private:
    voicemail::ClientStudio* m_client = nullptr;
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

class VoiceMailSubsystem final : public voicemail::RenvoisPoste,
                                 public voicemail::MinuterieStudio,
                                 public voicemail::PlaceClavier,
                                 public voicemail::FenetresMessagerie,
                                 public voicemail::ConnexionAgent,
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
    const voicemail::CommandesMessagerie& commandes() const { return m_commandes; }
    voicemail::LectureMessage& lecture() { return m_lecture; }
    MailClientSlot& mailClient() { return m_client; }
    link::BinaryMessageHandler& mailboxMessages() { return m_messagesBoite; }
    link::BinaryMessageHandler& voiceMessages() { return m_messagesVocaux; }
    link::KeywordFamily& keywords() { return m_motsCles; }
    link::BinaryMessageHandler& studioMessages() { return m_studio; }
    voicemail::BoiteMessage& boiteMessage() { return m_boite; }
    foundation::VoiceMailWatch& watch() { return m_watch; }
    voicemail::Studio& studio() { return m_studio; }
    voicemail::DialoguesStudio& dialogues() { return m_dialogues; }
    voicemail::Accueils& accueils() { return m_accueils; }
    voicemail::ConfigurationBoite& configuration() { return m_configuration; }
    voicemail::FenetreMessages& messages() { return m_messages; }

    // The windows take their captions from the loaded dictionary: built after its load; the
    // log-in that the voice-mail menus may need is built then too.
    void creerFenetres(calls::FormClavier& clavier, agent::ConnectionSequence& connexion);
    // ObjListeMessages; nullptr before the windows are built.
    voicemail::BoiteMessageFenetre* fenetreBoite() const;
    // The studio's, greeting, settings and message windows; nullptr before they are built.
    voicemail::VuesMessagerie* fenetres() const { return m_fenetres.get(); }
    // The link is gone: the mailbox window, the studio's dialogs, the greeting and settings
    // windows and the message window go; the session's mode is cleared.
    void deconnexion();

    void fermerLecture() override { m_dialogues.fermerLecture(); }
    void fermerEnregistrementAccueil() override { m_dialogues.fermerEnregistrementAccueil(); }
    void afficherConfiguration(bool appelsAussi) override { m_configuration.telechargementTermine(appelsAussi); }
    bool EtablirConnexion() override;
    bool modeDemonstration() const override;

    bool EstRenvoiInterneActif() const override;
    bool Flag_RenvoiAdministratif() const override;
    void startAttenteConnexion() override;
    void afficherA(QPoint place) override;

    // The studio session as the main window's watchdogs and the call decoder meet it.
    QString ModeSessionBV() const override { return m_session.ModeSessionBV; }
    void setFlag_SessionBV(bool open) override { m_session.Flag_SessionBV = open ? 1 : 0; }
    bool hasGreetingWindow() const override { return m_accueils.ouverte(); }
    // The greeting window closes at its next poll once no call is set up; it goes now.
    void forgetGreetingWindow() override { m_accueils.fermer(); }
    bool appelPosteOuvert() const override { return m_studio.charge(); }
    void fermerAppelPoste() override { m_studio.decharger(); }
    bool dialogueAccueilOuvert() const override { return m_accueils.ouverte(); }
    void activerCommandesAccueil() override { m_accueils.afficherCommandes(); }
    QString MessageEnCours() const override { return m_session.MessageEnCours; }
    void viderMessageEnCours() override { m_session.MessageEnCours.clear(); }
    QString messageClientMessagerie() const override { return m_session.IdMessageSmtp; }
    void JouerMessage(const QString& arg, const QString& commentaire, const QString& titre, qint32 index) override;
    void setFlag_SessionBV(qint32 value) override { m_session.Flag_SessionBV = value; }

private:

    Services m_s;
    voicemail::MajBoite& m_tables;
    voicemail::SessionBV m_session;
    voicemail::CommandesMessagerie m_commandes;
    MailClientSlot m_client;
    class NbMotifs final : public voicemail::MotifsPause {
    public:
        explicit NbMotifs(agent::PauseReasons& reasons) : m_reasons(reasons) {}
        void viderNbMotifsPause() override;

    private:
        agent::PauseReasons& m_reasons;
    } m_motifs;
    // Application event 13 to the business applications.
    class LogonAgent final : public voicemail::EvenementLogonAgent {
    public:
        explicit LogonAgent(appinterface::ApplicationEventSender& events) : m_events(events) {}
        void EnvoyerEvtLogonAgent(const QString& nom, const QString& boite, const QString& poste) override;

    private:
        appinterface::ApplicationEventSender& m_events;
    } m_logon;
    // The dialogs, the studio and the greetings refer to each other; none calls another while
    // they are built.
    voicemail::DialoguesStudio m_dialogues;
    voicemail::LectureMessage m_lecture;
    voicemail::ChoixBvFenetre m_choix;
    foundation::VoiceMailWatch m_watch;
    voicemail::MessagesBoite m_messagesBoite;
    voicemail::MessagesVocaux m_messagesVocaux;
    voicemail::MotsClesMessagerie m_motsCles;
    voicemail::BoiteMessage m_boite;
    voicemail::Studio m_studio;
    voicemail::Accueils m_accueils;
    voicemail::ConfigurationBoite m_configuration;
    voicemail::FenetreMessages m_messages;
    calls::FormClavier* m_clavier = nullptr;
    agent::ConnectionSequence* m_connexion = nullptr;
    std::unique_ptr<voicemail::VuesMessagerie> m_fenetres;
};

} // namespace dalvora::app
