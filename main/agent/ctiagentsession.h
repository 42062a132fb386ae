#pragma once
// Log-off and quit over the CTI link: its flags, the log-off sequence of the connection
// object, and the direct close of the connection window's socket.
#include "agent/agentsession.h"

namespace dalvora::link { class CtiLink; }

namespace dalvora::agent {

class CtiAgentSession final : public AgentSession {
public:
    explicit CtiAgentSession(link::CtiLink& link) : m_link(link) {}

    void setFlagDemandeDeconnexion() override;
    void clearMonitoring() override;
    void clearCnxAcceptee() override;
    void Deconnection() override;
    void CloseSocket() override;

private:
    link::CtiLink& m_link;
};

} // namespace dalvora::agent
