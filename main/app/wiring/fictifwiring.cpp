#include "app/wiring/fictifwiring.h"

#include "app/wiring/callwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/mainwindowwiring.h"
#include "app/wiring/stationwiring.h"
#include "cti/tabcom.h"

namespace dalvora::app {

FictifLineUnit::FictifLineUnit(const Needs& n)
    : windowSender(n.core.link.ctiLink),
      server(n.core.kit.applications.fictif(),
             {.logs = n.core.station.logs,
              .serveur = windowSender,
              .numerotation = n.calls.formatter,
              .identite = n.core.station.identity,
              .profil = n.core.link.profile},
             n.mainWindow.listeners.WinsockFictif(), n.mainWindow.mainWindow.NbTCP())
{
    QObject::connect(&n.core.link.calls, &cti::TabCom::fictifCallEnded, &server, &appinterface::ServeurFictif::finAppel);
}

} // namespace dalvora::app
