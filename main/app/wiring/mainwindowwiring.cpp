/*
 * Assembles the main window from its instance check, listeners, hand-off poll and adapters, each
 * taken from the program's units or built here.
 */
#include "app/wiring/mainwindowwiring.h"

#include "app/wiring/agentwiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "platform/folders.h"

namespace dalvora::app {

// Members are built in the header's order: listeners, which this list does not name, is
// default-built right after instance. callTable precedes handOff, which is handed it, and
// mainWindow comes last because it receives the others; it is therefore destroyed first. The
// instance and the hand-off file are given the same Windows folder.
MainWindowUnit::MainWindowUnit(const Needs& n)
    : instance(platform::windowsFolder()), callTable(n.core.link.calls),
      handOff(foundation::Dalvora::handOffFile(platform::windowsFolder()), n.core.station.settings, n.core.station.logs,
              {.sender = n.core.kit.serverSend,
               .calls = callTable,
               .dialler = n.calls.dialler,
               .softphone = &n.core.softphone.zoiper}),
      agentWindowLoader(n.agent.connectFrm),
      closePeers(n.core.kit.applicationEvents(), n.core.link.ctiLink.flags(), n.core.link.linkAccess,
                 n.session.connectCommand),
      mainWindow(n.core.station.settings, n.core.station.logs, n.core.shared.texts, n.core.shared.durations,
                 {.instance = instance, .listeners = listeners, .handOff = handOff},
                 {.calls = callTable, .connectWindow = agentWindowLoader, .close = closePeers}, n.ports)
{
}

} // namespace dalvora::app
