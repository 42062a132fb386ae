#include "app/wiring/agentwiring.h"

#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

AgentWindowUnit::AgentWindowUnit(const Needs& n)
    : renvois(n.station.settings, n.kit.serverSend, n.shared.texts, n.link.profileView, callMenu),
      connectFrm(agent::ConnectFRM::Services{.logs = n.station.logs,
                                             .texts = n.shared.texts,
                                             .settings = n.station.settings,
                                             .sender = n.kit.serverSend,
                                             .socket = n.link.ctiLink,
                                             .renvois = renvois,
                                             .pabx = n.link.pabx,
                                             .link = n.link.profileView,
                                             .applications = n.kit.applicationEvents(),
                                             .timeOfDay = timeOfDay,
                                             .durations = n.shared.durations})
{
    QObject::connect(&n.link.closeNotices, &LinkCloseNotices::disconnectedShown, &connectFrm,
                     [this](const QString& tip) { showAgentDisconnected(connectFrm, tip); });
    QObject::connect(&n.link.ctiLink, &link::CtiLink::agentACDRequested, &connectFrm, &agent::ConnectFRM::setAgentACD);
}

} // namespace dalvora::app
