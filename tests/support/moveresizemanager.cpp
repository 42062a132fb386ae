/*
 * Acts as a minimal window manager on its own X connection. The constructor announces the support
 * on the root window and starts a thread; run() then hands each request to begin(), which records
 * the window's geometry and grabs the pointer, each motion to follow(), and the release to end().
 * The connection and the current gesture belong to that thread from its start until the destructor
 * has joined it, so they need no lock; only the two counters and the stop flag cross threads, as
 * atomics.
 */
#include "tests/support/moveresizemanager.h"

#include "tests/support/xcbcalls.h"

#include <algorithm>
#include <cstdlib>
#include <poll.h>

namespace dalvora::test {

namespace {

// The directions of _NET_WM_MOVERESIZE (data.l[2]).
enum Direction : quint32 {
    kTopLeft,
    kTop,
    kTopRight,
    kRight,
    kBottomRight,
    kBottom,
    kBottomLeft,
    kLeft,
    kMove,
};

constexpr quint32 kMinSizeFlag = 1U << 4; // PMinSize of WM_NORMAL_HINTS
constexpr int kTurnMs = 20;               // how often the thread looks at its stop flag

// The type of a property that does not exist comes back as None. A failed request counts as absent
// too.
bool hasProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name)
{
    const auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_ATOM_ANY, 0, 1), nullptr));
    return r && r->type != XCB_ATOM_NONE;
}

} // namespace

// The state at the start of a gesture, left unchanged while it lasts: follow() works out each
// geometry from it, so rounding to the minimum size never adds up from one motion to the next.
struct MoveResizeManager::Gesture {
    xcb_window_t window = 0;
    quint32 direction = kMove;
    int startX = 0; // the pointer, on the root window
    int startY = 0;
    int left = 0; // the window's geometry when the gesture began
    int top = 0;
    int width = 0;
    int height = 0;
    // X refuses a window of zero width or height, hence at least 1 even without size hints.
    int minWidth = 1;
    int minHeight = 1;
};

// m_connection is set only after both checks have passed. Until then available() is false and the
// destructor has nothing to undo.
MoveResizeManager::MoveResizeManager()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect() returns an object even when it fails, and that object must still be
    // disconnected.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        m_error = QStringLiteral("no X server on $DISPLAY");
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    // An existing _NET_SUPPORTED on the root is taken as the sign of another manager, whose
    // announcement must not be overwritten.
    if (hasProperty(c, m_root, supported)) {
        xcb_disconnect(c);
        m_error = QStringLiteral("another window manager runs");
        return;
    }
    m_connection = c;
    m_moveResizeAtom = atom(c, "_NET_WM_MOVERESIZE");
    // The requests come to the root window as client messages for its substructure.
    const quint32 rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Several clients may select substructure notification at once. Redirection, which only one
    // client may hold, is not asked for, so windows still map without this thread's help.
    xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &rootEvents);
    m_check = xcb_generate_id(c);
    // Never mapped: it exists only to carry the properties that identify the manager.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, m_check, m_root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const char name[] = "dalvora-test-moveresize";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_check, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 8,
                        sizeof name - 1, name);
    // The window names itself and the root names it too, which lets a client tell a living manager
    // from a property left behind by a dead one.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_check, check, XCB_ATOM_WINDOW, 32, 1, &m_check);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_root, check, XCB_ATOM_WINDOW, 32, 1, &m_check);
    const xcb_atom_t offered[] = {m_moveResizeAtom, check};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_root, supported, XCB_ATOM_ATOM, 32, 2, offered);
    // The announcement is in force before the first request can come.
    roundTrip(c);
    // Last, because the thread uses the connection, the root and the atom without any lock.
    m_thread = std::thread([this] { run(); });
}

MoveResizeManager::~MoveResizeManager()
{
    if (!m_connection)
        return;
    // The thread sees the flag within about one turn of 20 ms. The join must come before the
    // connection is used here.
    m_stop = true;
    m_thread.join();
    xcb_connection_t* c = m_connection;
    // Frees the pointer if a gesture was still under way.
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    // A _NET_SUPPORTED left on the root would make the next MoveResizeManager report another
    // window manager.
    xcb_delete_property(c, m_root, atom(c, "_NET_SUPPORTED"));
    xcb_delete_property(c, m_root, atom(c, "_NET_SUPPORTING_WM_CHECK"));
    xcb_destroy_window(c, m_check);
    xcb_disconnect(c);
}

void MoveResizeManager::run()
{
    pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (!m_stop && !xcb_connection_has_error(m_connection)) {
        // Empties xcb's queue before sleeping: events that xcb has already read no longer make the
        // descriptor readable, so poll() would not wake for them.
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_connection)) {
            // The top bit marks an event sent by another client, as these requests are: a client
            // message then arrives as 161, and 161 & 0x7f gives back 33, XCB_CLIENT_MESSAGE.
            switch (e->response_type & 0x7f) {
            case XCB_CLIENT_MESSAGE:
                if (reinterpret_cast<xcb_client_message_event_t*>(e)->type == m_moveResizeAtom)
                    begin(e);
                break;
            case XCB_MOTION_NOTIFY: {
                const auto* m = reinterpret_cast<xcb_motion_notify_event_t*>(e);
                follow(m->root_x, m->root_y);
                break;
            }
            case XCB_BUTTON_RELEASE: {
                const auto* r = reinterpret_cast<xcb_button_release_event_t*>(e);
                // The release carries a position of its own, so the window gets there before the
                // gesture ends.
                follow(r->root_x, r->root_y);
                end();
                break;
            }
            default:
                break;
            }
            std::free(e);
        }
        poll(&fd, 1, kTurnMs);
    }
}

void MoveResizeManager::begin(const void* clientMessage)
{
    const auto* m = static_cast<const xcb_client_message_event_t*>(clientMessage);
    const quint32 direction = m->data.data32[2];
    // Larger values, such as the keyboard gestures of the protocol, are ignored, and so is a
    // request that comes during a gesture.
    if (direction > kMove || m_gesture)
        return;
    xcb_connection_t* c = m_connection;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, m->window), nullptr);
    if (!g)
        return;
    auto gesture = std::make_unique<Gesture>();
    gesture->window = m->window;
    gesture->direction = direction;
    gesture->startX = int(m->data.data32[0]);
    gesture->startY = int(m->data.data32[1]);
    gesture->left = g->x;
    gesture->top = g->y;
    gesture->width = g->width;
    gesture->height = g->height;
    std::free(g);
    xcb_get_property_reply_t* hints = xcb_get_property_reply(
        c, xcb_get_property(c, 0, m->window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr);
    // The minimum size sits in words 5 and 6, so at least seven words of 32 bits must be there
    // before v is read.
    if (hints && hints->format == 32 && xcb_get_property_value_length(hints) >= 7 * 4) {
        const auto* v = static_cast<const quint32*>(xcb_get_property_value(hints));
        if (v[0] & kMinSizeFlag) {
            gesture->minWidth = std::max(1, int(v[5]));
            gesture->minHeight = std::max(1, int(v[6]));
        }
    }
    std::free(hints);
    const uint16_t events = XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_BUTTON_RELEASE;
    // Grabbed on the root, so motion is reported here wherever the pointer goes. The grab fails
    // while another client holds the pointer; the request is then dropped and begun() stays as it
    // was.
    xcb_grab_pointer_reply_t* grab = xcb_grab_pointer_reply(
        c, xcb_grab_pointer(c, 0, m_root, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                            XCB_CURRENT_TIME),
        nullptr);
    const bool grabbed = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(grab);
    if (!grabbed)
        return;
    m_gesture = std::move(gesture);
    ++m_begun;
}

// Takes the pointer's distance from the start of the gesture, not from the last motion, so a
// skipped motion does no harm.
void MoveResizeManager::follow(int rootX, int rootY)
{
    if (!m_gesture)
        return;
    const Gesture& g = *m_gesture;
    const int dx = rootX - g.startX;
    const int dy = rootY - g.startY;
    int left = g.left;
    int top = g.top;
    int width = g.width;
    int height = g.height;
    const quint32 d = g.direction;
    if (d == kMove) {
        left += dx;
        top += dy;
    } else {
        // A corner sets one horizontal and one vertical flag, an edge just one.
        const bool fromLeft = d == kTopLeft || d == kLeft || d == kBottomLeft;
        const bool fromRight = d == kTopRight || d == kRight || d == kBottomRight;
        const bool fromTop = d == kTopLeft || d == kTop || d == kTopRight;
        const bool fromBottom = d == kBottomLeft || d == kBottom || d == kBottomRight;
        // The opposite edge stays where it is; the window keeps its minimum size.
        if (fromRight)
            width = std::max(g.minWidth, g.width + dx);
        if (fromBottom)
            height = std::max(g.minHeight, g.height + dy);
        // The left edge is derived from the width after the minimum is applied. With left 100,
        // width 300, minimum 200 and dx 150, the width is 200 and not 150, and left becomes 100 +
        // 300 - 200 = 200: the right edge stays at 400.
        if (fromLeft) {
            width = std::max(g.minWidth, g.width - dx);
            left = g.left + g.width - width;
        }
        if (fromTop) {
            height = std::max(g.minHeight, g.height - dy);
            top = g.top + g.height - height;
        }
    }
    // In the order of the mask's bits, as X requires. A negative position keeps its bits through
    // the cast and is read as signed by the server.
    const quint32 values[] = {quint32(left), quint32(top), quint32(width), quint32(height)};
    xcb_configure_window(m_connection, g.window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // Without it the request could stay in xcb's buffer while the thread sleeps in poll().
    xcb_flush(m_connection);
}

void MoveResizeManager::end()
{
    if (!m_gesture)
        return;
    m_gesture.reset();
    xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    // Raised after the flush, so a test that sees it knows that the ungrab has been sent.
    ++m_ended;
}

} // namespace dalvora::test
