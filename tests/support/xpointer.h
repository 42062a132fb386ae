#pragma once
// The pointer of the test's X server (Xvfb) moved and clicked through its XTEST extension, as
// the user's mouse would: the server itself moves the pointer, sends the crossings and the
// button events to the window under it, and honours the grabs of open menus.
#include <QPoint>
#include <QRect>

struct xcb_connection_t;

namespace dalvora::test {

class XPointer {
public:
    // A connection of its own to $DISPLAY; unavailable without an X server or its XTEST.
    XPointer();
    ~XPointer();
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;
    bool available() const { return m_connection != nullptr; }

    // Screen coordinates; each call returns once the server has handled the events.
    void moveTo(QPoint at);
    // Moves there, then presses and releases the button (1 left, 2 middle, 3 right).
    void click(QPoint at, int button = 1);
    void click(const QRect& place, int button = 1) { click(place.center(), button); }

private:
    void fake(int type, int detail, QPoint at = {});
    void sync();

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
};

} // namespace dalvora::test
