/*
 * Passes the main window's requests on to the call table, the agent window and the link, adding
 * only a check for an active call and a guard against a second load.
 */
#include "app/wiring/mainwindowadapters.h"

#include "agent/agentevents.h"
#include "agent/connectcommand.h"
#include "agent/connectfrm.h"
#include "cti/tabcom.h"
#include "session/linkaccess.h"
#include "link/linkflags.h"

namespace dalvora::app {

void CallTableView::InitTableCom() { m_calls.InitTableCom(); }

std::optional<foundation::ActiveCall> CallTableView::ChercherComActive() const
{
    const qint32 index = m_calls.ChercherComActive();
    // An index of 0 or below means no active call: 0 gives nullopt, 3 gives the two identifiers of
    // entry 3.
    if (index <= 0)
        return std::nullopt;
    return foundation::ActiveCall{m_calls[index].RefCom, m_calls[index].IdAppelZoiper};
}

void AgentWindowLoader::loadConnectFRM()
{
    if (m_loaded)
        return;
    // Set before Load, so that a request made during the load returns at once.
    m_loaded = true;
    m_agent.Load();
}

void LinkClosePeers::stopConnecting() { m_connectCommand.stop(); }
void LinkClosePeers::EnvoyerEvtVYLQuit() { m_applications.EnvoyerEvtVYLQuit(); }
void LinkClosePeers::markDisconnectionRequested() { m_flags.setFlag_DemandeDeconnexion(true); }
void LinkClosePeers::closeConnectionWindow() { m_access.closeAndUnload(); }

} // namespace dalvora::app
