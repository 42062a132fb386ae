#include "tests/support/xpointer.h"

#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace dalvora::test {

namespace {

constexpr int kGlideStep = 4; // pixels

quint8 buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return 3;
    case Qt::MiddleButton: return 2;
    default: return 1;
    }
}

} // namespace

XPointer::XPointer()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_test_get_version_reply_t* version =
        xcb_test_get_version_reply(c, xcb_test_get_version(c, 2, 2), nullptr);
    const bool extension = version != nullptr;
    std::free(version);
    if (!extension) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

XPointer::~XPointer()
{
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton})
        if (m_pressed & b)
            release(b);
    if (m_connection)
        xcb_disconnect(m_connection);
}

void XPointer::fake(quint8 type, quint8 detail, QPoint at)
{
    if (!m_connection)
        return;
    xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? m_root : XCB_NONE,
                        qint16(at.x()), qint16(at.y()), 0);
    // A round trip: the server has taken the input in when the call returns.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

QPoint XPointer::position() const
{
    if (!m_connection)
        return {};
    xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
    const QPoint at = r ? QPoint(r->root_x, r->root_y) : QPoint();
    std::free(r);
    return at;
}

void XPointer::moveTo(QPoint global) { fake(XCB_MOTION_NOTIFY, 0, global); }

void XPointer::glideTo(QPoint global)
{
    const QPoint from = position();
    const QPoint travel = global - from;
    const int steps = std::max(1, std::max(std::abs(travel.x()), std::abs(travel.y())) / kGlideStep);
    for (int i = 1; i <= steps; ++i)
        moveTo(from + travel * i / steps);
}

void XPointer::press(Qt::MouseButton button)
{
    fake(XCB_BUTTON_PRESS, buttonNumber(button));
    m_pressed |= button;
}

void XPointer::release(Qt::MouseButton button)
{
    fake(XCB_BUTTON_RELEASE, buttonNumber(button));
    m_pressed &= ~Qt::MouseButtons(button);
}

void XPointer::click(QPoint global, Qt::MouseButton button)
{
    moveTo(global);
    press(button);
    release(button);
}

} // namespace dalvora::test
