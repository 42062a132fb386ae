#include "app/wiring/notificationarea.h"

#include "agent/agentmenu.h"
#include "agent/statusbar.h"
#include "agent/windows/connectwindow.h"
#include "agent/windows/formlogvyl.h"
#include "calls/windows/appelform.h"
#include "voicemail/windows/voicemailviews.h"

namespace dalvora::app {

NotificationAreaUnit::NotificationAreaUnit(const Needs& needs) : m_n(needs)
{
    if (!m_availability.available())
        fallBack();
    QObject::connect(&m_availability, &foundation::TrayAvailability::availabilityChanged, &m_n.agentIcon,
                     [this](bool available) { follow(available); });
}

void NotificationAreaUnit::follow(bool available)
{
    m_n.agentIcon.trayAvailabilityChanged(available);
    if (available) {
        returnToTray();
        return;
    }
    fallBack();
    // The bar that the icon hid is all the agent has left.
    if (!m_n.bar.isVisible())
        m_n.bar.showAtSavedPosition();
}

// The status bar's menu is the agent menu, which then holds the call icon's entries too.
void NotificationAreaUnit::fallBack()
{
    if (m_n.messageIcon)
        m_n.messageIcon->fallBackTo(m_n.barWindow);
    m_n.callIcon.fallBackTo(*m_n.agentIcon.menu(), m_n.agentIcon.action(agent::menu::kT2));
}

void NotificationAreaUnit::returnToTray()
{
    if (m_n.messageIcon)
        m_n.messageIcon->returnToTray();
    m_n.callIcon.returnToTray();
}

} // namespace dalvora::app
