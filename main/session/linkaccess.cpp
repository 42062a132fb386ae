/*
 * Passes the calls of the login and dispatcher interfaces on to the link's connection window or
 * connection object. A call made while its target is absent is dropped, or answers false or an
 * empty string, so callers need no null check of their own.
 */
#include "linkaccess.h"

#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"

namespace dalvora::session {

bool CtiLinkAccess::isConnected() const
{
    const link::FrmWinsock* window = m_link.ObjFrmWinsock();
    return window && window->isSocketConnected();
}

QString CtiLinkAccess::LocalIP() const
{
    const link::FrmWinsock* window = m_link.ObjFrmWinsock();
    return window ? window->localAddress() : QString();
}

void CtiLinkAccess::SendFrames(const QString& frames)
{
    if (link::FrmWinsock* window = m_link.ObjFrmWinsock())
        window->SendFrames(frames);
}

void CtiLinkAccess::SendSocket(int opcode, const QString& text)
{
    if (link::WinsockCls* socket = m_link.objSocket())
        socket->SendSocket(opcode, text);
}

void CtiLinkAccess::closeAndUnload()
{
    if (link::FrmWinsock* window = m_link.ObjFrmWinsock())
        window->unload();
}

bool CtiLinkAccess::setEtatConnection(int state)
{
    link::FrmWinsock* window = m_link.ObjFrmWinsock();
    if (!window)
        return false;
    // True tells that a window was there to receive the state, not that the state changed.
    window->setEtatConnection(state);
    return true;
}

} // namespace dalvora::session
