#include "app/wiring/dispatchwiring.h"

#include "app/wiring/agentmenuwiring.h"
#include "app/wiring/agentsessionwiring.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/decoderwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/queuewiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/supervisionwiring.h"
#include "app/wiring/voicemailwiring.h"

namespace dalvora::app {

DispatchUnit::DispatchUnit(const Needs& n)
    : informationBox(n.station.userQuestions()),
      notices(n.link.ctiLink.flags(), n.link.session, n.link.profile, n.kit.serverSend, n.station.logs,
              &n.calls.dialler),
      acceptance({.flags = n.link.ctiLink.flags(),
                  .session = n.link.session,
                  .profile = n.link.profile,
                  .TabACD = n.shared.tabAcd,
                  .identity = n.station.identity},
                 {.settings = n.station.settings,
                  .logs = n.station.logs,
                  .texts = n.shared.texts,
                  .socket = n.link.ctiLink,
                  .window = n.link.linkAccess,
                  .clock = n.shared.timeOfDaySetter,
                  .box = informationBox},
                 {.subscribers = &n.history.subscribers,
                  .application = &n.kit.applicationPorts(),
                  .agent = &n.agentSession.agentState}),
      callSide(n.link.calls, n.agent.renvois, n.link.pabx, n.decoder.annonces),
      previousCall(n.calls.popup, n.calls.frmCommunication, n.queues.messages), tabAcdAgent(n.link.session),
      windowSender(n.link.ctiLink),
      agentStates({.flags = n.link.ctiLink.flags(), .profile = n.link.profile, .start = n.station.state},
                  {.settings = n.station.settings,
                   .logs = n.station.logs,
                   .sender = n.kit.serverSend,
                   .socket = n.link.ctiLink,
                   .durations = n.shared.durations,
                   .card = n.shared.dialerCard,
                   .agent = n.agentSession.agentState},
                  {.calls = &callSide, .softphone = nullptr, .applications = &n.kit.applicationPorts(),
                   .windows = &previousCall}),
      acdSessions({.flags = n.link.ctiLink.flags(),
                   .session = n.link.session,
                   .profile = n.link.profile,
                   .identity = n.station.identity,
                   .qualifications = qualifications},
                  {.settings = n.station.settings,
                   .logs = n.station.logs,
                   .socket = n.link.ctiLink,
                   .window = windowSender,
                   .identification = n.session.identification,
                   .agent = n.agentSession.agentState},
                  {.calls = &callSide,
                   .softphone = nullptr,
                   .wrapUp = &n.agentSession.acdOptions,
                   .supervision = &n.supervision.sessionStart,
                   .inactivity = nullptr}),
      textStyle(n.link.ctiLink.flags(), n.link.session, &n.supervision.keywords, &acdSessions),
      qualificationMessages(qualifications, n.station.logs, {.pauses = &n.agent.pauseReasons, .calls = &callSide}),
      acdGroups(n.link.ctiLink.flags(), n.shared.tabAcd, tabAcdAgent, n.station.logs),
      handlers{.mailbox = &n.voiceMail.mailboxMessages(),
               .voiceMessages = &n.voiceMail.voiceMessages(),
               .acdSession = &acdSessions,
               .agentStates = &agentStates,
               .waitingCalls = &n.queues.messages,
               .qualification = &qualificationMessages,
               .acdGroups = &acdGroups,
               .csta = &n.decoder.decoder},
      pendingOwners(n.station.logs),
      dispatchers({.acceptance = acceptance,
                   .notices = notices,
                   .text = textStyle,
                   .handlers = handlers,
                   .logs = n.station.logs}),
      login({.flags = n.link.ctiLink.flags(), .session = n.link.session, .identity = n.station.identity},
            {.settings = n.station.settings,
             .logs = n.station.logs,
             .durations = n.shared.durations,
             .start = n.station.state,
             .connection = n.link.linkAccess,
             .identification = n.session.identification},
            {.database = &n.history.agentDatabase, .crm = nullptr})
{
    n.link.profileView.setStateMessages(agentStates);
    QObject::connect(&agentStates, &link::AgentStateMessages::wrapUpTimeShown, &n.agentSession.statusBar,
                     &agent::StatusBar::setCpt_TpsWrapUp);
    n.queues.mode.setSources(acdGroups, n.session.connection);
    pendingOwners.wire({.tray = n.agentSession.trayCallback,
                        .acceptance = acceptance,
                        .acdGroups = acdGroups,
                        .notices = notices,
                        .qualifications = qualificationMessages});
    wireAgentMenu(n.agent.connectFrm, {.acceptance = acceptance,
                                       .acdGroups = acdGroups,
                                       .texts = n.shared.texts,
                                       .communication = n.calls.frmCommunication});
    QObject::connect(&notices, &link::ServerNotices::recorderButtonVisible, &n.calls.frmCommunication,
                     &cti::CommunicationWindow::setRecordingButtonVisible);
    n.link.ctiLink.setDispatcherFactory(&dispatchers);
    QObject::connect(&n.session.lostLink, &agent::LostLinkPrompt::connectionRequested, &n.session.connectCommand,
                     &agent::ConnectCommand::MnuConnexion_Click);
    QObject::connect(&n.link.ctiLink, &link::CtiLink::socketConnected, &login,
                     [this](link::FrmWinsock&) { login.connecte(); });
}

} // namespace dalvora::app
