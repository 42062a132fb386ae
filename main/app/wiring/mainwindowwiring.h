#pragma once
// The hidden main window as the program wires it: one copy per user, the local listeners,
// the dictionary, the agent window's load and the dial hand-off.
#include "app/wiring/mainwindowadapters.h"
#include "app/wiring/programcore.h"
#include "foundation/handoffpoll.h"
#include "foundation/locallisteners.h"
#include "foundation/mainwindow.h"
#include "foundation/singleinstance.h"

namespace dalvora::app {

struct AgentWindowUnit;
struct CallUnit;
struct SessionUnit;

struct MainWindowUnit {
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        CallUnit& calls;
        SessionUnit& session;
        foundation::Dalvora::Ports ports; // the host's
    };
    explicit MainWindowUnit(const Needs& needs);

    foundation::SingleInstance instance;
    foundation::LocalListeners listeners;
    CallTableView callTable;
    foundation::HandOffPoll handOff;
    AgentWindowLoader agentWindowLoader;
    LinkClosePeers closePeers;
    foundation::Dalvora mainWindow;
};

} // namespace dalvora::app
