#pragma once
// A connection of its own to the X server of $DISPLAY through which made-up input goes in, by
// the XTEST extension: the server takes it as the user's own mouse and keys, grabs, focus and
// stacking included. Being its own, a script's thread uses it while the program keeps the
// main one.
#include <QPoint>

struct xcb_connection_t;

namespace dalvora::test {

class XTestConnection {
public:
    XTestConnection();
    ~XTestConnection();
    XTestConnection(const XTestConnection&) = delete;
    XTestConnection& operator=(const XTestConnection&) = delete;

    // Null when there is no X server or it lacks the XTEST extension.
    xcb_connection_t* get() const { return m_connection; }
    quint32 root() const { return m_root; }

    // One input event of that X type; a motion goes to `at` on the screen. Nothing without a
    // connection.
    void fake(quint8 type, quint8 detail, QPoint at = {}) const;
    // Returns once the server has taken in all sent before.
    void sync() const;

private:
    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
};

} // namespace dalvora::test
