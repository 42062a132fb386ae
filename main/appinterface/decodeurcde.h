#pragma once
// DecoderCdeAppli: every application command, whatever its transport, is traced, decoded and
// carried out here: a call-control command to the CTI server, an action of another
// subsystem, or answer events. The result tells whether the command was accepted.
#include <QString>

namespace dalvora::foundation {
class DialerCard;
class Logs;
class ServerSender;
class Settings;
class SocketHolder;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::cti {
class CallFeatureWindows;
class Pabx;
class TabCom;
} // namespace dalvora::cti
namespace dalvora::calls {
class CallContext;
class CallSoftphone;
class Dialler;
class NumberFormatter;
} // namespace dalvora::calls
namespace dalvora::link {
class ConnectionWindowSender;
class SupervisionBoard;
struct AgentProfile;
struct LinkSession;
} // namespace dalvora::link

namespace dalvora::appinterface {

class EvenementsAppli;
class IdentificationAppel;
class InterfaceTrace;
class TableClientsAppli;

// Where a command comes from.
namespace source {
inline constexpr qint32 kAutomation = 0; // the API class (automation and socket clients), the gateway
inline constexpr qint32 kDde = 1;        // the DDE partner
} // namespace source

// The DDE partner's registration, which commands 0 and 3 write and the DDE link reads.
struct EnregistrementDDE {
    QString TopicDDE;      // <application>|<topic>
    qint32 NiveauDDE = 0;
    bool Flag_DDE = false; // never cleared once a partner registered
};

// The agent window's actions that commands run, as if the agent had picked them.
class AgentCommandes {
public:
    virtual ~AgentCommandes() = default;
    virtual qint32 AgentACD() const = 0;
    virtual void MnuConnexion_Click() = 0;
    virtual void MnuDeconnexion_Click() = 0;
    // Flag_DemandeDeconnexion = false.
    virtual void clearFlag_DemandeDeconnexion() = 0;
    virtual void MnuPauseCafe_Click() = 0;
    virtual void Mnudisponible_Click() = 0;
    virtual void MnuPostTraitement_Click() = 0;
    virtual void MnuQuitter_Click() = 0;
    // Ends the program at once.
    virtual void terminerProgramme() = 0;
};

// The identification window Utilisateur, where the agent types the log-in.
class FenetreIdentification {
public:
    virtual ~FenetreIdentification() = default;
    // ObjUtilisateur is set.
    virtual bool ouverte() const = 0;
    // Its boxes NameBv, MotPasse and NumtelAgent.
    virtual void remplir(const QString& boite, const QString& code, const QString& poste) = 0;
    // Unloads it and clears ObjUtilisateur.
    virtual void decharger() = 0;
};

class DecodeurCdeAppli {
public:
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Durations& durations;
        InterfaceTrace& trace;
        TableClientsAppli& clients;
        EnregistrementDDE& dde;
        EvenementsAppli& evenements;
        IdentificationAppel& identification;
    };
    struct Appels {
        foundation::ServerSender& serveur;         // EnvoyerServeur
        const foundation::SocketHolder& socket;    // ObjSocket.SendSocket
        link::ConnectionWindowSender& fenetreLien; // ObjFrmWinsock.EnvoyerData
        calls::Dialler& dialler;                   // ComposerNumero
        const calls::NumberFormatter& numerotation; // FormaterNumero
        cti::TabCom& appels;
        calls::CallContext& contexte;
        calls::CallSoftphone* softphone; // nullptr while there is none
        const cti::Pabx& pabx;
        cti::CallFeatureWindows& fiches; // call-back cards and queue windows
    };
    struct Agent {
        AgentCommandes& commandes;
        FenetreIdentification& fenetre;
        link::LinkSession& session;        // Flag_LoginOCX and LoginOCX_
        const link::AgentProfile& profil;  // NomAgent and Tel
        const QString& nameBv;             // NAMEBV
        foundation::DialerCard& automate;  // IdAutomate1 to IdAutomate6
        link::SupervisionBoard& supervision;
    };

    DecodeurCdeAppli(Services services, Appels appels, Agent agent);

    // message is consumed: only its unread rest is left.
    bool DecoderCdeAppli(QString& message, qint32 source);

    // The command as it may be traced: the agent's code of commands 26 and 30 masked, one
    // asterisk per character.
    static QString masquerCode(const QString& commande);

private:
    bool enregistrement(QString& m, qint32 source);   // 0
    bool identification(QString& m);                  // 2
    bool niveau(QString& m, qint32 source);           // 3
    bool consultation(QString& m);                    // 5
    bool reprise(QString& m, bool transfert);         // 6, 8
    bool liberation(QString& m);                      // 7
    bool reponse(QString& m);                         // 9
    bool transfertDonnees(QString& m);                // 10
    bool etatAgent(QString& m);                       // 11
    bool garde(QString& m);                           // 12
    bool recuperation(QString& m);                    // 13
    bool redirection(QString& m);                     // 14
    bool automate(int code, QString& m);              // 15, 17, 18, 19
    bool relance(QString& m);                         // 20
    bool supervision();                               // 27
    bool login(QString& m);                           // 30
    bool initialiser(QString& m);                     // 26
    bool arret();                                     // 98
    bool relais(int opcode, const QString& reste);    // 28, 29, 32, 33
    bool finAppelCrm();                               // 31

    void envoyer(const QString& payload);
    void arreterEcoute();
    QString version() const;

    Services m_s;
    Appels m_a;
    Agent m_g;
};

} // namespace dalvora::appinterface
