/*
 * Feeds the call tray icon with the link's state and carries requests for database windows to the
 * windows themselves. Those are built later, so the forwarder is handed out first and bound
 * through bindDatabaseWindows; a request made before that does nothing.
 */
#include "app/wiring/calltraywiring.h"

#include "app/wiring/agentwiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"

#include "foundation/settings.h"
#include "history/agentdbwindows.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"
#include "session/linksession.h"

namespace dalvora::app {

void DatabaseWindowsForwarder::FormHistorique()
{
    if (m_windows)
        m_windows->openHistory();
}

void DatabaseWindowsForwarder::FormAnnuaireVYL()
{
    if (m_windows)
        m_windows->openDirectory();
}

void DatabaseWindowsForwarder::FormFiltrage()
{
    if (m_windows)
        m_windows->openFiltering();
}

void DatabaseWindowsForwarder::nouveauContact(const QString& numberValue)
{
    if (m_windows)
        m_windows->newDirectoryCard(numberValue);
}

calls::CallTray::State TrayLinkState::snapshot() const
{
    // The values fill State by position, so their order must follow its fields. The second is true
    // from the start of a connection attempt, not only once it has succeeded.
    return {m_settings.LireGestion(foundation::sections::kVyl, foundation::keys::kDemo) == foundation::values::kOui,
            m_flags.Flag_InitConnexion() || m_flags.Flag_ConnexionOK(), m_flags.Flag_ProtocoleTexte(),
            m_session.Flag_HideAnnuaire, m_profile.Flag_HideTel};
}

// m_tray keeps using m_state and m_database, so both must stay declared before it: members are
// built in declaration order, whatever this list says.
CallTrayUnit::CallTrayUnit(const Needs& n)
    : m_state(n.core.station.settings, n.core.link.ctiLink.flags(), n.core.link.profile, n.core.link.session),
      m_tray(n.agent.callMenu, m_state, n.calls.frmCommunication, m_database, n.core.shared.texts, n.core.station.logs)
{
    // The icon goes with the link.
    QObject::connect(&n.core.link.closeNotices, &LinkCloseNotices::sessionWindowsUnloadRequested, &m_tray,
                     &calls::CallTray::Unload);
}

} // namespace dalvora::app
