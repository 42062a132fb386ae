/*
 * Types text with fake key events, either into a widget of this program or into a window on the
 * server found by its title. Both type() overloads set the focus in their own way and then share
 * typeKeys(), which sends one key() per character. For a widget the focus is awaited with events
 * running; for a bare window it is asked of the server directly. findWindow() supplies the window
 * number, with 0 meaning none, and type() refuses 0, so the result can be passed straight on.
 */
#include "tests/support/xkeyboard.h"

#include "tests/support/eventwait.h"
#include "tests/support/xcbcalls.h"

#include <QApplication>
#include <QWidget>
#include <vector>

namespace dalvora::test {

namespace {

constexpr quint32 kShift = 0xffe1; // Shift_L
constexpr quint32 kTab = 0xff09;
constexpr quint32 kReturn = 0xff0d;
constexpr quint32 kBackSpace = 0xff08;
constexpr quint32 kEscape = 0xff1b;

// Control characters with a key of their own need its keysym, since their character code is not
// one: tab is 9 as a character but 0xff09 as a key. Other characters below 0x100 are their own
// keysym.
quint32 keysymOf(QChar ch)
{
    switch (ch.unicode()) {
    case u'\t': return kTab;
    case u'\r': return kReturn;
    case u'\b': return kBackSpace;
    case u'\x1b': return kEscape;
    default: return ch.unicode() < 0x100 ? ch.unicode() : 0x01000000u | ch.unicode();
    }
}

// The keyboard's map: the keysyms of each key, unshifted then shifted.
struct KeyMap {
    xcb_keycode_t first = 0;
    int perKey = 0;
    std::vector<xcb_keysym_t> syms;

    explicit KeyMap(xcb_connection_t* c)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        first = setup->min_keycode;
        // Both ends of the range are included: keycodes 8 to 255 make 248 keys, which still fits
        // the request's 8-bit count.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const auto map =
            reply(xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, uint8_t(count)), nullptr));
        if (!map)
            return;
        perKey = map->keysyms_per_keycode;
        const xcb_keysym_t* s = xcb_get_keyboard_mapping_keysyms(map.get());
        syms.assign(s, s + xcb_get_keyboard_mapping_keysyms_length(map.get()));
    }
    // perKey is 0 when the map could not be read; the test avoids dividing by it.
    int keys() const { return perKey ? int(syms.size()) / perKey : 0; }
    // The key giving sym at that level (0 plain, 1 shifted); 0 when there is none.
    xcb_keycode_t find(quint32 sym, int level) const
    {
        // A level the map does not hold ends the loop at once, so the index never runs into the
        // next key's symbols.
        for (int k = 0; k < keys() && level < perKey; ++k)
            if (syms[size_t(k * perKey + level)] == sym)
                return xcb_keycode_t(first + k);
        return 0;
    }
    // A key with no symbol at all, free to be given one.
    xcb_keycode_t spare() const
    {
        for (int k = keys() - 1; k >= 0; --k) {
            bool empty = true;
            for (int l = 0; l < perKey && empty; ++l)
                empty = syms[size_t(k * perKey + l)] == 0;
            // The caller changes the map of the key returned, so a key with even one symbol is
            // passed over.
            if (empty)
                return xcb_keycode_t(first + k);
        }
        return 0;
    }
};

// Reads at most 1024 units of 4 bytes, so 4096 bytes. A property that is missing or of another
// type has no value and gives an empty string. The length is passed because the server's text has
// no closing zero.
QString property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    const auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr));
    if (!r || xcb_get_property_value_length(r.get()) <= 0)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r.get())),
                             xcb_get_property_value_length(r.get()));
}

} // namespace

bool XKeyboard::key(quint32 keysym) const
{
    xcb_connection_t* c = m_x.get();
    // Fetched again for each character, so that a repeated symbol finds the spare key it was given
    // the first time.
    const KeyMap map(c);
    xcb_keycode_t code = map.find(keysym, 0);
    bool shifted = false;
    if (!code && (code = map.find(keysym, 1)))
        shifted = true;
    if (!code) {
        // The key keeps its symbol: the program reads the keyboard's map when told of the
        // change, which may be after the press has gone through.
        code = map.spare();
        if (!code)
            return false;
        const xcb_keysym_t syms[2] = {keysym, keysym};
        xcb_change_keyboard_mapping(c, 1, code, 2, syms);
    }
    const xcb_keycode_t shift = shifted ? map.find(kShift, 0) : 0;
    // Shift goes down before the key and comes up after it; left down, it would change the
    // characters that follow.
    if (shift)
        m_x.fake(XCB_KEY_PRESS, shift);
    m_x.fake(XCB_KEY_PRESS, code);
    m_x.fake(XCB_KEY_RELEASE, code);
    if (shift)
        m_x.fake(XCB_KEY_RELEASE, shift);
    m_x.sync();
    return true;
}

bool XKeyboard::typeKeys(const QString& text) const
{
    // A character with no key and no spare one left ends the typing with false; the earlier ones
    // have been sent.
    for (const QChar ch : text)
        if (!key(keysymOf(ch)))
            return false;
    return true;
}

bool XKeyboard::type(QWidget* widget, const QString& text) const
{
    if (!available() || !widget)
        return false;
    QWidget* window = widget->window();
    window->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    // Activation is answered by the window system later, so events must run until both the window
    // and the widget have the focus; after 5 s nothing is typed.
    if (!runEventsUntil([&] { return window->isActiveWindow() && QApplication::focusWidget() == widget; }, 5000))
        return false;
    return typeKeys(text);
}

// Looks only at the root's direct children, so a window that a window manager has put inside a
// frame is not matched by its own title.
quint32 XKeyboard::findWindow(const QString& title) const
{
    xcb_connection_t* c = m_x.get();
    if (!c)
        return 0;
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, m_x.root()), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    // The server lists children from bottom to top, so going backwards returns the topmost of
    // several windows with the same title.
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
        const xcb_window_t w = children[i];
        const auto attributes = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        // A window may vanish between the listing and this request, which then has no reply.
        // Windows not viewable are skipped, also because the server refuses them the input focus.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // The UTF-8 name is tried first, then the older WM_NAME for programs that set only that.
        if (property(c, w, netName, utf8) == title || property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == title)
            return w;
    }
    return 0;
}

bool XKeyboard::type(quint32 window, const QString& text) const
{
    if (!available() || window == 0)
        return false;
    // The focus request goes out ahead of the keys. There is no widget to wait for here, since the
    // window may belong to another program.
    xcb_set_input_focus(m_x.get(), XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    return typeKeys(text);
}

} // namespace dalvora::test
