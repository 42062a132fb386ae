/*
 * Three adapters implement the foundation's interfaces by holding references to objects built
 * elsewhere. They own none of these objects, so each must outlive its adapter. Forward
 * declarations are enough here because the bodies that call the peers are in the .cpp.
 */
#pragma once
// What the hidden main window foundation::Dalvora reaches in the call table, the agent
// window, its connect command and the link.
#include "foundation/mainwindowpeers.h"

namespace dalvora::cti { class TabCom; }
namespace dalvora::agent {
class AgentEventPublisher;
class ConnectCommand;
class ConnectFRM;
} // namespace dalvora::agent
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
class CtiLinkAccess;
} // namespace dalvora::session

namespace dalvora::app {

class CallTableView final : public foundation::CallTableAccess {
public:
    explicit CallTableView(cti::TabCom& calls) : m_calls(calls) {}
    void InitTableCom() override;
    // Empty when no call is active, so the caller must test the result before reading it.
    std::optional<foundation::ActiveCall> ChercherComActive() const override;

private:
    cti::TabCom& m_calls;
};

class AgentWindowLoader final : public foundation::AgentConnectionLoader {
public:
    explicit AgentWindowLoader(agent::ConnectFRM& agent) : m_agent(agent) {}
    void loadConnectFRM() override;

private:
    agent::ConnectFRM& m_agent;
    // Goes from false to true once and is not reset, so one loader asks for at most one Load.
    bool m_loaded = false;
};

// The steps are independent calls and no order is kept here: the caller decides when to stop,
// announce, mark and close.
class LinkClosePeers final : public foundation::ClosePeers {
public:
    LinkClosePeers(agent::AgentEventPublisher& applications, link::LinkFlags& flags, session::CtiLinkAccess& access,
                   agent::ConnectCommand& connectCommand)
        : m_applications(applications), m_flags(flags), m_access(access), m_connectCommand(connectCommand)
    {
    }
    void stopConnecting() override;
    void EnvoyerEvtVYLQuit() override;
    void markDisconnectionRequested() override;
    void closeConnectionWindow() override;

private:
    agent::AgentEventPublisher& m_applications;
    link::LinkFlags& m_flags;
    session::CtiLinkAccess& m_access;
    agent::ConnectCommand& m_connectCommand;
};

} // namespace dalvora::app
