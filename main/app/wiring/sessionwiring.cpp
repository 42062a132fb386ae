/*
 * Assembles the agent's session from the units already built: the identification window, the
 * lost-link prompt, the window set, the connection sequence and the connect command. The connect
 * command drives the sequence, which in turn uses the identification window and the window set.
 * The link's close notices are attached last, when the objects they reach exist.
 */
#include "app/wiring/crmwiring.h"
#include "app/wiring/sessionwiring.h"

#include "app/wiring/agentwiring.h"
#include "app/wiring/calltraywiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/voicemailwiring.h"

namespace dalvora::app {

// Members are built in the order the struct declares them, and later ones take references to
// earlier ones: sessionWindows needs lostLink, connection needs identification and sessionWindows,
// and connectCommand needs connection, installationWindow and sessionWindows. Keep that order when
// adding or moving a member.
SessionUnit::SessionUnit(const Needs& n)
    : identification({.settings = n.core.station.settings,
                      .logs = n.core.station.logs,
                      .texts = n.core.shared.texts,
                      .questions = n.core.station.userQuestions(),
                      .durations = n.core.shared.durations,
                      .start = n.core.station.state},
                     {.pabx = n.core.link.pabx,
                      .profile = n.core.link.profile,
                      .flags = n.core.link.ctiLink.flags(),
                      .subscribers = n.history.voiceMailTables,
                      .applications = n.core.kit.applicationEvents(),
                      .link = n.core.link.linkAccess,
                      .endProgram = n.endProgram}),
      lostLink(n.core.link.ctiLink.flags()), sessionWindows(n.core.kit.kitHost, lostLink, n.callTray.tray(), n.voiceMail.messages()),
      connection({.link = n.core.link.ctiLink,
                  .session = n.core.link.session,
                  .profile = n.core.link.profile,
                  .identity = n.core.station.identity,
                  .pabx = n.core.link.pabx,
                  .agent = n.agent.connectFrm},
                 {.settings = n.core.station.settings,
                  .logs = n.core.station.logs,
                  .texts = n.core.shared.texts,
                  .questions = n.core.station.userQuestions(),
                  .identification = identification},
                 {.windows = &sessionWindows,
                  .subscribers = &n.history.subscribers,
                  .database = &n.history.agentDatabase,
                  .crm = &n.core.crm.crmLink,
                  .application = &n.core.kit.applicationPorts()}),
      installationWindow(n.core.shared.texts),
      connectCommand({.settings = n.core.station.settings,
                      .logs = n.core.station.logs,
                      .texts = n.core.shared.texts,
                      .questions = n.core.station.userQuestions(),
                      .identity = n.core.station.identity,
                      .durations = n.core.shared.durations,
                      .link = n.core.link.ctiLink,
                      .agent = n.agent.connectFrm,
                      .sequence = connection,
                      .installation = installationWindow,
                      .windows = &sessionWindows})
{
    // The link is built before the session, so its notices can only be given the identification
    // window here.
    n.core.link.closeNotices.setIdentificationWindow(identification);
    // With the prompt as receiver, Qt drops this connection when either object is destroyed.
    QObject::connect(&n.core.link.closeNotices, &LinkCloseNotices::lostLinkShown, &lostLink, &agent::LostLinkPrompt::show);
}

} // namespace dalvora::app
