/*
 * Probes for an X server by opening an xcb connection and closing it at once, unless
 * QT_QPA_PLATFORM names another platform.
 */
#include "display.h"

#include <QByteArray>
#include <QtGlobal>
#include <xcb/xcb.h>

namespace dalvora::app {

bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even on failure, so it is released in both cases.
    xcb_disconnect(connection);
    return connected;
}

const char* noDisplayMessage()
{
    return "dalvora: no display: set DISPLAY to a running X server, or start it under a virtual one "
           "with xvfb-run -a (package xvfb)";
}

} // namespace dalvora::app
