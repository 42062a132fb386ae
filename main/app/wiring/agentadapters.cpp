#include "app/wiring/agentadapters.h"

#include "agent/connectfrm.h"
#include "agent/logoff.h"
#include "foundation/dialercard.h"
#include "history/filterengine.h"

namespace dalvora::app {

void AgentStateControl::setAgentACD(qint32 state) { m_agent.setAgentACD(state); }
void AgentStateControl::setSelectIcone(qint32 value) { m_agent.setSelectIcone(value); }
void AgentStateControl::MnuDeconnexion_Click() { m_logOff.MnuDeconnexion_Click(); }
// The pause commands of the tray menu (TrayCallback, built with the status bar window) will
// provide these two.
void AgentStateControl::MnuPostTraitement_Click() {}
void AgentStateControl::MnuPauseCafe_Click() {}

void ShutdownCloser::FermerFicheAutoAcd() { m_card.FermerFicheAutoAcd(); }
void ShutdownCloser::ArreterTemposRedirection() { m_filters.ArreterTemposRedirection(); }

} // namespace dalvora::app
