/*
 * Sends a WM_DELETE_WINDOW client message to the widget's own native window, so the close arrives
 * as an X event.
 */
#include "tests/support/closerequest.h"

#include "tests/support/xcbcalls.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace dalvora::test {

bool requestClose(const QWidget* window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window || !window->windowHandle())
        return false;
    xcb_connection_t* c = x11->connection();
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(window->windowHandle()->winId());
    e.type = atom(c, "WM_PROTOCOLS");
    e.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the X server delivers to the client that created the window, here
    // this program itself.
    xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    roundTrip(c);
    return true;
}

} // namespace dalvora::test
