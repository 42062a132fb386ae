#pragma once
// The close request a window manager sends when the user closes a window from its frame
// (WM_DELETE_WINDOW): Xvfb runs none, so the test sends it through the X server itself.

class QWidget;

namespace dalvora::test {

// False when the program is not on the xcb platform or the window has no native window.
bool requestClose(const QWidget* window);

} // namespace dalvora::test
