/*
 * Passes the calls of a few narrow interfaces on to the objects that own the state or the command,
 * so that callers depend on the interface alone. The adapters hold references and no state of
 * their own, so the objects behind them must outlive them. Results come straight from the owner at
 * the time of the call.
 */
#include "app/wiring/agentadapters.h"

#include "supervision/supvylsystray.h"

#include "agent/connectfrm.h"
#include "agent/logoff.h"
#include "calls/calltray.h"
#include "cti/communicationwindow.h"
#include "cti/tabrenvoi.h"
#include "foundation/dialercard.h"
#include "history/filterengine.h"
#include "integrations/crmlink.h"
#include "session/agentprofile.h"
#include "supervision/supervisionowner.h"
#include "queues/queuewindowtable.h"
#include "voicemail/messagewindow.h"

namespace dalvora::app {

void AgentStateControl::setAgentACD(qint32 state) { m_agent.setAgentACD(state); }
void AgentStateControl::setSelectIcone(qint32 value) { m_agent.setSelectIcone(value); }
// Log-off has its own object; the other menu commands here go to the tray callback.
void AgentStateControl::MnuDeconnexion_Click() { m_logOff.MnuDeconnexion_Click(); }
void AgentStateControl::MnuPostTraitement_Click() { m_tray.MnuPostTraitement_Click(); }
void AgentStateControl::MnuPauseCafe_Click() { m_tray.MnuPauseCafe_Click(); }
qint32 AgentStateControl::AgentACD() const { return m_agent.AgentACD(); }
void AgentStateControl::Mnudisponible_Click() { m_tray.Mnudisponible_Click(); }

// Read from the profile at each call, so a later change of the flag shows without any
// notification.
bool AgentMenuView::FlagEnr() const { return m_profile.Flag_Enr; }
bool AgentMenuView::FlagRenvoiAdministratif() const { return m_forwardings.Flag_RenvoiAdministratif(); }

void ShutdownCloser::FermerFicheAutoAcd() { m_o.card.FermerFicheAutoAcd(); }
void ShutdownCloser::ArreterTemposRedirection() { m_o.filters.ArreterTemposRedirection(); }
void ShutdownCloser::unloadMessageWindow() { m_o.messages.unload(); }
void ShutdownCloser::unloadCallNotificationWindow() { m_o.callTray.Unload(); }
void ShutdownCloser::unloadSupervisionWindows()
{
    // One request covers two owners: the supervisor's tray icon is unloaded before the board.
    m_o.boardTray.unload();
    m_o.board.unload();
}
void ShutdownCloser::unloadQueueWindows() { m_o.queues.unloadAll(); }
void ShutdownCloser::unloadCommunicationWindow() { m_o.communication.unload(); }
void ShutdownCloser::CloseContactsOutLook() { m_o.contacts.CloseContactsOutLook(); }

} // namespace dalvora::app
