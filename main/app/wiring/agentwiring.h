#pragma once
// The agent window's logic as the program wires it: the call menu, the forwarding table, the
// agent window (tray icon and menu states) and the table of pause reasons, with the link's
// notices the window follows.
#include "agent/connectfrm.h"
#include "agent/pausereasons.h"
#include "agent/timeofday.h"
#include "app/wiring/programcore.h"
#include "calls/calltray.h"
#include "cti/menumodel.h"
#include "cti/tabrenvoi.h"

namespace dalvora::app {

struct AgentWindowUnit {
    explicit AgentWindowUnit(const ProgramCore& core);

    cti::MenuModel callMenu{calls::callMenuEntries()}; // AppelForm's menu
    cti::TabRenvoi forwardings;
    const agent::SystemTimeOfDay timeOfDay;
    agent::ConnectFRM connectFrm;
    agent::PauseReasons pauseReasons;
};

} // namespace dalvora::app
