#include "windowsender.h"

#include "ctilink.h"
#include "frmwinsock.h"
#include "winsockcls.h"

namespace dalvora::link {

bool CtiLinkWindowSender::EnvoyerData(int opcode, const QString& text)
{
    FrmWinsock* window = m_link.ObjFrmWinsock();
    return window && window->EnvoyerData(opcode, text);
}

} // namespace dalvora::link
