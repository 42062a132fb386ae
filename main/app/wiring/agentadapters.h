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
namespace dalvora::session { struct AgentProfile; }
namespace dalvora::cti {
class CommunicationWindow;
class TabRenvoi;
} // namespace dalvora::cti
namespace dalvora::integrations { class CrmApplicationLink; }
namespace dalvora::voicemail { class MessageWindow; }
namespace dalvora::agent {
class ConnectFRM;
class LogOffQuit;
} // namespace dalvora::agent

namespace dalvora::app {

// The disconnection that the server's end of session (opcode 15) runs is the menu's.
class AgentStateControl final : public session::AgentStateOwner, public session::AgentDisconnection,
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
    AgentMenuView(const session::AgentProfile& profile, const cti::TabRenvoi& forwardings)
        : m_profile(profile), m_forwardings(forwardings)
    {
    }
    bool FlagEnr() const override;
    bool FlagRenvoiAdministratif() const override;

private:
    const session::AgentProfile& m_profile;
    const cti::TabRenvoi& m_forwardings;
};

// What log-off and quit close in the other subsystems, each through its owner.
class ShutdownCloser final : public agent::ShutdownPeers {
public:
    struct Owners {
        foundation::DialerCard& card;
        history::FilterEngine& filters;
        voicemail::MessageWindow& messages;   // ObjMessage
        calls::CallTray& callTray;            // ObjAppel
        supervision::SupervisionOwner& board; // SupVyl
        supervision::SupVylSystray& boardTray;
        queues::QueueWindowTable& queues;           // TabFileAttente
        cti::CommunicationWindow& communication;    // FrmCommunication
        integrations::CrmApplicationLink& contacts; // the address books' connection
    };
    explicit ShutdownCloser(Owners owners) : m_o(owners) {}
    void FermerFicheAutoAcd() override;
    void ArreterTemposRedirection() override;
    void unloadMessageWindow() override;
    void unloadCallNotificationWindow() override;
    void unloadSupervisionWindows() override;
    void unloadQueueWindows() override;
    void unloadCommunicationWindow() override;
    void CloseContactsOutLook() override;

private:
    Owners m_o;
};

} // namespace dalvora::app
