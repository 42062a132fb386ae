/*
 * Carries out log-off and quit by setting flags on the shared CTI link and by closing its
 * connection object or its socket window, each close skipped when its target is absent.
 */
#include "ctiagentsession.h"
#include "foundation/waits.h"

#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"
#include "platform/clock.h"

namespace dalvora::agent {

void CtiAgentSession::setFlagDemandeDeconnexion() { m_link.flags().setFlag_DemandeDeconnexion(true); }

void CtiAgentSession::clearMonitoring()
{
    m_link.flags().endSessions();
}

void CtiAgentSession::clearCnxAcceptee() { m_link.flags().setFlag_CnxAcceptee(false); }

void CtiAgentSession::Deconnection()
{
    if (link::WinsockCls* socket = m_link.objSocket())
        socket->Deconnection();
    m_link.releaseObjSocket();
}

void CtiAgentSession::CloseSocket()
{
    // What the socket could not take at once leaves while events run.
    platform::pumpEvents(waits::kCloseSocketPause, 0);
    // Looked up after the pause, since the events run in it could have removed the window.
    if (link::FrmWinsock* window = m_link.ObjFrmWinsock())
        window->unload();
}

} // namespace dalvora::agent
