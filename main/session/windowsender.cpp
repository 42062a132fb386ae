/*
 * Passes a frame to the link's connection window and returns false when the link has none.
 */
#include "windowsender.h"

#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"

namespace dalvora::session {

bool CtiLinkWindowSender::EnvoyerData(int opcode, const QString& text)
{
    link::FrmWinsock* window = m_link.ObjFrmWinsock();
    return window && window->EnvoyerData(opcode, text);
}

} // namespace dalvora::session
