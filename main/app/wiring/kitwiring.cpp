/*
 * Ties the applications' events, the demonstration kit and the sender of server frames together.
 * The kit needs the event sender and the server sender needs the kit's simulator, which fixes the
 * order in which they are built.
 */
#include "app/wiring/kitwiring.h"

#include "app/wiring/crmwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

// failureWatch and kitInputBox are default-constructed, each declared ahead of the member that
// receives it.
EventsAndKitUnit::EventsAndKitUnit(const Needs& n)
    : crm(n.crm.crmLink),
      applications({.settings = n.station.settings,
                    .logs = n.station.logs,
                    .texts = n.shared.texts,
                    .identity = n.station.identity},
                   n.link.pabx, {.crm = crm, .exportFile = n.crm.exportFile}, failureWatch),
      kitDemo(appinterface::KitDemoServices{.settings = n.station.settings,
                                            .texts = n.shared.texts,
                                            .callTable = n.link.calls,
                                            .pabx = n.link.pabx,
                                            .profile = &n.link.profile,
                                            .prompt = &kitInputBox,
                                            .applicationEvents = &applications.events()}),
      kitHost(kitDemo), serverSend(n.station.settings, n.link.ctiLink, &kitDemo.simulator())
{
    // The trace is made inside applications, before the kit exists, so the kit's lists can be
    // attached only here.
    applications.trace().setKit(&kitDemo.traces());
}

} // namespace dalvora::app
