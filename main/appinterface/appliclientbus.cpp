/*
 * Passes a caller notice requested over the bus unchanged to the session's display request.
 */
#include "appliclientbus.h"

#include "session/callerdisplay.h"

namespace dalvora::appinterface {

void AppliClientBus::AffichageIndicationAppel(const QString& caller, const QString& called)
{
    m_display.AffichageIndicationAppel(caller, called);
}

} // namespace dalvora::appinterface
