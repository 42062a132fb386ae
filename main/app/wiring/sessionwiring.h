#pragma once
// The agent's session as the program wires it: the connection sequence to the server, the
// connect command with its first-run set-up window, the identification window, and the lost-link prompt with the session's
// windows it takes down.
#include "agent/connectcommand.h"
#include "agent/etablirconnexion.h"
#include "agent/lostlinkprompt.h"
#include "app/wiring/identificationwiring.h"
#include "app/wiring/programcore.h"
#include "app/wiring/sessionwindows.h"
#include "foundation/windows/frminstallationwindow.h"

#include <functional>

namespace dalvora::app {

struct AgentWindowUnit;
class CallTrayUnit;
struct HistoryUnit;
class VoiceMailSubsystem;

struct SessionUnit {
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        HistoryUnit& history;
        std::function<void()> endProgram; // the identification window's close ends the program
        CallTrayUnit& callTray; // the connection set-up loads the call tray icon
        VoiceMailSubsystem& voiceMail; // its message window loads with the session
    };
    explicit SessionUnit(const Needs& needs);

    // ObjUtilisateur: the identification window of the login, the Nortel demonstration and the
    // server's line-name requests.
    IdentificationWindowOwner identification;
    agent::LostLinkPrompt lostLink;
    SessionWindowSet sessionWindows;
    agent::ConnectionSequence connection;
    foundation::FrmInstallationWindow installationWindow;
    agent::ConnectCommand connectCommand;
};

} // namespace dalvora::app
