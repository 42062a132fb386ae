#pragma once
// The program's ends: the main window's close, the agent window's and the log-off's quit,
// the connect command's cancelled set-up, and the desktop's request to end.
#include <functional>

namespace dalvora::foundation { class Dalvora; }
namespace dalvora::agent {
class ConnectCommand;
class ConnectFRM;
class LogOffQuit;
} // namespace dalvora::agent

namespace dalvora::app {

class ProgramHost;
class TerminationSignal;

struct ProgramEndSources {
    foundation::Dalvora& mainWindow;
    agent::ConnectFRM& agent;
    agent::LogOffQuit& logOff;
    agent::ConnectCommand& connectCommand;
    TerminationSignal& termination;
};

// The program's end with code 0: the end is asked (platform), then the host ends the event loop.
void quitProgram(ProgramHost& host);

// Each request stops the connect command and asks the end at once, then runs `end` from the
// event loop, once the request's own handling is over. These are the only ends: closing a
// window, the last one included, never ends the program.
void wireProgramEnd(const ProgramEndSources& sources, const std::function<void()>& end);

} // namespace dalvora::app
