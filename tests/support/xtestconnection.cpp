/*
 * Opens a connection and keeps it only if the server answers the XTEST version request; otherwise
 * m_connection stays null and fake() and sync() do nothing.
 */
#include "tests/support/xtestconnection.h"

#include "tests/support/xcbcalls.h"

#include <xcb/xtest.h>

namespace dalvora::test {

XTestConnection::XTestConnection()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    if (!reply(xcb_test_get_version_reply(c, xcb_test_get_version(c, 2, 2), nullptr))) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

XTestConnection::~XTestConnection()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void XTestConnection::fake(quint8 type, quint8 detail, QPoint at) const
{
    if (!m_connection)
        return;
    // Only a motion needs the root window, which its coordinates are measured from. The request is
    // merely queued here; sync() sees it through.
    xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? m_root : XCB_NONE,
                        qint16(at.x()), qint16(at.y()), 0);
}

void XTestConnection::sync() const
{
    if (m_connection)
        roundTrip(m_connection);
}

} // namespace dalvora::test
