#pragma once
// The connect command of the agent window (MnuConnexion_Click): logs the agent in. The
// connection sequence implements it; the status bar's ready icon and the tray menu call it.
namespace dalvora::agent {

class AgentConnector {
public:
    virtual ~AgentConnector() = default;
    virtual void MnuConnexion_Click() = 0;
};

} // namespace dalvora::agent
