#include "app/wiring/sessionwiring.h"

#include "app/wiring/agentwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

SessionUnit::SessionUnit(const Needs& n)
    : identification(n.station.logs), lostLink(n.link.ctiLink.flags()), sessionWindows(n.kit.kitHote, lostLink),
      connection({.link = n.link.ctiLink,
                  .session = n.link.session,
                  .profile = n.link.profile,
                  .identity = n.station.identity,
                  .pabx = n.link.pabx,
                  .agent = n.agent.connectFrm},
                 {.settings = n.station.settings,
                  .logs = n.station.logs,
                  .texts = n.shared.texts,
                  .questions = n.station.userQuestions(),
                  .identification = identification},
                 {.windows = &sessionWindows,
                  .subscribers = &n.history.subscribers,
                  .database = &n.history.agentDatabase,
                  .crm = nullptr,
                  .application = &n.kit.applicationPorts()}),
      installationDialog(n.shared.texts),
      connectCommand({.settings = n.station.settings,
                      .logs = n.station.logs,
                      .texts = n.shared.texts,
                      .questions = n.station.userQuestions(),
                      .identity = n.station.identity,
                      .durations = n.shared.durations,
                      .link = n.link.ctiLink,
                      .agent = n.agent.connectFrm,
                      .sequence = connection,
                      .installation = installationDialog,
                      .windows = &sessionWindows})
{
    QObject::connect(&n.link.closeNotices, &LinkCloseNotices::lostLinkShown, &lostLink, &agent::LostLinkPrompt::show);
}

} // namespace dalvora::app
