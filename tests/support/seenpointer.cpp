/*
 * Moves and clicks the real pointer and waits for proof that each step arrived. An event filter on
 * the whole application is in place before the input is sent, and the event loop then runs until
 * one of the program's windows has had the event. Clicks and drags are chains of these steps, and
 * the first that fails ends the chain with false.
 */
#include "tests/support/seenpointer.h"

#include "tests/support/eventwait.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace dalvora::test {

namespace {

constexpr int kTimeoutMs = 5000;

// Sees whether the window system delivered a mouse event of that type to a program's window.
class WindowEvents final : public QObject {
public:
    explicit WindowEvents(QEvent::Type type) : m_type(type) { qApp->installEventFilter(this); }
    ~WindowEvents() override { qApp->removeEventFilter(this); }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only spontaneous events come from the window system; those the program sends itself do
        // not count.
        if (event->type() == m_type && event->spontaneous() && qobject_cast<QWindow*>(watched))
            m_seen = true;
        // Returning false lets the event go on to its receiver, so watching changes nothing.
        return false;
    }

private:
    QEvent::Type m_type;
    bool m_seen = false;
};

} // namespace

bool SeenPointer::moveTo(QPoint global)
{
    if (!m_pointer.available())
        return false;
    // A pointer already there causes no move event, and waiting for one would time out.
    if (QCursor::pos() == global)
        return true;
    // Over another program's window or the bare desktop no event reaches us, so the position alone
    // has to do.
    const bool ours = QGuiApplication::topLevelAt(global) != nullptr;
    const WindowEvents events(QEvent::MouseMove);
    m_pointer.moveTo(global);
    return runEventsUntil([&] { return QCursor::pos() == global && (!ours || events.seen()); }, kTimeoutMs);
}

bool SeenPointer::button(Qt::MouseButton button, bool press)
{
    if (!m_pointer.available())
        return false;
    const WindowEvents events(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
    if (press)
        m_pointer.press(button);
    else
        m_pointer.release(button);
    return runEventsUntil([&] { return events.seen(); }, kTimeoutMs);
}

bool SeenPointer::press(Qt::MouseButton b) { return button(b, true); }

bool SeenPointer::release(Qt::MouseButton b) { return button(b, false); }

bool SeenPointer::click(QPoint global, Qt::MouseButton b) { return moveTo(global) && press(b) && release(b); }

bool SeenPointer::click(const QWidget* widget, QPoint at, Qt::MouseButton b)
{
    if (!widget)
        return false;
    const auto exposed = [widget] {
        const QWindow* w = widget->window()->windowHandle();
        return w && w->isExposed() && widget->isVisible();
    };
    // QPoint(0, 0) is a null point, so it means the centre and not the top left corner.
    return runEventsUntil(exposed, kTimeoutMs)
        && click(widget->mapToGlobal(at.isNull() ? widget->rect().center() : at), b);
}

bool SeenPointer::drag(QPoint from, QPoint to, Qt::MouseButton b)
{
    if (!moveTo(from) || !press(b))
        return false;
    constexpr int kSteps = 8;
    // From x = 0 to x = 80 the stops are 10, 20 and so on to 80; the last step lands exactly on
    // `to`.
    for (int i = 1; i <= kSteps; ++i)
        if (!moveTo(from + (to - from) * i / kSteps))
            return false;
    return release(b);
}

} // namespace dalvora::test
