#pragma once
// What the hidden main window reaches in the subsystems built on top of the foundation.
// Each of them implements its interface and the program's wiring hands it over.
#include <QString>
#include <optional>

namespace dalvora::foundation {

// The call of the call table that a hang-up request addresses.
struct ActiveCall {
    qint32 RefCom = 0;
    qint32 IdAppelZoiper = 0;
};

class CallTableAccess {
public:
    virtual ~CallTableAccess() = default;
    virtual void InitTableCom() = 0;
    // ChercherComActive: the first call in progress or in communication (states 2 and 3).
    virtual std::optional<ActiveCall> ChercherComActive() const = 0;
};

class Dialler {
public:
    virtual ~Dialler() = default;
    // ComposerNumero: the single make-call routine.
    virtual void ComposerNumero(const QString& numberValue) = 0;
};

class Softphone {
public:
    virtual ~Softphone() = default;
    virtual bool ZoiperActif() const = 0;
    // Hangs up that softphone line and reports it to the server itself.
    virtual void Fct_ClearCAll(qint32 idLine) = 0;
};

class AgentConnectionLoader {
public:
    virtual ~AgentConnectionLoader() = default;
    // Creates and loads the agent connection window ConnectFRM when it does not exist.
    virtual void loadConnectFRM() = 0;
};

// The steps of the program's close that belong to the link and the application interface.
class ClosePeers {
public:
    virtual ~ClosePeers() = default;
    // The agent's connect command drops its pending connection and arms none any more.
    virtual void stopConnecting() = 0;
    virtual void EnvoyerEvtVYLQuit() = 0;
    // Flag_DemandeDeconnexion = true: the link close then shows no lost-link notice.
    virtual void markDisconnectionRequested() = 0;
    // Closes the socket of the connection window ObjFrmWinsock and unloads it, when set.
    virtual void closeConnectionWindow() = 0;
};

} // namespace dalvora::foundation
