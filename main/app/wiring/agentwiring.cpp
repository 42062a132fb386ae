/*
 * Builds the agent window from the program's shared pieces and ties it to two of the link's
 * signals: one shows the window as disconnected, the other passes an ACD request to setAgentACD.
 */
#include "app/wiring/agentwiring.h"

#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

// Declaration order matters here: callMenu is built before forwardings, which takes it, and
// connectFrm comes after forwardings and timeOfDay, which it is given.
AgentWindowUnit::AgentWindowUnit(const ProgramCore& c)
    : forwardings(c.station.settings, c.kit.serverSend, c.shared.texts, c.link.profileView, callMenu),
      connectFrm(agent::ConnectFRM::Services{.logs = c.station.logs,
                                             .texts = c.shared.texts,
                                             .settings = c.station.settings,
                                             .sender = c.kit.serverSend,
                                             .socket = c.link.ctiLink,
                                             .forwardings = forwardings,
                                             .pabx = c.link.pabx,
                                             .link = c.link.profileView,
                                             .applications = c.kit.applicationEvents(),
                                             .timeOfDay = timeOfDay,
                                             .durations = c.shared.durations})
{
    // connectFrm is also the context object, so Qt drops the connection when it is destroyed and
    // the captured this is not used afterwards.
    QObject::connect(&c.link.closeNotices, &LinkCloseNotices::disconnectedShown, &connectFrm,
                     [this](const QString& tip) { showAgentDisconnected(connectFrm, tip); });
    QObject::connect(&c.link.ctiLink, &link::CtiLink::agentACDRequested, &connectFrm, &agent::ConnectFRM::setAgentACD);
}

} // namespace dalvora::app
