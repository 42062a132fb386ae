#pragma once
// The call windows, built once the main window has loaded the dictionary: the incoming-call
// window, the communication window with its rows and commands, and the dial pad.
#include "app/wiring/programcore.h"
#include "calls/callcommands.h"
#include "calls/callrows.h"
#include "calls/dialpad.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "calls/windows/frmcall.h"

namespace dalvora::app {

struct CallUnit;
struct HistoryUnit;
class VoiceMailSubsystem;

struct CallWindowsUnit {
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
        CallUnit& calls;
        VoiceMailSubsystem& voiceMail; // its windows sit on the dial pad
    };
    explicit CallWindowsUnit(const Needs& needs);

    calls::FrmCall frmCall;
    calls::CallRows callRows;
    calls::CallCommandDispatcher callCommands;
    calls::DialPad dialPad;
    calls::FormClavier formClavier;
    calls::FormAppelSortantCsta formAppelSortantCsta;
};

} // namespace dalvora::app
