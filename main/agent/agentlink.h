#pragma once
// What the agent state machine reads and sets of the CTI link's state; the link receives
// these values from the server and owns them.
#include <QString>

namespace dalvora::agent {

class AgentLink {
public:
    virtual ~AgentLink() = default;
    // Flag_InitConnexion: the server monitors the agent for the ACD (message 500).
    virtual bool FlagInitConnexion() const = 0;
    // Flag_ConnexionOK: the server monitors the agent's set for the applications.
    virtual bool FlagConnexionOK() const = 0;
    // Flag_Stat: the profile allows the statistics window.
    virtual bool FlagStat() const = 0;
    // Flag_RenvPause: the profile forwards the set while the agent is in pause.
    virtual bool FlagRenvPause() const = 0;
    // The current caller's name, from the server's call message.
    virtual QString NomAppelant() const = 0;
    // The text that came with the server's mail, task or chat assignment.
    virtual QString InfoTacheACD() const = 0;
    // The voice-mail access number of the profile.
    virtual QString NumeroMessagerie() const = 0;
    // EtatACDPrecedent = False.
    virtual void ClearEtatACDPrecedent() = 0;
    // Unloads the connection window FrmWinsock when it exists.
    virtual void CloseLinkWindow() = 0;
};

} // namespace dalvora::agent
