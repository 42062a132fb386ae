#pragma once
// The agent's session as the program wires it: the connection sequence to the server, the
// connect command with its set-up dialog, and the lost-link prompt with the session's
// windows it takes down.
#include "agent/connectcommand.h"
#include "agent/etablirconnexion.h"
#include "agent/lostlinkprompt.h"
#include "agent/windows/installationdialog.h"
#include "app/wiring/pendingpeers.h"
#include "app/wiring/programcore.h"
#include "app/wiring/sessionwindows.h"

namespace dalvora::app {

struct AgentWindowUnit;
struct HistoryUnit;

struct SessionUnit {
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        HistoryUnit& history;
    };
    explicit SessionUnit(const Needs& needs);

    NoIdentificationWindow identification;
    agent::LostLinkPrompt lostLink;
    SessionWindowSet sessionWindows;
    agent::ConnectionSequence connection;
    agent::InstallationDialog installationDialog;
    agent::ConnectCommand connectCommand;
};

} // namespace dalvora::app
