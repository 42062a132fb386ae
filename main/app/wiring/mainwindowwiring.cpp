#include "app/wiring/mainwindowwiring.h"

#include "app/wiring/agentwiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "platform/folders.h"

namespace dalvora::app {

MainWindowUnit::MainWindowUnit(const Needs& n)
    : instance(platform::windowsFolder()), callTable(n.link.calls),
      handOff(foundation::Dalvora::handOffFile(platform::windowsFolder()), n.station.settings, n.station.logs,
              {.sender = n.kit.serverSend, .calls = callTable, .dialler = n.calls.dialler, .softphone = nullptr}),
      agentWindowLoader(n.agent.connectFrm),
      closePeers(n.kit.applicationEvents(), n.link.ctiLink.flags(), n.link.linkAccess),
      mainWindow(n.station.settings, n.station.logs, n.shared.texts, n.shared.durations,
                 {.instance = instance, .listeners = listeners, .handOff = handOff},
                 {.calls = callTable, .connectWindow = agentWindowLoader, .close = closePeers}, n.ports)
{
}

} // namespace dalvora::app
