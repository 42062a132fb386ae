#include "app/wiring/agentsessionwiring.h"

#include "app/wiring/agentwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/stationwiring.h"
#include "supervision/supervisionowner.h"

namespace dalvora::app {

AgentSessionUnit::AgentSessionUnit(const Needs& n)
    : connectWindow(n.agent.connectFrm), agentSession(n.link.ctiLink),
      shutdown(n.shared.dialerCard, n.history.filterEngine, n.board, n.queueWindows),
      logOff({.agent = n.agent.connectFrm,
              .link = n.link.profileView,
              .session = agentSession,
              .peers = shutdown,
              .applications = n.kit.applicationEvents(),
              .sender = n.kit.serverSend,
              .socket = n.link.ctiLink,
              .settings = n.station.settings,
              .texts = n.shared.texts,
              .logs = n.station.logs,
              .renvois = n.agent.renvois,
              .pabx = n.link.pabx,
              .durations = n.shared.durations}),
      statusBar({.agent = n.agent.connectFrm,
                 .sender = n.kit.serverSend,
                 .socket = n.link.ctiLink,
                 .settings = n.station.settings,
                 .texts = n.shared.texts,
                 .renvois = n.agent.renvois,
                 .pabx = n.link.pabx,
                 .link = n.link.profileView,
                 .options = acdOptions,
                 .reasons = n.agent.pauseReasons,
                 .connector = &n.session.connectCommand},
                n.shared.clock, n.shared.durations),
      pausePicker({.settings = n.station.settings,
                   .agent = n.agent.connectFrm,
                   .sender = n.kit.serverSend,
                   .socket = n.link.ctiLink,
                   .icons = statusBar.icons(),
                   .reasons = n.agent.pauseReasons}),
      menuProfile(n.link.profile),
      trayCallback({.agent = n.agent.connectFrm,
                    .bar = statusBar,
                    .logOff = logOff,
                    .link = n.link.profileView,
                    .profile = menuProfile,
                    .calls = n.link.calls,
                    .pabx = n.link.pabx,
                    .renvois = n.agent.renvois,
                    .sender = n.kit.serverSend,
                    .socket = n.link.ctiLink,
                    .settings = n.station.settings,
                    .texts = n.shared.texts,
                    .logs = n.station.logs,
                    .questions = n.station.userQuestions(),
                    .durations = n.shared.durations,
                    .connector = &n.session.connectCommand}),
      agentState(n.agent.connectFrm, logOff, trayCallback)
{
    QObject::connect(&trayCallback, &agent::TrayCallback::supervisionRequested, &n.board,
                     &supervision::SupervisionOwner::openFromAgentMenu);
}

} // namespace dalvora::app
