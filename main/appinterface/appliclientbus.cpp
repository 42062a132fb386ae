#include "appliclientbus.h"

#include "session/callerdisplay.h"

namespace dalvora::appinterface {

void AppliClientBus::AffichageIndicationAppel(const QString& appelant, const QString& appele)
{
    m_display.AffichageIndicationAppel(appelant, appele);
}

} // namespace dalvora::appinterface
