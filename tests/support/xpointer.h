#pragma once
// The mouse of the X server the test runs on (Xvfb), moved and clicked through the XTest
// extension: the click reaches the window under the pointer as a user's does.
#include <QPoint>

struct xcb_connection_t;

namespace dalvora::test {

class XPointer {
public:
    // Needs a DISPLAY with the XTest extension (Xvfb has it).
    XPointer();
    ~XPointer();
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;

    bool available() const { return m_connection != nullptr; }
    // A left click at that place of the screen; false when the server did not take it.
    bool click(QPoint screen) const;

private:
    xcb_connection_t* m_connection = nullptr;
};

} // namespace dalvora::test
