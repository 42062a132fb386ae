/*
 * Joins the simulated-line server to the main window's listener, the kit's line slots, the dial
 * formatter and the link.
 */
#include "app/wiring/simulatedlinewiring.h"

#include "app/wiring/callwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/mainwindowwiring.h"
#include "app/wiring/stationwiring.h"
#include "cti/tabcom.h"

namespace dalvora::app {

// windowSender must be built before the server, which receives it as its way to the telephony
// server.
SimulatedLineUnit::SimulatedLineUnit(const Needs& n)
    : windowSender(n.core.link.ctiLink),
      server(n.core.kit.applications.simulatedLines(),
             {.logs = n.core.station.logs,
              .server = windowSender,
              .dialling = n.calls.formatter,
              .identity = n.core.station.identity,
              .profile = n.core.link.profile},
             n.mainWindow.listeners.WinsockFictif(), n.mainWindow.mainWindow.NbTCP())
{
    // Reports ended calls from the call table to the server.
    QObject::connect(&n.core.link.calls, &cti::TabCom::simulatedLineCallEnded, &server, &appinterface::SimulatedLineServer::callEnded);
}

} // namespace dalvora::app
