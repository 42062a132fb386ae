#pragma once
// The mouse as the X server moves it. Motion and buttons go in through the XTEST extension,
// so they reach whichever window the server finds under the pointer, grabs and stacking
// included, as the agent's own mouse does. Each call returns once the server has taken the
// input in; what the program makes of it is for the test to wait on (SeenPointer waits for
// the program's windows to receive it). The pointer has an X connection of its own, so a
// script's thread uses it while the program keeps the main one.
#include "tests/support/xtestconnection.h"

#include <QPoint>
#include <QRect>
#include <Qt>

namespace dalvora::test {

class XPointer {
public:
    // Connects to the X server of $DISPLAY.
    XPointer();
    // Releases the buttons still pressed: a test that stopped midway leaves none down.
    ~XPointer();
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;

    // False when there is no X server or it lacks the XTEST extension.
    bool available() const { return m_x.get() != nullptr; }

    // The pointer jumps to that point of the screen.
    void moveTo(QPoint global);
    // From where the pointer stands to that point, a few pixels a step, as a hand drags.
    void glideTo(QPoint global);
    void press(Qt::MouseButton button = Qt::LeftButton);
    void release(Qt::MouseButton button = Qt::LeftButton);
    // Moves there, presses and releases.
    void click(QPoint global, Qt::MouseButton button = Qt::LeftButton);
    void click(const QRect& place, Qt::MouseButton button = Qt::LeftButton) { click(place.center(), button); }

private:
    void button(Qt::MouseButton button, bool press);
    QPoint position() const;

    XTestConnection m_x;
    Qt::MouseButtons m_pressed;
};

} // namespace dalvora::test
