/*
 * Holds at most one connection object and routes sends through it; a send without one is logged,
 * traced and dropped. The lost-link notice is shown once, until createObjSocket() makes a new
 * object.
 */
#include "ctilink.h"

#include "frmwinsock.h"
#include "linklog.h"
#include "linkservices.h"
#include "winsockcls.h"

namespace dalvora::link {

CtiLink::CtiLink(const LinkDependencies& deps, QObject* parent)
    : QObject(parent), m_deps(deps), m_trace(deps.log)
{
}

CtiLink::~CtiLink() { delete m_objSocket.data(); }

WinsockCls& CtiLink::createObjSocket()
{
    if (!m_objSocket) {
        m_objSocket = new WinsockCls(*this);
        m_lostNoticeShown = false;
    }
    return *m_objSocket;
}

foundation::FrameSink* CtiLink::ObjSocket() const { return m_objSocket.data(); }

void CtiLink::releaseObjSocket()
{
    WinsockCls* released = m_objSocket.data();
    if (!released)
        return;
    // Cleared before disconnecting, so that a nested release or send finds no object. Deletion is
    // deferred because the window, a child of this object, may be the caller.
    m_objSocket = nullptr;
    released->Deconnection();
    released->deleteLater();
}

FrmWinsock* CtiLink::ObjFrmWinsock() const
{
    FrmWinsock* window = m_objSocket ? m_objSocket->window() : nullptr;
    // A window still pausing inside its unload already counts as absent.
    return window && !window->isUnloaded() ? window : nullptr;
}

void CtiLink::SendSocket(int opcode, const QString& strData)
{
    if (m_objSocket)
        m_objSocket->SendSocket(opcode, strData);
    else
        reportLostSend(QStringLiteral("WinsockCls : SendSocket "), opcode, strData);
}

// Ending the program here, as a send with no link once did, would lose the session's
// unsaved state over a frame that can only be dropped.
void CtiLink::reportLostSend(const QString& where, int opcode, const QString& strData)
{
    m_deps.log.LogErreur(where, QStringLiteral("pas de connexion au serveur : message %1 perdu").arg(opcode));
    m_trace.traceLost(opcode, strData);
    if (m_lostNoticeShown)
        return;
    // Set before the notice, so a send lost while it shows opens no second one.
    m_lostNoticeShown = true;
    m_deps.closeObserver.showLostLink();
}

} // namespace dalvora::link
