/*
 * Borrows the X connection that Qt already holds, looks for a title among the direct children of
 * the root window, and sends synthetic key events to the window found. The constructor fills in
 * the connection and the root; without a connection findWindow gives 0 and type gives false. A
 * caller passes the id from findWindow to type, which sets the focus and sends the text one
 * character at a time through key.
 */
#include "xkeyboard.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace dalvora::test {

namespace {

// xcb hands over replies allocated with malloc, so the owner must release them with free, not
// delete.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    // The length counts 32-bit units: 1024 of them read at most 4096 bytes of the title.
    const auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr));
    if (!r || xcb_get_property_value_length(r.get()) <= 0)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r.get())),
                             xcb_get_property_value_length(r.get()));
}

} // namespace

XKeyboard::XKeyboard()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr)
        return;
    // The connection stays Qt's, so it is not closed here.
    m_connection = x11->connection();
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

quint32 XKeyboard::findWindow(const QString& title) const
{
    if (!m_connection)
        return 0;
    xcb_connection_t* c = m_connection;
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, m_root), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    // The server lists children from bottom to top; walking backwards finds the uppermost of
    // several windows with the same title.
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
        const xcb_window_t w = children[i];
        const auto attributes = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        // A window can disappear after the tree was read; its reply is then null and it is
        // skipped.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (property(c, w, netName, utf8) == title || property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == title)
            return w;
    }
    return 0;
}

bool XKeyboard::key(quint32 window, quint32 keysym) const
{
    xcb_connection_t* c = m_connection;
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Both ends count: keycodes 8 to 255 give 248, which still fits the uint8_t of the request.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto map = reply(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr));
    if (!map)
        return false;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    xcb_keycode_t code = 0;
    for (int k = 0; k < count && code == 0; ++k) {
        // The table has one row per keycode. With 7 symbols a row and a lowest keycode of 8, k = 2
        // reads index 14 and means keycode 10. Column 0 holds the unshifted symbol, so a character
        // that needs shift is not found.
        if (syms[k * map->keysyms_per_keycode] == keysym)
            code = xcb_keycode_t(setup->min_keycode + k);
    }
    if (code == 0)
        return false;
    for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = type;
        e.detail = code;
        e.time = XCB_CURRENT_TIME;
        e.root = m_root;
        e.event = window;
        e.child = XCB_NONE;
        e.same_screen = 1;
        // With an empty event mask the server delivers the event to the client that created the
        // window.
        xcb_send_event(c, 0, window, 0, reinterpret_cast<const char*>(&e));
    }
    xcb_flush(c);
    return true;
}

bool XKeyboard::type(quint32 window, const QString& text) const
{
    if (!m_connection || window == 0)
        return false;
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    for (const QChar ch : text) {
        quint32 sym = ch.unicode();
        if (ch == u'\t')
            sym = 0xff09; // Tab
        else if (ch == u'\r')
            sym = 0xff0d; // Return
        // Typing stops at the first character without a key; those before it have already been
        // sent.
        if (!key(window, sym))
            return false;
    }
    return true;
}

} // namespace dalvora::test
