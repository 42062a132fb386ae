/*
 * Turns pointer moves and button presses into XTEST events on its own connection, with a round
 * trip after each event. Presses and releases pass through button(), which keeps m_pressed in step
 * so that the destructor knows what to let go.
 */
#include "tests/support/xpointer.h"

#include "tests/support/xcbcalls.h"

#include <algorithm>
#include <cstdlib>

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

XPointer::XPointer() = default;

XPointer::~XPointer()
{
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton})
        if (m_pressed & b)
            release(b);
}

QPoint XPointer::position() const
{
    if (!m_x.get())
        return {};
    const auto r = reply(xcb_query_pointer_reply(m_x.get(), xcb_query_pointer(m_x.get(), m_x.root()), nullptr));
    return r ? QPoint(r->root_x, r->root_y) : QPoint();
}

void XPointer::moveTo(QPoint global)
{
    m_x.fake(XCB_MOTION_NOTIFY, 0, global);
    m_x.sync();
}

void XPointer::glideTo(QPoint global)
{
    const QPoint from = position();
    const QPoint travel = global - from;
    // The longer axis sets the count: from (0,0) to (8,4) it takes 8 / 4 = 2 steps, by (4,2). At
    // least one motion is sent even when the pointer is already there, and the last one lands
    // exactly on the target.
    const int steps = std::max(1, std::max(std::abs(travel.x()), std::abs(travel.y())) / kGlideStep);
    for (int i = 1; i <= steps; ++i)
        moveTo(from + travel * i / steps);
}

void XPointer::button(Qt::MouseButton button, bool press)
{
    m_x.fake(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, buttonNumber(button));
    m_x.sync();
    m_pressed.setFlag(button, press);
}

void XPointer::press(Qt::MouseButton b) { button(b, true); }

void XPointer::release(Qt::MouseButton b) { button(b, false); }

void XPointer::click(QPoint global, Qt::MouseButton button)
{
    moveTo(global);
    press(button);
    release(button);
}

} // namespace dalvora::test
