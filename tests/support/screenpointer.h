#pragma once
// The mouse as the X server moves it. Motion and button events go in through the XTEST
// extension, so they reach whichever window the server finds under the pointer, grabs and
// stacking included, as the agent's own mouse does. Each call returns once Qt has received
// what it caused, or false after 5 s.
#include <QPoint>
#include <Qt>

namespace dalvora::test {

// Moves the pointer to a point of the screen; true once the server reports it there.
bool pointerTo(QPoint global);
// Presses or releases a button where the pointer stands; true once a window of this program
// has received the button event.
bool pointerPress(Qt::MouseButton button = Qt::LeftButton);
bool pointerRelease(Qt::MouseButton button = Qt::LeftButton);
// Moves there, presses and releases.
bool pointerClick(QPoint global, Qt::MouseButton button = Qt::LeftButton);
// Presses at `from`, moves to `to` in steps of a few pixels, releases there.
bool pointerDrag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);

} // namespace dalvora::test
