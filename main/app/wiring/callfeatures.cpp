/*
 * Joins the call menu, the forwarding dialogs and the deflection window to the signals that open
 * them. A menu command leads either to the forwarding windows or to the deflection's
 * configuration. A redirect button, in the incoming-call pop-up or the communication window, opens
 * the deflection for one call and places it below the window concerned. The pop-up and the call
 * windows must exist before this set, which connects to them as it is built.
 */
#include "app/wiring/callfeatures.h"

#include "app/wiring/agentsessionwiring.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/callwindowswiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "calls/callcommands.h"
#include "calls/incomingcall.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/frmcall.h"
#include "session/agentprofile.h"

namespace dalvora::app {

// This and the next two read the profile at each call, so a dialog sees the values as they stand
// then, not as they were at construction.
bool ProfileForwardingAccount::Flag_Renvoi() const { return m_profile.Flag_Renvoi; }
bool ProfileForwardingAccount::Flag_Supervision() const { return m_profile.Flag_Supervision; }
QString ProfileForwardingAccount::NumeroMessagerie() const { return m_profile.NumeroMessagerie; }

CallFeatureSet::CallFeatureSet(const Needs& n)
    : CallFeatureSet({.settings = n.core.station.settings,
                      .texts = n.core.shared.texts,
                      .logs = n.core.station.logs,
                      .questions = n.core.station.userQuestions(),
                      .sender = n.core.kit.serverSend,
                      .pabx = n.core.link.pabx,
                      .calls = n.core.link.calls,
                      .forwardings = n.agent.forwardings,
                      .callMenu = n.agent.callMenu,
                      .agent = n.agentSession.agentState,
                      .profile = n.core.link.profile,
                      .subscriberList = n.history.subscribers.forwardingSubscribers()},
                     {.popup = n.calls.popup,
                      .frmCall = n.callWindows.frmCall,
                      .commands = n.callWindows.callCommands,
                      .communication = n.callWindows.formAppelSortantCsta})
{
}

// m_account and m_commands are declared before m_windows, and m_redirection before
// m_formNumRediriger, because the later members are given the earlier ones.
CallFeatureSet::CallFeatureSet(CallFeatureServices s, RedirectButtons buttons)
    : m_account(s.profile),
      m_commands({s.settings, s.texts, s.sender, s.pabx, s.forwardings, s.callMenu}),
      m_redirection(s.settings, s.logs, s.sender, s.calls, s.subscriberList, s.questions, s.texts),
      m_windows({s.settings, s.texts, s.questions, s.sender, s.pabx, m_account, s.subscriberList, s.agent, m_commands}),
      m_formNumRediriger(m_redirection, s.texts)
{
    QObject::connect(&m_commands, &features::CallMenuCommands::forwardingDialogRequested, &m_windows,
                     &features::ForwardingWindows::open);
    QObject::connect(&m_commands, &features::CallMenuCommands::presetsRequested, &m_redirection,
                     &features::NumRediriger::openConfiguration);
    // The deflection window opens against the window whose button asked for it.
    const auto openAgainst = [this](const QWidget& opener) {
        // opener refers to the window itself, not to the buttons parameter, so it stays valid
        // after the constructor as long as that window lives. Its geometry is read at each
        // request, so a window moved since the last one is followed. For index 2 from the pop-up,
        // openForCall(2) runs, then the deflection window is placed below frmCall's frame.
        return [this, &opener](qint32 index) {
            m_redirection.openForCall(index);
            m_formNumRediriger.placeBelow(opener.frameGeometry());
        };
    };
    QObject::connect(&buttons.popup, &calls::IncomingCallPopup::redirectionRequested, &m_redirection,
                     openAgainst(buttons.frmCall));
    // When the pop-up goes, the picker it may have opened is hidden too; the communication window
    // has no such connection here.
    QObject::connect(&buttons.popup, &calls::IncomingCallPopup::unloaded, &m_redirection,
                     &features::NumRediriger::hidePicker);
    QObject::connect(&buttons.commands, &calls::CallCommandDispatcher::redirectionRequested, &m_redirection,
                     openAgainst(buttons.communication));
}

} // namespace dalvora::app
