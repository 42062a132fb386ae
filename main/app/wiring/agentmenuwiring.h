#pragma once
// What the link's messages and the language switch change in the agent window: the
// supervision entry follows the agent's profile, the ACD-groups entry appears with the
// agent's first group, and a new language resets the tray tooltip and closes an open
// communication window.
namespace dalvora::agent { class ConnectFRM; }
namespace dalvora::cti { class CommunicationWindow; }
namespace dalvora::foundation { class Texts; }
namespace dalvora::session {
class AcdGroupMessages;
class LoginAcceptance;
} // namespace dalvora::session

namespace dalvora::app {

struct AgentMenuSources {
    const session::LoginAcceptance& acceptance;
    const session::AcdGroupMessages& acdGroups;
    const foundation::Texts& texts;
    cti::CommunicationWindow& communication;
};

void wireAgentMenu(agent::ConnectFRM& agent, const AgentMenuSources& sources);

} // namespace dalvora::app
