#include "app/wiring/windowswiring.h"

#include "app/wiring/agentsessionwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/queuewiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

WindowsUnit::WindowsUnit(const Needs& n)
    : formLogVYL(n.agentSession.statusBar, n.core.station.appPath),
      queueViews({.wallboard = n.queues.wallboard,
                  .list = n.queues.list,
                  .counter = n.queues.counter,
                  .windows = n.queues.windows,
                  .filter = n.queues.filter},
                 n.core.shared.clock, n.core.shared.durations, n.core.shared.texts.ReadString(textids::kConfirm)),
      frmCloseSocket(n.session.lostLink, n.core.shared.texts), networkConnection(n.core.link.ctiLink),
      formListePause(n.agentSession.pausePicker, n.agentSession.statusBar.commands()),
      trayWindow(n.agentSession.connectWindow, n.agentSession.trayCallback, formLogVYL)
{
    // The status bar is the agent's always-visible face: shown on top from the start, at the
    // screen's top-left corner; the tray then hides and shows it.
    n.agentSession.statusBar.showAtStartup();
}

} // namespace dalvora::app
