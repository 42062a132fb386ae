/*
 * Carries out the two clicks on the tray call icon; both end by unloading the icon, since the
 * window is then either back on screen or gone.
 */
#include "calls/systraycall.h"

#include "cti/communicationwindow.h"
#include "foundation/logs.h"

namespace dalvora::calls {

SystrayCall::SystrayCall(cti::TrayCallWindow& icon, cti::CommunicationWindow& communication,
                         const foundation::Logs& logs, QObject* parent)
    : QObject(parent), m_icon(icon), m_communication(communication), m_logs(logs)
{
}

void SystrayCall::leftButton()
{
    // A window that already exists is kept and merely shown again.
    if (!m_communication.exists()) {
        m_logs.TraceInfo(QStringLiteral(" Charger la fenetre de communication 1"));
        m_communication.load();
    }
    m_communication.showTopmost();
    m_communication.setNormal();
    m_icon.unload();
}

void SystrayCall::rightButton()
{
    m_communication.unload();
    m_icon.unload();
}

} // namespace dalvora::calls
