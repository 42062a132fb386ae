/*
 * Builds the history objects in dependency order: the database and the tables first, then the
 * directory and the filtering engine that use them.
 */
#include "app/wiring/historywiring.h"

#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

// The header's member order sets the construction order. voiceMailTables is missing from this list
// but is default-constructed before subscribers needs it.
HistoryUnit::HistoryUnit(const ProgramCore& c)
    : agentDb(c.station.settings, c.station.identity, c.station.logs, c.shared.durations, c.station.questions),
      agentDatabase(agentDb), historyJournal(agentDb, c.station.settings, c.station.logs, c.shared.clock),
      speedDials(c.station.settings), subscribers(voiceMailTables),
      directory(agentDb, speedDials, subscribers, c.station.logs), callView(c.link.calls),
      filterEngine(agentDb, c.station.settings, c.station.logs, c.kit.serverSend, callView, subscribers,
                   c.shared.durations),
      directoryPort(directory)
{
}

} // namespace dalvora::app
