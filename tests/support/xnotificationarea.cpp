/*
 * Claims the system tray selection of the display's screen and embeds the icon windows that ask to
 * dock. The constructor sets m_connection only once the selection is really held, and available()
 * goes by it. From then on the socket notifier calls readEvents(), which hands dock requests to
 * dock() and takes icons out of m_icons when they are destroyed or moved to another parent. So
 * m_icons follows what the server reports rather than what the clients were asked to do.
 */
#include "xnotificationarea.h"

#include "tests/support/xcbcalls.h"

#include <QSocketNotifier>
#include <cstdlib>
#include <cstring>

namespace dalvora::test {

namespace {

// Eight slots of 22 pixels make the window 176 pixels wide; on a screen 1280 wide it starts at x
// 1104.
constexpr int kSlots = 8;
constexpr uint32_t kRequestDock = 0;     // SYSTEM_TRAY_REQUEST_DOCK
constexpr uint32_t kEmbeddedNotify = 0;  // XEMBED_EMBEDDED_NOTIFY

// A client message carries five 32-bit words, so data must hold no more than that. The event is
// zeroed first, and words not given go out as 0.
void sendMessage(xcb_connection_t* c, xcb_window_t to, xcb_atom_t type, std::initializer_list<uint32_t> data,
                 uint32_t mask)
{
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = to;
    e.type = type;
    int i = 0;
    for (const uint32_t d : data)
        e.data.data32[i++] = d;
    xcb_send_event(c, 0, to, mask, reinterpret_cast<const char*>(&e));
}

} // namespace

XNotificationArea::XNotificationArea()
{
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even when it fails, and that object still has to be
        // released.
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t* screen = screens.data;
    const xcb_atom_t selection = atom(c, ("_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber)).constData());
    m_opcode = atom(c, "_NET_SYSTEM_TRAY_OPCODE");
    m_xembed = atom(c, "_XEMBED");

    m_place = QRect(screen->width_in_pixels - kSlots * kIconSize, 0, kSlots * kIconSize, kIconSize);
    m_window = xcb_generate_id(c);
    // The values must stand in the order of the mask bits: back pixel, override redirect, event
    // mask. Override redirect keeps a window manager from moving the window. Substructure events
    // report the icons' destruction and reparenting; without them m_icons would not shrink.
    const uint32_t values[] = {screen->white_pixel, 1,
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, screen->root, int16_t(m_place.x()), int16_t(m_place.y()),
                      uint16_t(m_place.width()), uint16_t(m_place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(c, m_window);
    xcb_set_selection_owner(c, m_window, selection, XCB_CURRENT_TIME);
    // Setting the owner brings no answer, so the owner is read back to learn whether the claim
    // took.
    const auto owner = reply(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    if (!owner || owner->owner != m_window) {
        xcb_disconnect(c);
        return;
    }
    // The clients that watch for a notification area learn that this one came.
    sendMessage(c, screen->root, atom(c, "MANAGER"), {XCB_CURRENT_TIME, selection, m_window, 0, 0},
                XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    xcb_flush(c);
    m_connection = c;
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &XNotificationArea::readEvents);
    // The replies awaited above may have pulled events into xcb's queue already. The socket would
    // not become readable for those, so they are read here.
    readEvents();
}

XNotificationArea::~XNotificationArea()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

QRect XNotificationArea::iconPlace(int index) const
{
    if (index < 0 || index >= m_icons.size())
        return {};
    return {m_place.topLeft() + QPoint(index * kIconSize, 0), QSize(kIconSize, kIconSize)};
}

void XNotificationArea::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // The top bit marks an event sent by another client, as dock requests are: 161 & 0x7f
        // gives 33, XCB_CLIENT_MESSAGE.
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (m->type == m_opcode && m->data.data32[1] == kRequestDock)
                dock(m->data.data32[2]);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            m_icons.removeOne(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        case XCB_REPARENT_NOTIFY: {
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            // Docking itself causes such an event with this window as the parent; only a move
            // elsewhere takes the icon out.
            if (r->parent != m_window)
                m_icons.removeOne(r->window);
            break;
        }
        default: break;
        }
        std::free(event);
    }
    xcb_flush(m_connection);
}

void XNotificationArea::dock(quint32 icon)
{
    if (m_icons.contains(icon) || m_icons.size() >= kSlots)
        return;
    const int x = int(m_icons.size()) * kIconSize;
    // A window already gone by now (a client may replace its icon window at once) stays out.
    if (xcb_generic_error_t* error = xcb_request_check(
            m_connection, xcb_reparent_window_checked(m_connection, icon, m_window, int16_t(x), 0))) {
        std::free(error);
        return;
    }
    m_icons.append(icon);
    // Kept alive by the server should this area go first.
    xcb_change_save_set(m_connection, XCB_SET_MODE_INSERT, icon);
    const uint32_t size[] = {kIconSize, kIconSize};
    xcb_configure_window(m_connection, icon, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    // With an empty event mask the server delivers the message to the client that created the icon
    // window.
    sendMessage(m_connection, icon, m_xembed, {XCB_CURRENT_TIME, kEmbeddedNotify, 0, m_window, 0},
                XCB_EVENT_MASK_NO_EVENT);
    xcb_map_window(m_connection, icon);
    xcb_flush(m_connection);
}

} // namespace dalvora::test
