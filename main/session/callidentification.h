#pragma once
// The binary style's identification of an incoming call: the caller and the called party
// (opcode 10, "caller@called") and the customer code found for the call (opcode 11). Both
// keep their texts for the agent's tray and the applications, and move the agent to ringing
// or talking; opcodes 12 and 13 are accepted with no effect.
#include "dispatchhandlers.h"

namespace dalvora::foundation {
class Logs;
class Settings;
struct StartupState;
} // namespace dalvora::foundation
namespace dalvora::platform { class Sound; }

namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link

namespace dalvora::session {

class AgentStateOwner;
struct LinkSession;

// The call of the agent in progress or in communication (ChercherComActive).
class ActiveCallCode {
public:
    virtual ~ActiveCallCode() = default;
    // Its CodeClient takes the code; nothing when no call is in state 2 or 3.
    virtual void setCodeClient(const QString& code) = 0;
};

// Application event 2 and the customer-specific export file.
class CustomerCodeEvents {
public:
    virtual ~CustomerCodeEvents() = default;
    virtual void EnvoyerAppelIdClientEntrant(const QString& idClient, const QString& called) = 0;
    virtual void FichierInsee_Q7N(const QString& target, const QString& code) = 0;
};

class CallIdentificationMessages final : public BinaryMessageHandler {
public:
    struct State {
        const link::LinkFlags& flags;
        LinkSession& session; // NomAppelant, NumeroAppele, CodeClient
        const foundation::StartupState& start; // Var_FileInseeQ7N
    };
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        platform::Sound& sound;
        AgentStateOwner& agent;
        ActiveCallCode& call;
        CustomerCodeEvents& events;
    };
    CallIdentificationMessages(State state, Services services) : m_state(state), m_services(services) {}

    void reception(int Opcode, QString& StrData) override;

private:
    void idTelephone(const QString& StrData); // 10
    void idClient(QString& StrData);          // 11
    // Ringing when the ACD session has started, talking otherwise.
    void agentState();

    State m_state;
    Services m_services;
};

} // namespace dalvora::session
