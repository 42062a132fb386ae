#pragma once
// Keys typed into another program's window on the X server of the test (Xvfb): the window is
// found by its title, given the input focus, and sent key presses and releases.
#include <QString>

struct xcb_connection_t;

namespace dalvora::test {

class XKeyboard {
public:
    // Needs the test program itself on the xcb platform.
    XKeyboard();
    bool available() const { return m_connection != nullptr; }

    // The viewable top-level window with that title; 0 when there is none.
    quint32 findWindow(const QString& title) const;
    // Gives the window the input focus, then types the text: letters without shift, digits,
    // '.', '\t' for Tab and '\r' for Return. False when a character has no key.
    bool type(quint32 window, const QString& text) const;

private:
    bool key(quint32 window, quint32 keysym) const;

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
};

} // namespace dalvora::test
