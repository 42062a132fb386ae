#include "xpointer.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace dalvora::test {

XPointer::XPointer()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_test_id);
    if (!extension || !extension->present) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
}

XPointer::~XPointer()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool XPointer::click(QPoint screen) const
{
    if (!m_connection)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const auto x = int16_t(screen.x());
    const auto y = int16_t(screen.y());
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, x, y, 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    const xcb_void_cookie_t last = xcb_test_fake_input_checked(m_connection, XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME, XCB_NONE,
                                       0, 0, 0);
    xcb_generic_error_t* error = xcb_request_check(m_connection, last);
    std::free(error);
    return error == nullptr;
}

} // namespace dalvora::test
