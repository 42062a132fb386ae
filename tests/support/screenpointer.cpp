/*
 * Drives the real pointer through the X server's XTEST extension, so that events take the same way
 * as a user's. Each helper sends one input and then runs the event loop until its effect shows, or
 * gives up after kTimeoutMs and returns false; a click or a drag chains these steps and stops at
 * the first that fails. Without an X11 platform they return false at once.
 */
#include "tests/support/screenpointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace dalvora::test {

namespace {

constexpr int kTimeoutMs = 5000;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Sees whether the window system delivered a mouse event of that type to a program's window.
class WindowEvents final : public QObject {
public:
    explicit WindowEvents(QEvent::Type type) : m_type(type) { qApp->installEventFilter(this); }
    ~WindowEvents() override { qApp->removeEventFilter(this); }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only events from the window system are spontaneous; those that the program sends itself
        // do not count.
        if (event->type() == m_type && event->spontaneous() && qobject_cast<QWindow*>(watched))
            m_seen = true;
        return false;
    }

private:
    QEvent::Type m_type;
    bool m_seen = false;
};

// X numbers the buttons left 1, middle 2, right 3. Other buttons are sent as the left one.
quint8 buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return 3;
    case Qt::MiddleButton:
        return 2;
    default:
        return 1;
    }
}

bool button(Qt::MouseButton button, bool press)
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // Watches before the input is sent, so the event cannot be missed.
    const WindowEvents events(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
    xcb_test_fake_input(c, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, buttonNumber(button), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    return QTest::qWaitFor([&] { return events.seen(); }, kTimeoutMs);
}

} // namespace

bool pointerTo(QPoint global)
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // No motion would follow from a pointer already in place, and the wait below would run out.
    if (QCursor::pos() == global)
        return true;
    // Over a window of the program, the move is done once that window has had it.
    const bool ours = QGuiApplication::topLevelAt(global) != nullptr;
    const WindowEvents events(QEvent::MouseMove);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, qint16(global.x()), qint16(global.y()), 0);
    xcb_flush(c);
    return QTest::qWaitFor([&] { return QCursor::pos() == global && (!ours || events.seen()); }, kTimeoutMs);
}

bool pointerPress(Qt::MouseButton b) { return button(b, true); }

bool pointerRelease(Qt::MouseButton b) { return button(b, false); }

bool pointerClick(QPoint global, Qt::MouseButton b)
{
    return pointerTo(global) && pointerPress(b) && pointerRelease(b);
}

bool pointerDrag(QPoint from, QPoint to, Qt::MouseButton b)
{
    if (!pointerTo(from) || !pointerPress(b))
        return false;
    constexpr int kSteps = 8;
    // Moves in eight steps, as a hand would: from (0,0) to (80,40) it passes (10,5), (20,10) and
    // so on, and the last step lands exactly on the target.
    for (int i = 1; i <= kSteps; ++i)
        if (!pointerTo(from + (to - from) * i / kSteps))
            return false;
    return pointerRelease(b);
}

} // namespace dalvora::test
