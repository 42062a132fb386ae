/*
 * Builds the simulated-line server on the units already made for the link, the kit and the main
 * window, then connects the call table to it.
 */
#include "app/wiring/fictifwiring.h"

#include "app/wiring/callwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/mainwindowwiring.h"
#include "app/wiring/stationwiring.h"
#include "cti/tabcom.h"

namespace dalvora::app {

// windowSender is declared ahead of server, so it is complete when the server's services are
// filled in with it.
FictifLineUnit::FictifLineUnit(const Needs& n)
    : windowSender(n.core.link.ctiLink),
      server(n.core.kit.applications.fictif(),
             {.logs = n.core.station.logs,
              .server = windowSender,
              .dialling = n.calls.formatter,
              .identity = n.core.station.identity,
              .profile = n.core.link.profile},
             n.mainWindow.listeners.WinsockFictif(), n.mainWindow.mainWindow.NbTCP())
{
    QObject::connect(&n.core.link.calls, &cti::TabCom::fictifCallEnded, &server, &appinterface::FictifServer::callEnded);
}

} // namespace dalvora::app
