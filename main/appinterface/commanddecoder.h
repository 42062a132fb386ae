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
namespace dalvora::session {
class ConnectionWindowSender;
class SupervisionBoard;
struct AgentProfile;
struct LinkSession;
} // namespace dalvora::session

namespace dalvora::appinterface {

class ApplicationEventSender;
class CallIdentification;
class InterfaceTrace;
class ApplicationClientTable;

// Where a command comes from.
namespace source {
inline constexpr qint32 kAutomation = 0; // the API class (automation and socket clients), the gateway
inline constexpr qint32 kDde = 1;        // the DDE partner
} // namespace source

// The DDE partner's registration, which commands 0 and 3 write and the DDE link reads.
struct DdeRegistration {
    QString TopicDDE;      // <application>|<topic>
    qint32 NiveauDDE = 0;
    bool Flag_DDE = false; // never cleared once a partner registered
};

// The agent window's actions that commands run, as if the agent had picked them.
class AgentCommands {
public:
    virtual ~AgentCommands() = default;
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
    virtual void endProgram() = 0;
};

// The identification window Utilisateur, where the agent types the log-in.
class IdentificationWindow {
public:
    virtual ~IdentificationWindow() = default;
    // ObjUtilisateur is set.
    virtual bool isOpen() const = 0;
    // Its boxes NameBv, MotPasse and NumtelAgent.
    virtual void fill(const QString& mailbox, const QString& code, const QString& station) = 0;
    // Unloads it and clears ObjUtilisateur.
    virtual void unload() = 0;
};

class ApplicationCommandDecoder {
public:
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Durations& durations;
        InterfaceTrace& trace;
        ApplicationClientTable& clients;
        DdeRegistration& dde;
        ApplicationEventSender& events;
        CallIdentification& identification;
    };
    struct Calls {
        foundation::ServerSender& server;         // EnvoyerServeur
        const foundation::SocketHolder& socket;    // ObjSocket.SendSocket
        session::ConnectionWindowSender& linkWindow; // ObjFrmWinsock.EnvoyerData
        calls::Dialler& dialler;                   // ComposerNumero
        const calls::NumberFormatter& dialling; // FormaterNumero
        cti::TabCom& callTable;
        calls::CallContext& context;
        calls::CallSoftphone* softphone; // nullptr while there is none
        const cti::Pabx& pabx;
        cti::CallFeatureWindows& cards; // call-back cards and queue windows
    };
    struct Agent {
        AgentCommands& commands;
        IdentificationWindow& identificationWindow;
        session::LinkSession& session;        // Flag_LoginOCX and LoginOCX_
        const session::AgentProfile& profile;  // NomAgent and Tel
        const QString& nameBv;             // NAMEBV
        foundation::DialerCard& automaton;  // IdAutomate1 to IdAutomate6
        session::SupervisionBoard& supervision;
    };

    ApplicationCommandDecoder(Services services, Calls callTable, Agent agent);

    // message is consumed: only its unread rest is left.
    bool DecoderCdeAppli(QString& message, qint32 source);

    // The command as it may be traced: the agent's code of commands 26 and 30 masked, one
    // asterisk per character.
    static QString maskCode(const QString& commandText);

    // A stop command has run: the program is ending, and no result goes back to its caller.
    bool stopping() const { return m_stopping; }

private:
    bool registration(QString& m, qint32 source);   // 0
    bool identification(QString& m);                  // 2
    bool level(QString& m, qint32 source);           // 3
    bool consultation(QString& m);                    // 5
    bool takeBack(QString& m, bool transfer);         // 6, 8
    bool release(QString& m);                      // 7
    bool answer(QString& m);                         // 9
    bool dataTransfer(QString& m);                // 10
    bool agentState(QString& m);                       // 11
    bool hold(QString& m);                           // 12
    bool retrieve(QString& m);                    // 13
    bool redirect(QString& m);                     // 14
    bool automaton(int code, QString& m);              // 15, 17, 18, 19
    bool relaunch(QString& m);                         // 20
    bool supervision();                               // 27
    bool login(QString& m);                           // 30
    bool initialised(QString& m);                     // 26
    bool stop();                                      // 98
    bool relay(int opcode, const QString& rest);    // 28, 29, 32, 33
    bool crmCallEnd();                               // 31

    void send(const QString& payload);
    void stopListening();
    QString version() const;

    Services m_s;
    Calls m_a;
    Agent m_g;
    bool m_stopping = false;
};

} // namespace dalvora::appinterface
