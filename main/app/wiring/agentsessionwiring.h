#pragma once
// The agent's ACD session as the program wires it: the tray icon's window, the log-off and
// quit, the status bar, the pause picker and the tray menu, and the agent's state as the
// server's messages drive it.
#include "agent/acdoptions.h"
#include "agent/ctiagentsession.h"
#include "agent/logoff.h"
#include "agent/pausepicker.h"
#include "agent/statusbar.h"
#include "agent/traycallback.h"
#include "agent/windows/connectwindow.h"
#include "app/wiring/agentadapters.h"
#include "app/wiring/programcore.h"

namespace dalvora::supervision {
class SupervisionOwner;
class SupVylSystray;
} // namespace dalvora::supervision
namespace dalvora::queues { class QueueWindowTable; }
namespace dalvora::cti { class CommunicationWindow; }
namespace dalvora::voicemail { class MessageWindow; }

namespace dalvora::app {

class CallTrayUnit;
struct AgentWindowUnit;
struct HistoryUnit;
struct SessionUnit;

struct AgentSessionUnit {
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        HistoryUnit& history;
        SessionUnit& session;
        // What the program's shutdown closes besides the history's rules.
        supervision::SupervisionOwner& board;
        supervision::SupVylSystray& boardTray;
        queues::QueueWindowTable& queueWindows;
        CallTrayUnit& callTray; // its icon goes at the log-off and the quit
        voicemail::MessageWindow& messages;
        cti::CommunicationWindow& communication;
    };
    explicit AgentSessionUnit(const Needs& needs);

    agent::ConnectWindow connectWindow;
    agent::CtiAgentSession agentSession;
    ShutdownCloser shutdown;
    agent::LogOffQuit logOff;
    agent::AcdOptions acdOptions;
    agent::StatusBar statusBar;
    agent::PausePicker pausePicker;
    const AgentMenuView menuProfile;
    agent::TrayCallback trayCallback;
    AgentStateControl agentState;
};

} // namespace dalvora::app
