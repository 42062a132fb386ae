#include "app/wiring/queuewiring.h"

#include "agent/etablirconnexion.h"
#include "session/acdgroups.h"

namespace dalvora::app {

bool QueueDisplayModeView::Flag_AttenteACD() const { return m_groups != nullptr && m_groups->Flag_AttenteACD(); }

bool QueueDisplayModeView::AffAttente() const { return m_connection == nullptr || m_connection->AffAttente(); }

QueueDisplays::QueueDisplays(const Peers& p)
    : services{p.settings, p.logs,     p.clock,     p.durations,    p.serverSend,
               p.socket,   p.identity, p.directory, p.applications, references},
      counter(p.settings), list(services), wallboard(p.settings, p.logs, p.clock, list, counter),
      windows(services, screen), filter(p.settings, p.groups), messages(mode, {wallboard, list, windows}, references, p.logs)
{
}

} // namespace dalvora::app
