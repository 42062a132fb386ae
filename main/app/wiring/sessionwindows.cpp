/*
 * Forwards the session's window requests to the kit, prompt, tray and message window, loading the
 * last only once.
 */
#include "app/wiring/sessionwindows.h"

#include "agent/lostlinkprompt.h"
#include "appinterface/windows/kithost.h"
#include "calls/calltray.h"
#include "calls/windows/formclavier.h"

namespace dalvora::app {

void SessionWindowSet::showKit() { m_kit.show(); }
void SessionWindowSet::closeLostLink() { m_lostLink.close(); }
void SessionWindowSet::showLostLink() { m_lostLink.show(); }
// Until setKeypad() has handed over the dial pad, a reload request does nothing.
void SessionWindowSet::reloadKeypad()
{
    if (m_keypad)
        m_keypad->reload();
}
void SessionWindowSet::loadCallWindow() { m_callTray.Load(); }
void SessionWindowSet::loadMessageWindow()
{
    if (!m_messages.isLoaded())
        m_messages.load();
}

} // namespace dalvora::app
