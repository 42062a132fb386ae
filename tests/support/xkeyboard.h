#pragma once
// The keyboard as the X server types with it. Keys go in through the XTEST extension to the
// window with the input focus, as the agent's own keys do: each character's key, with shift
// where the keymap needs it; a character the keymap lacks (an "é" on Xvfb) is given a spare key,
// for the rest of the run. '\t' is Tab, '\r' Return, '\b' BackSpace, '\x1b' Escape. Each call
// returns once the server has taken the keys in; what the program makes of them is for the test
// to wait on.
#include "tests/support/xtestconnection.h"

#include <QString>

class QWidget;

namespace dalvora::test {

class XKeyboard {
public:
    // Connects to the X server of $DISPLAY.
    XKeyboard() = default;
    // False when there is no X server or it lacks the XTEST extension.
    bool available() const { return m_x.get() != nullptr; }

    // On the windows' thread of this program: gives the widget's window the input focus and the
    // widget Qt's focus, then types the text. False when the focus has not come within 5 s or a
    // character has no key.
    bool type(QWidget* widget, const QString& text) const;
    // Another program's viewable top-level window with that title; 0 when there is none.
    quint32 findWindow(const QString& title) const;
    // Gives that window the input focus, then types the text.
    bool type(quint32 window, const QString& text) const;

private:
    bool typeKeys(const QString& text) const;
    bool key(quint32 keysym) const;

    XTestConnection m_x;
};

} // namespace dalvora::test
