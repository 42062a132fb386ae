/*
 * Plays mouse and keyboard input into the X server through XTEST, over the connection Qt already
 * holds. click() and type() first run events until the target is ready, then queue fake events and
 * finish with a round trip. type() turns each character into a keysym, and key() looks that up in
 * the server's keyboard map, lending a spare key to a symbol the map lacks. A true result means
 * the server has taken the input, not that the program has handled it; the test must still run
 * events.
 */
#include "xinput.h"

#include "eventwait.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace dalvora::test {

namespace {

constexpr quint32 kShift = 0xffe1;  // Shift_L
constexpr quint32 kReturn = 0xff0d;
constexpr quint32 kBackSpace = 0xff08;

template <typename T>
std::unique_ptr<T, decltype(&std::free)> reply(T* r)
{
    return {r, &std::free};
}

// Latin-1 characters have their own code as keysym, and the rest take the Unicode form: é (U+00E9)
// gives 0xe9, € (U+20AC) gives 0x010020ac.
quint32 keysymOf(QChar ch)
{
    if (ch == u'\r')
        return kReturn;
    if (ch == u'\b')
        return kBackSpace;
    return ch.unicode() < 0x100 ? ch.unicode() : 0x01000000u | ch.unicode();
}

// The keyboard's map: the keysyms of each key, unshifted then shifted.
struct KeyMap {
    // syms is one flat row of perKey entries for each key. With first 8 and perKey 7, the shifted
    // symbol of keycode 10 is at 2 * 7 + 1 = 15.
    xcb_keycode_t first = 0;
    int perKey = 0;
    std::vector<xcb_keysym_t> syms;

    explicit KeyMap(xcb_connection_t* c)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        first = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const auto map =
            reply(xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, uint8_t(count)), nullptr));
        // Without a reply perKey stays 0, so keys() is 0 and both searches return 0.
        if (!map)
            return;
        perKey = map->keysyms_per_keycode;
        const xcb_keysym_t* s = xcb_get_keyboard_mapping_keysyms(map.get());
        // Copied because the symbols lie inside the reply, which is freed when the constructor
        // ends.
        syms.assign(s, s + xcb_get_keyboard_mapping_keysyms_length(map.get()));
    }
    int keys() const { return perKey ? int(syms.size()) / perKey : 0; }
    // The key giving sym at that level (0 plain, 1 shifted); 0 when there is none.
    xcb_keycode_t find(quint32 sym, int level) const
    {
        for (int k = 0; k < keys() && level < perKey; ++k)
            if (syms[size_t(k * perKey + level)] == sym)
                return xcb_keycode_t(first + k);
        // X keycodes start at 8, so 0 can stand for no key.
        return 0;
    }
    // A key with no symbol at all, free to be given one.
    xcb_keycode_t spare() const
    {
        // Searched from the highest keycode down; a key counts as spare only when each of its
        // levels is empty.
        for (int k = keys() - 1; k >= 0; --k) {
            bool empty = true;
            for (int l = 0; l < perKey && empty; ++l)
                empty = syms[size_t(k * perKey + l)] == 0;
            if (empty)
                return xcb_keycode_t(first + k);
        }
        return 0;
    }
};

} // namespace

XInput::XInput()
{
    // The interface is null on another platform such as offscreen, which leaves m_connection null
    // and available() false.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return;
    m_connection = x11->connection();
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

// The connection belongs to Qt, so it is not closed here.
XInput::~XInput() = default;

void XInput::fake(quint8 type, quint8 detail, qint16 x, qint16 y) const
{
    // XCB_CURRENT_TIME is 0, here a delay of none. The position matters only for motion; button
    // and key events happen where the pointer or the focus already is.
    xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, m_root, x, y, 0);
}

void XInput::sync() const
{
    // A round trip: the server has done every request sent before it.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

bool XInput::click(const QWidget* widget, QPoint at, Qt::MouseButton button) const
{
    if (!m_connection || !widget)
        return false;
    // The window handle is fetched anew at each check, since it may not exist until the window is
    // first shown.
    const auto exposed = [widget] {
        const QWindow* w = widget->window()->windowHandle();
        return w && w->isExposed() && widget->isVisible();
    };
    if (!runEventsUntil(exposed, 5000))
        return false;
    // QPoint(0, 0) counts as null, so it too means the centre; to hit the corner, pass a point
    // such as (1, 1).
    const QPoint global = widget->mapToGlobal(at.isNull() ? widget->rect().center() : at);
    fake(XCB_MOTION_NOTIFY, 0, qint16(global.x()), qint16(global.y()));
    // X numbers the buttons 1 left, 2 middle, 3 right; a button other than these is sent as left.
    const quint8 detail = button == Qt::RightButton ? 3 : button == Qt::MiddleButton ? 2 : 1;
    fake(XCB_BUTTON_PRESS, detail);
    fake(XCB_BUTTON_RELEASE, detail);
    sync();
    return true;
}

bool XInput::close(const QWidget* window) const
{
    if (!m_connection || !window || !window->windowHandle())
        return false;
    const auto atom = [this](const char* name) {
        const auto r = reply(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    xcb_client_message_event_t e{};
    // This is the ICCCM close request: type WM_PROTOCOLS with WM_DELETE_WINDOW as first value, in
    // 32-bit units. With an empty event mask the server delivers it to the client that created the
    // window. The program may still refuse to close.
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(window->windowHandle()->winId());
    e.type = atom("WM_PROTOCOLS");
    e.data.data32[0] = atom("WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    sync();
    return true;
}

bool XInput::key(quint32 keysym) const
{
    // Read afresh for each key, so a symbol lent to a spare key by an earlier call is found
    // instead of taking another key.
    const KeyMap map(m_connection);
    xcb_keycode_t code = map.find(keysym, 0);
    bool shifted = false;
    // The plain level is tried first, so shift is used only when it is needed: on a US keyboard
    // "a" is found at level 0 and "A" at level 1.
    if (!code && (code = map.find(keysym, 1)))
        shifted = true;
    if (!code) {
        // The key keeps its symbol: the program reads the keyboard's map when told of the
        // change, which may be after the press has gone through.
        code = map.spare();
        if (!code)
            return false;
        // Both levels get the symbol, so the key gives it with or without shift.
        const xcb_keysym_t syms[2] = {keysym, keysym};
        xcb_change_keyboard_mapping(m_connection, 1, code, 2, syms);
    }
    const xcb_keycode_t shift = shifted ? map.find(kShift, 0) : 0;
    if (shift)
        fake(XCB_KEY_PRESS, shift);
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
    if (shift)
        fake(XCB_KEY_RELEASE, shift);
    sync();
    return true;
}

bool XInput::type(QWidget* widget, const QString& text) const
{
    if (!m_connection || !widget)
        return false;
    QWidget* window = widget->window();
    window->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    // The server sends keys to the window holding the input focus and Qt passes them to its focus
    // widget, so both must have arrived before the first press.
    if (!runEventsUntil([&] { return window->isActiveWindow() && QApplication::focusWidget() == widget; }, 5000))
        return false;
    // Stops at the first character that cannot be typed; those before it have already been sent.
    for (const QChar ch : text)
        if (!key(keysymOf(ch)))
            return false;
    return true;
}

} // namespace dalvora::test
