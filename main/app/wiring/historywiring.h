#pragma once
// The call history as the program wires it: the agent database and its journal, the speed
// dials, the voice-mail subscribers and the directory over them, and the filtering rules.
#include "app/wiring/linkadapters.h"
#include "app/wiring/programcore.h"
#include "app/wiring/voicemailwiring.h"
#include "app/wiring/directoryport.h"
#include "app/wiring/historyadapters.h"
#include "history/agentdb.h"
#include "history/directorylookup.h"
#include "history/filterengine.h"
#include "history/historyjournal.h"
#include "history/speeddialstore.h"
#include "voicemail/majboite.h"

namespace dalvora::app {

struct HistoryUnit {
    explicit HistoryUnit(const ProgramCore& core);

    history::AgentDb agentDb;
    AgentDatabaseAccess agentDatabase;
    history::HistoryJournal historyJournal;
    history::SpeedDialStore speedDials; // the speed-dial editor writes it
    voicemail::MajBoite voiceMailTables;
    const VoiceMailSubscribers subscribers;
    const history::DirectoryLookup directory;
    const cti::TabComCalls callView;
    history::FilterEngine filterEngine;
    const cti::DirectoryLookupPort directoryPort; // the directory as the decoder reads it
};

} // namespace dalvora::app
