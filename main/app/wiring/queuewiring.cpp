/*
 * Builds the queue displays over one bundle of services that the list and the windows share, then
 * hands the wallboard, list and windows to the message handler. The display-mode view answers from
 * two pointers that may be null.
 */
#include "app/wiring/queuewiring.h"

#include "agent/etablirconnexion.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "session/acdgroups.h"
#include "session/acdgroups.h"

namespace dalvora::app {

// Without groups the answer is false, so no waiting is reported.
bool QueueDisplayModeView::Flag_AttenteACD() const { return m_groups != nullptr && m_groups->Flag_AttenteACD(); }

// The default is the opposite here: without a connection the answer is true.
bool QueueDisplayModeView::AffAttente() const { return m_connection == nullptr || m_connection->AffAttente(); }

// The services are filled by position, so their order must follow the type's own.
QueueDisplays::QueueDisplays(const Peers& p)
    : services{p.settings, p.logs,     p.clock,     p.durations,    p.serverSend,
               p.socket,   p.identity, p.directory, p.applications, references},
      counter(p.settings), list(services), wallboard(p.settings, p.logs, p.clock, list, counter),
      windows(services, screen), filter(p.settings, p.groups, p.order), messages(mode, {wallboard, list, windows}, references, p.logs)
{
}

// Only picks the peers out of the program's units; the constructor above builds the members.
QueueDisplays::QueueDisplays(const Needs& n)
    : QueueDisplays(Peers{.settings = n.core.station.settings,
                          .logs = n.core.station.logs,
                          .clock = n.core.shared.clock,
                          .durations = n.core.shared.durations,
                          .serverSend = n.core.kit.serverSend,
                          .socket = n.core.link.ctiLink,
                          .identity = n.core.station.identity,
                          .directory = n.history.directoryPort,
                          .applications = n.core.kit.applicationPorts(),
                          .groups = n.core.shared.tabAcd,
                          .order = n.core.shared.texts.order()})
{
}

} // namespace dalvora::app
