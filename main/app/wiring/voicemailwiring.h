#pragma once
// The voice-mail subsystem as the program wires it: its tables, the handlers of the server's
// mailbox and message messages and keywords, the mailbox window and the subscriber choice,
// and the views other subsystems read of its subscriber list and studio session. The
// studio's dialogs, the message window and the settings windows come with later work: until
// then each request to them writes one trace line.
#include "agent/sessionwindows.h"
#include "app/wiring/programcore.h"
#include "calls/abonnes.h"
#include "cti/decoderports.h"
#include "foundation/voicemailwatch.h"
#include "history/subscribers.h"
#include "session/loginacceptance.h"
#include "voicemail/boitemessage.h"
#include "voicemail/commandesmessagerie.h"
#include "voicemail/lecturemessage.h"
#include "voicemail/majboite.h"
#include "voicemail/messagesboite.h"
#include "voicemail/messagesvocaux.h"
#include "voicemail/motsclesmessagerie.h"
#include "voicemail/sessionbv.h"
#include "voicemail/voicemailpeers.h"
#include "voicemail/windows/boitemessagefenetre.h"
#include "voicemail/windows/choixbvdialogue.h"

#include <memory>

namespace dalvora::agent { class PauseReasons; }
namespace dalvora::appinterface { class EvenementsAppli; }
namespace dalvora::calls { class FormClavier; }
namespace dalvora::cti { class TabRenvoi; }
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
struct LinkFlags;
} // namespace dalvora::link

namespace dalvora::app {

struct AgentWindowUnit;
struct CallUnit;
struct HistoryUnit;

// The windows of later voice-mail work: the message window, the studio's windows and the
// settings windows. Each request is traced; the message window remembers that it was loaded.
class PendingVoiceMailWindows final : public voicemail::IndicateurMessages,
                                      public voicemail::FenetresMessagerie,
                                      public voicemail::FenetresStudio {
public:
    explicit PendingVoiceMailWindows(const foundation::Logs& logs) : m_logs(logs) {}
    bool charge() const override { return m_messageFrm; }
    void charger() override;
    void setScreenActif(bool actif) override;
    void setMessageActif(int nombre) override;
    void fermerLecture() override;
    void fermerEnregistrementAccueil() override;
    void afficherConfiguration() override;
    void afficherLecture(const std::optional<QString>& commentaires) override;
    bool ouvrirEnvoi(const QString& destinataire) override;

private:
    void trace(const QString& text) const;
    const foundation::Logs& m_logs;
    bool m_messageFrm = false;
};

// The subscriber list of the voice mail as the directory, the filtering, dial-by-name, the
// pop-up, the login acceptance and the connection read it.
class VoiceMailSubscribers final : public history::ListeAbonnes,
                                   public link::SubscriberNames,
                                   public agent::SubscriberListState {
public:
    explicit VoiceMailSubscribers(const voicemail::MajBoite& tables) : m_tables(tables), m_callSubscribers(tables) {}

    qsizetype NbAbonnes() const override { return m_tables.NbAbonnes(); }
    history::Abonne abonne(qsizetype index) const override;
    QStringList NomAbonneParBoite(const QString& boite) const override;
    bool Flag_ListeAbonnes() const override { return m_tables.DateListeACD(); }
    const calls::TableAbonnes& callSubscribers() const { return m_callSubscribers; }

private:
    class CallSubscribers final : public calls::TableAbonnes {
    public:
        explicit CallSubscribers(const voicemail::MajBoite& tables) : m_tables(tables) {}
        qsizetype NbAbonnes() const override { return m_tables.NbAbonnes(); }
        calls::AbonneAppel abonne(qsizetype index) const override;

    private:
        const voicemail::MajBoite& m_tables;
    };

    const voicemail::MajBoite& m_tables;
    CallSubscribers m_callSubscribers;
};

class VoiceMailSubsystem final : public voicemail::RenvoisPoste,
                                 public voicemail::MinuterieStudio,
                                 public voicemail::PlaceClavier,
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
        appinterface::EvenementsAppli& evenements;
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
    link::BinaryMessageHandler& mailboxMessages() { return m_messagesBoite; }
    link::BinaryMessageHandler& voiceMessages() { return m_messagesVocaux; }
    link::KeywordFamily& keywords() { return m_motsCles; }
    voicemail::BoiteMessage& boiteMessage() { return m_boite; }
    foundation::VoiceMailWatch& watch() { return m_watch; }

    // The windows take their captions from the loaded dictionary: built after its load.
    void creerFenetres(calls::FormClavier& clavier);
    // ObjListeMessages; nullptr before the windows are built.
    voicemail::BoiteMessageFenetre* fenetreBoite() const { return m_fenetre.get(); }
    // The link is gone: the mailbox window goes, the session's mode is cleared.
    void deconnexion();

    bool EstRenvoiInterneActif() const override;
    bool Flag_RenvoiAdministratif() const override;
    void startAttenteConnexion() override;
    void afficherA(QPoint place) override;

    // The studio session as the main window's watchdogs and the call decoder meet it.
    QString ModeSessionBV() const override { return m_session.ModeSessionBV; }
    void setFlag_SessionBV(bool open) override { m_session.Flag_SessionBV = open ? 1 : 0; }
    bool hasGreetingWindow() const override { return false; }
    void forgetGreetingWindow() override {}
    bool appelPosteOuvert() const override { return false; }
    void fermerAppelPoste() override {}
    bool dialogueAccueilOuvert() const override { return false; }
    void activerCommandesAccueil() override {}
    QString MessageEnCours() const override { return m_session.MessageEnCours; }
    void viderMessageEnCours() override { m_session.MessageEnCours.clear(); }
    QString messageClientMessagerie() const override { return {}; }
    void JouerMessage(const QString& arg, const QString& commentaire, const QString& titre, qint32 index) override;
    void setFlag_SessionBV(qint32 value) override { m_session.Flag_SessionBV = value; }

private:

    Services m_s;
    voicemail::MajBoite& m_tables;
    voicemail::SessionBV m_session;
    voicemail::CommandesMessagerie m_commandes;
    PendingVoiceMailWindows m_pending;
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
        explicit LogonAgent(appinterface::EvenementsAppli& events) : m_events(events) {}
        void EnvoyerEvtLogonAgent(const QString& nom, const QString& boite, const QString& poste) override;

    private:
        appinterface::EvenementsAppli& m_events;
    } m_logon;
    voicemail::LectureMessage m_lecture;
    voicemail::ChoixBvFenetre m_choix;
    foundation::VoiceMailWatch m_watch;
    voicemail::MessagesBoite m_messagesBoite;
    voicemail::MessagesVocaux m_messagesVocaux;
    voicemail::MotsClesMessagerie m_motsCles;
    voicemail::BoiteMessage m_boite;
    calls::FormClavier* m_clavier = nullptr;
    std::unique_ptr<voicemail::BoiteMessageFenetre> m_fenetre;
};

} // namespace dalvora::app
