#pragma once
// The CSTA decoder as the program wires it: its ports into the history and the filtering
// rules, the correspondents' numbers, the call features it opens, and the call table's
// requests to the history, the communication list and the popup.
#include "app/wiring/callpeers.h"
#include "app/wiring/programcore.h"
#include "cti/callannouncements.h"
#include "cti/correspondentnumbers.h"
#include "cti/cstadecoder.h"
#include "app/wiring/historyadapters.h"

namespace dalvora::app {

struct CallUnit;
struct HistoryUnit;
struct QueueDisplays;
class VoiceMailSubsystem;

struct DecoderUnit {
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
        CallUnit& calls;
        QueueDisplays& queues;
        VoiceMailSubsystem& voiceMail;
    };
    explicit DecoderUnit(const Needs& needs);

    cti::CallAnnouncements announcements;
    cti::HistoryJournalPort journalPort;
    cti::FilterEnginePort filterPort;
    cti::CorrespondentNumbers correspondents;
    CallFeatureAccess features;
    cti::CstaDecoder decoder;
};

} // namespace dalvora::app
