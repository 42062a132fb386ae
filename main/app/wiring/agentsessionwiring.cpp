/*
 * Builds the objects of the agent's session and joins them: log-off, status bar, pause picker and
 * tray callback. They work on the same agent record, link and settings, so a change made through
 * one is seen by the others. Commands come in from the tray menu, from the link's handlers through
 * agentState, or from the softphone, and a log-off from any of them ends in the same logOff
 * object. That object closes the other subsystems through shutdown.
 */
#include "app/wiring/agentsessionwiring.h"

#include "app/wiring/agentwiring.h"
#include "app/wiring/calltraywiring.h"
#include "app/wiring/crmwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "supervision/supervisionowner.h"

namespace dalvora::app {

// Members are built in the order of their declaration, whatever the order of this list, and later
// ones take references to earlier ones. Log-off needs agentSession and shutdown; pausePicker calls
// statusBar.icons(), so the bar must be complete by then; trayCallback needs the bar, logOff and
// menuProfile; agentState needs logOff and trayCallback. acdOptions is not in the list because it
// is default-built, but the bar refers to it.
AgentSessionUnit::AgentSessionUnit(const Needs& n)
    : connectWindow(n.agent.connectFrm), agentSession(n.core.link.ctiLink),
      shutdown({.card = n.core.shared.dialerCard,
                .filters = n.history.filterEngine,
                .messages = n.messages,
                .callTray = n.callTray.tray(),
                .board = n.board,
                .boardTray = n.boardTray,
                .queues = n.queueWindows,
                .communication = n.communication,
                .contacts = n.core.crm.crmLink}),
      logOff({.agent = n.agent.connectFrm,
              .link = n.core.link.profileView,
              .session = agentSession,
              .peers = shutdown,
              .applications = n.core.kit.applicationEvents(),
              .sender = n.core.kit.serverSend,
              .socket = n.core.link.ctiLink,
              .settings = n.core.station.settings,
              .texts = n.core.shared.texts,
              .logs = n.core.station.logs,
              .forwardings = n.agent.forwardings,
              .pabx = n.core.link.pabx,
              .durations = n.core.shared.durations}),
      statusBar({.agent = n.agent.connectFrm,
                 .sender = n.core.kit.serverSend,
                 .socket = n.core.link.ctiLink,
                 .settings = n.core.station.settings,
                 .texts = n.core.shared.texts,
                 .forwardings = n.agent.forwardings,
                 .pabx = n.core.link.pabx,
                 .link = n.core.link.profileView,
                 .options = acdOptions,
                 .reasons = n.agent.pauseReasons,
                 .connector = &n.session.connectCommand},
                n.core.shared.clock, n.core.shared.durations),
      pausePicker({.settings = n.core.station.settings,
                   .agent = n.agent.connectFrm,
                   .sender = n.core.kit.serverSend,
                   .socket = n.core.link.ctiLink,
                   .icons = statusBar.icons(),
                   .reasons = n.agent.pauseReasons}),
      menuProfile(n.core.link.profile, n.agent.forwardings),
      trayCallback({.agent = n.agent.connectFrm,
                    .bar = statusBar,
                    .logOff = logOff,
                    .link = n.core.link.profileView,
                    .profile = menuProfile,
                    .calls = n.core.link.calls,
                    .pabx = n.core.link.pabx,
                    .forwardings = n.agent.forwardings,
                    .sender = n.core.kit.serverSend,
                    .socket = n.core.link.ctiLink,
                    .settings = n.core.station.settings,
                    .texts = n.core.shared.texts,
                    .logs = n.core.station.logs,
                    .questions = n.core.station.userQuestions(),
                    .durations = n.core.shared.durations,
                    .connector = &n.session.connectCommand}),
      agentState(n.agent.connectFrm, logOff, trayCallback)
{
    QObject::connect(&trayCallback, &agent::TrayCallback::supervisionRequested, &n.board,
                     &supervision::SupervisionOwner::openFromAgentMenu);
    // The softphone's end or unregistration logs the agent off as the menu does, without the
    // log-off-in-progress flag that the menu leaves.
    link::LinkFlags& flags = n.core.link.ctiLink.flags();
    // With logOff as the context, the connection ends when that member is destroyed, so the lambda
    // cannot run on a unit that is gone. The flags belong to the link and are captured by
    // reference, so the changes reach its other users.
    QObject::connect(&n.core.softphone.zoiper, &integrations::Zoiper::agentLogOffRequested, &logOff, [this, &flags] {
        // Both connection flags are dropped before the log-off, so that code it runs already finds
        // the connection marked as ended.
        flags.setFlag_InitConnexion(false);
        flags.setFlag_ConnexionOK(false);
        logOff.MnuDeconnexion_Click();
        // Has to follow the call: cleared before it, the flag would be set again by the log-off
        // and stay set.
        flags.setFlag_DemandeDeconnexion(false);
    });
}

} // namespace dalvora::app
