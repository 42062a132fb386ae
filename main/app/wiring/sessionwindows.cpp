#include "app/wiring/sessionwindows.h"

#include "appinterface/windows/kithote.h"

namespace dalvora::app {

void SessionWindowSet::showKit() { m_kit.afficher(); }

} // namespace dalvora::app
