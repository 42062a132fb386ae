#pragma once
// The real pointer as a test on the windows' thread drives it: each call returns once a window
// of this program has received what it caused (a move over one of them, a button), or false
// after 5 s. The events go in through the X server as XPointer's do.
#include "tests/support/xpointer.h"

#include <QPoint>
#include <Qt>

class QWidget;

namespace dalvora::test {

class SeenPointer {
public:
    // False when there is no X server or it lacks the XTEST extension.
    bool available() const { return m_pointer.available(); }

    // True once the server has the pointer there and, over a window of the program, that
    // window has had the move.
    bool moveTo(QPoint global);
    bool press(Qt::MouseButton button = Qt::LeftButton);
    bool release(Qt::MouseButton button = Qt::LeftButton);
    // Moves there, presses and releases.
    bool click(QPoint global, Qt::MouseButton button = Qt::LeftButton);
    // A click at `at` in the widget (its centre when at is null), once the widget's window is
    // exposed.
    bool click(const QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton);
    // Presses at `from`, moves to `to` in steps of a few pixels, releases there.
    bool drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);

private:
    bool button(Qt::MouseButton button, bool press);

    XPointer m_pointer;
};

} // namespace dalvora::test
