#pragma once
// The call features wired as one unit: the commands of the call menu, the forwarding dialogs
// of every PBX model and the deflection window, reached from the incoming-call pop-up's and
// the communication window's redirect buttons.
#include "app/wiring/programcore.h"
#include "features/callmenucommands.h"
#include "features/forwardingpeers.h"
#include "features/numrediriger.h"
#include "features/windows/formnumrediriger.h"
#include "features/windows/forwardingwindows.h"

namespace dalvora::foundation {
class Logs;
class ServerSender;
class Settings;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation
namespace dalvora::cti {
class MenuModel;
class Pabx;
class TabCom;
class TabRenvoi;
} // namespace dalvora::cti
namespace dalvora::session {
struct AgentProfile;
class AgentStateOwner;
} // namespace dalvora::session
namespace dalvora::calls {
class CallCommandDispatcher;
class FormAppelSortantCsta;
class FrmCall;
class IncomingCallPopup;
} // namespace dalvora::calls

namespace dalvora::app {

struct AgentSessionUnit;
struct AgentWindowUnit;
struct CallUnit;
struct CallWindowsUnit;
struct HistoryUnit;

// The log-in profile as the forwarding dialogs read it.
class ProfileForwardingAccount final : public features::ForwardingAccount {
public:
    explicit ProfileForwardingAccount(const session::AgentProfile& profile) : m_profile(profile) {}
    bool Flag_Renvoi() const override;
    bool Flag_Supervision() const override;
    QString NumeroMessagerie() const override;

private:
    const session::AgentProfile& m_profile;
};

struct CallFeatureServices {
    foundation::Settings& settings;
    const foundation::Texts& texts;
    const foundation::Logs& logs;
    foundation::UserQuestions& questions;
    foundation::ServerSender& sender;
    const cti::Pabx& pabx;
    const cti::TabCom& calls;
    cti::TabRenvoi& forwardings;
    cti::MenuModel& callMenu; // AppelForm's menu
    session::AgentStateOwner& agent;
    const session::AgentProfile& profile;
    const features::ForwardingSubscriberList& subscriberList; // TabAbonnes of the voice mail
};

// What opens the deflection window, which opens against the window whose button opened it.
struct RedirectButtons {
    calls::IncomingCallPopup& popup;
    calls::FrmCall& frmCall;
    calls::CallCommandDispatcher& commands;
    calls::FormAppelSortantCsta& communication;
};

class CallFeatureSet {
public:
    CallFeatureSet(CallFeatureServices services, RedirectButtons buttons);
    // In the program: the forwarding table and call menu, the agent's state, the popup and
    // the call windows' commands.
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        CallUnit& calls;
        CallWindowsUnit& callWindows;
        AgentSessionUnit& agentSession;
        const HistoryUnit& history; // the voice mail's subscribers
    };
    explicit CallFeatureSet(const Needs& needs);

    features::CallMenuCommands& menuCommands() { return m_commands; }
    features::NumRediriger& redirection() { return m_redirection; }
    features::FormNumRediriger& formNumRediriger() { return m_formNumRediriger; }
    features::ForwardingWindows& forwardingWindows() { return m_windows; }

private:
    ProfileForwardingAccount m_account;
    features::CallMenuCommands m_commands;
    features::NumRediriger m_redirection;
    features::ForwardingWindows m_windows;
    features::FormNumRediriger m_formNumRediriger;
};

} // namespace dalvora::app
