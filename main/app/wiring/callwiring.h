#pragma once
// The calls as the program wires them: the call context over the link, the dialler and its
// number plan, the incoming-call popup, the communication window, and how a new call is
// presented (automatic answer, ring, labels, action buttons).
#include "app/wiring/callpeers.h"
#include "app/wiring/programcore.h"
#include "calls/dialler.h"
#include "calls/failurewatch.h"
#include "calls/incomingcall.h"
#include "calls/missedcall.h"
#include "calls/numberformat.h"
#include "cti/actionbuttons.h"
#include "cti/autoanswer.h"
#include "cti/calllabels.h"
#include "cti/callpresentation.h"
#include "cti/communicationwindow.h"
#include "cti/incomingring.h"
#include "platform/sound.h"

namespace dalvora::app {

struct HistoryUnit;

struct CallUnit {
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
    };
    explicit CallUnit(const Needs& needs);

    LinkCallContext callContext;
    calls::AutoAnswerWindow autoAnswerWindow;
    calls::NumberFormatter formatter;
    calls::Dialler dialler;
    calls::MissedCallSignal missedCalls;
    calls::IncomingCallPopup popup;
    cti::CommunicationWindow frmCommunication;
    cti::TrayCallWindow systrayCall;
    AutoAnswerArmView autoAnswerArm;
    cti::AutoAnswer autoAnswer;
    PopupCallWindow popupWindow;
    platform::QtSound sound;
    cti::IncomingRing ring;
    cti::CallLabels callLabels;
    cti::ActionButtons actionButtons;
    cti::CallPresentation callPresentation;
};

} // namespace dalvora::app
