#pragma once
// The pointer and the keyboard of the test's X server (Xvfb), driven through its XTEST
// extension: the server turns them into the events a user's mouse and keys would give, and
// the program's windows receive them through the window system like any other.
#include <QPoint>
#include <Qt>
#include <QString>

class QWidget;
struct xcb_connection_t;

namespace dalvora::test {

class XInput {
public:
    // Needs the test program on the xcb platform; available() is false otherwise.
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;
    bool available() const { return m_connection != nullptr; }

    // A click of that button at `at` in the widget (its centre when at is null), once the
    // widget's window is exposed. False when it is not within 5 s.
    bool click(const QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton) const;
    // The close request a window manager sends when the user closes the window from its frame.
    bool close(const QWidget* window) const;
    // Gives the widget's window the input focus and the widget Qt's focus, then types the
    // text: each character's key, with shift where the keyboard needs it; a character the
    // keyboard lacks is given a spare key, for the rest of the run. '\r' is Return, '\b' BackSpace.
    bool type(QWidget* widget, const QString& text) const;

private:
    bool key(quint32 keysym) const;
    void fake(quint8 type, quint8 detail, qint16 x = 0, qint16 y = 0) const;
    void sync() const;

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
};

} // namespace dalvora::test
