#pragma once
// The agent window's logic as the link's ACD handlers drive it, and what its log-off and
// quit close in the other subsystems.
#include "agent/agentsession.h"
#include "agent/traycallback.h"
#include "cti/linestatusports.h"
#include "session/acdpeers.h"
#include "session/loginacceptance.h"

namespace dalvora::foundation { class DialerCard; }
namespace dalvora::history { class FilterEngine; }
namespace dalvora::supervision {
class SupervisionOwner;
class SupVylSystray;
} // namespace dalvora::supervision
namespace dalvora::queues { class QueueWindowTable; }
namespace dalvora::calls { class CallTray; }
namespace dalvora::link { struct AgentProfile; }
namespace dalvora::cti { class TabRenvoi; }
namespace dalvora::agent {
class ConnectFRM;
class LogOffQuit;
} // namespace dalvora::agent

namespace dalvora::app {

// The disconnection that the server's end of session (opcode 15) runs is the menu's.
class AgentStateControl final : public link::AgentStateOwner, public link::AgentDisconnection,
                                public cti::LineStatusAgent {
public:
    AgentStateControl(agent::ConnectFRM& agent, agent::LogOffQuit& logOff, agent::TrayCallback& tray)
        : m_agent(agent), m_logOff(logOff), m_tray(tray)
    {
    }
    void setAgentACD(qint32 state) override;
    void setSelectIcone(qint32 value) override;
    void MnuDeconnexion_Click() override;
    void MnuPostTraitement_Click() override;
    void MnuPauseCafe_Click() override;
    qint32 AgentACD() const override;
    void Mnudisponible_Click() override;

private:
    agent::ConnectFRM& m_agent;
    agent::LogOffQuit& m_logOff;
    agent::TrayCallback& m_tray;
};

// What the agent menu reads of the profile and of the line.
class AgentMenuView final : public agent::AgentMenuProfile {
public:
    AgentMenuView(const link::AgentProfile& profile, const cti::TabRenvoi& forwardings)
        : m_profile(profile), m_forwardings(forwardings)
    {
    }
    bool FlagEnr() const override;
    bool FlagRenvoiAdministratif() const override;

private:
    const link::AgentProfile& m_profile;
    const cti::TabRenvoi& m_forwardings;
};

// The dialler card, the filtering delays, the supervision board and the queue windows are
// closed; the other windows named here belong to subsystems not built yet.
class ShutdownCloser final : public agent::ShutdownPeers {
public:
    ShutdownCloser(foundation::DialerCard& card, history::FilterEngine& filters, supervision::SupervisionOwner& board,
                   supervision::SupVylSystray& boardTray, queues::QueueWindowTable& queues, calls::CallTray& callTray)
        : m_card(card), m_filters(filters), m_board(board), m_boardTray(boardTray), m_queues(queues),
          m_callTray(callTray)
    {
    }
    void FermerFicheAutoAcd() override;
    void ArreterTemposRedirection() override;
    void unloadMessageWindow() override {}
    void unloadCallNotificationWindow() override;
    void unloadSupervisionWindows() override;
    void unloadQueueWindows() override;
    void unloadCommunicationWindow() override {}
    void CloseContactsOutLook() override {}

private:
    foundation::DialerCard& m_card;
    history::FilterEngine& m_filters;
    supervision::SupervisionOwner& m_board;
    supervision::SupVylSystray& m_boardTray;
    queues::QueueWindowTable& m_queues;
    calls::CallTray& m_callTray;
};

} // namespace dalvora::app
