#pragma once
// The application events that the agent window publishes to the business applications;
// the application interface implements it.
#include <QtGlobal>

namespace dalvora::agent {

class AgentEventPublisher {
public:
    virtual ~AgentEventPublisher() = default;
    // Application event 10: the agent's new state.
    virtual void EnvoyerEvtAgentACD(qint16 etat) = 0;
    // Application event 17: the program is closing.
    virtual void EnvoyerEvtVYLQuit() = 0;
};

} // namespace dalvora::agent
