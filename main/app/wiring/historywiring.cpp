#include "app/wiring/historywiring.h"

#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

HistoryUnit::HistoryUnit(const Needs& n)
    : agentDb(n.station.settings, n.station.identity, n.station.logs, n.shared.durations, n.station.questions),
      agentDatabase(agentDb), historyJournal(agentDb, n.station.settings, n.station.logs, n.shared.clock),
      speedDials(n.station.settings), subscribers(voiceMailTables),
      directory(agentDb, speedDials, subscribers, n.station.logs), callView(n.link.calls),
      filterEngine(agentDb, n.station.settings, n.station.logs, n.kit.serverSend, callView, subscribers,
                   n.shared.durations),
      directoryPort(directory)
{
}

} // namespace dalvora::app
