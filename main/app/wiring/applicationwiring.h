#pragma once
// The business applications' commands as the program wires them: the command decoder over
// the calls, the agent's commands and the board, the local sockets and the bus.
#include "app/wiring/applicationinterface.h"
#include "app/wiring/programcore.h"

#include <functional>

namespace dalvora::app {

struct AgentSessionUnit;
struct AgentWindowUnit;
struct CallUnit;
struct DecoderUnit;
struct MainWindowUnit;
struct SessionUnit;
struct SupervisionUnit;

struct ApplicationsUnit {
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        CallUnit& calls;
        DecoderUnit& decoder;
        SupervisionUnit& supervision;
        SessionUnit& session;
        MainWindowUnit& mainWindow;
        AgentSessionUnit& agentSession;
        QString busAddress;               // the host's; empty: the user's session bus
        std::function<void()> endProgram; // run from the event loop at an application's request
    };
    explicit ApplicationsUnit(const Needs& needs);

    ApplicationCommandsUnit commands;
};

} // namespace dalvora::app
