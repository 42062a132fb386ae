#pragma once
// The call windows, built once the main window has loaded the dictionary: the incoming-call
// window, the communication window with its frame, rows, commands and tools, the dial pad with
// its panels, the tray call icon, the call tray icon's menu and the missed-call notice.
#include "app/wiring/callwindows.h"
#include "app/wiring/programcore.h"
#include "calls/callcommands.h"
#include "calls/callrows.h"
#include "calls/dialpad.h"
#include "calls/dialpadpanel.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "calls/windows/frmcall.h"

namespace dalvora::app {

class CallTrayUnit;
struct CallUnit;
struct HistoryUnit;
struct SessionUnit;
class VoiceMailSubsystem;

struct CallWindowsUnit {
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
        CallUnit& calls;
        VoiceMailSubsystem& voiceMail; // its windows sit on the dial pad
        CallTrayUnit& callTray;
        SessionUnit& session;          // the voice-mail menus may bring the session up
    };
    explicit CallWindowsUnit(const Needs& needs);

    calls::FrmCall frmCall;
    calls::CallRows callRows;
    calls::CallCommandDispatcher callCommands;
    calls::DialPad dialPad;
    calls::DialPadPanel dialPadPanel;
    calls::FormClavier formClavier;
    CallWindowsParts parts;
    calls::FormAppelSortantCsta& formAppelSortantCsta;
};

} // namespace dalvora::app
