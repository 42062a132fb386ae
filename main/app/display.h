#pragma once
// Whether the windows have a display to open on, asked before the application object exists:
// without one, Qt's X platform ends the process with an abort.
namespace dalvora::app {

// False only when the X platform would be used (QT_QPA_PLATFORM unset or xcb) and no X
// server answers; another platform is left to Qt.
bool displayAvailable();

// The one line that says so and how to get a display.
const char* noDisplayMessage();

} // namespace dalvora::app
