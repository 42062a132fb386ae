/*
 * Assembles the handling of server messages and the log-in that follows a connected socket. The
 * objects for acceptance, notices, agent states, ACD sessions, qualifications and ACD groups are
 * built over shared link flags, session and profile, so a change made by one is seen by the
 * others. Their addresses are gathered in handlers, which dispatchers receives with acceptance,
 * notices and the text dispatcher of serverMessages. The link is then given dispatchers as its
 * factory, and signals carry the results on to the windows, the status bar and the supervision
 * tray.
 */
#include "app/wiring/crmwiring.h"
#include "app/wiring/dispatchwiring.h"

#include "app/wiring/colleaguewiring.h"

#include "app/wiring/agentmenuwiring.h"
#include "app/wiring/agentsessionwiring.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/cardswiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/decoderwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/queuewiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/supervisionwiring.h"
#include "app/wiring/voicemailwiring.h"

namespace dalvora::app {

// The members build on one another, so their declaration order has to follow these dependencies:
// informationBox before acceptance; callSide and previousCall before agentStates; callSide and
// windowSender before acdSessions; acceptance and acdSessions before serverMessages; all the
// message objects before handlers, and handlers before dispatchers. One callSide serves
// agentStates, acdSessions and qualificationMessages, so the three act on the same calls and
// forwardings. The decoder is used twice, by serverMessages and as the csta entry of handlers.
// Since handlers holds plain addresses, some of members and some of other units, it owns nothing
// and those objects must outlive its use.
DispatchUnit::DispatchUnit(const Needs& n)
    : informationBox(n.core.station.userQuestions()),
      notices(n.core.link.ctiLink.flags(), n.core.link.session, n.core.link.profile, n.core.kit.serverSend, n.core.station.logs,
              &n.calls.dialler),
      acceptance({.flags = n.core.link.ctiLink.flags(),
                  .session = n.core.link.session,
                  .profile = n.core.link.profile,
                  .TabACD = n.core.shared.tabAcd,
                  .identity = n.core.station.identity},
                 {.settings = n.core.station.settings,
                  .logs = n.core.station.logs,
                  .texts = n.core.shared.texts,
                  .socket = n.core.link.ctiLink,
                  .window = n.core.link.linkAccess,
                  .clock = n.core.shared.timeOfDaySetter,
                  .box = informationBox},
                 {.subscribers = &n.history.subscribers,
                  .application = &n.core.kit.applicationPorts(),
                  .agent = &n.agentSession.agentState}),
      callSide(n.core.link.calls, n.agent.forwardings, n.core.link.pabx, n.decoder.announcements),
      previousCall(n.calls.popup, n.calls.frmCommunication, n.queues.messages, n.cards.pickers), tabAcdAgent(n.core.link.session),
      windowSender(n.core.link.ctiLink),
      agentStates({.flags = n.core.link.ctiLink.flags(), .profile = n.core.link.profile, .start = n.core.station.state},
                  {.settings = n.core.station.settings,
                   .logs = n.core.station.logs,
                   .sender = n.core.kit.serverSend,
                   .socket = n.core.link.ctiLink,
                   .durations = n.core.shared.durations,
                   .card = n.core.shared.dialerCard,
                   .agent = n.agentSession.agentState},
                  {.calls = &callSide, .softphone = &n.core.softphone.zoiper, .applications = &n.core.kit.applicationPorts(),
                   .windows = &previousCall}),
      acdSessions({.flags = n.core.link.ctiLink.flags(),
                   .session = n.core.link.session,
                   .profile = n.core.link.profile,
                   .identity = n.core.station.identity,
                   .qualifications = n.cards.qualifications},
                  {.settings = n.core.station.settings,
                   .logs = n.core.station.logs,
                   .socket = n.core.link.ctiLink,
                   .window = windowSender,
                   .identification = n.session.identification,
                   .agent = n.agentSession.agentState},
                  {.calls = &callSide,
                   .softphone = &n.core.softphone.zoiper,
                   .wrapUp = &n.agentSession.acdOptions,
                   .supervision = &n.supervision.sessionStart,
                   .inactivity = nullptr}), // Timer_Activite_Mouse's ticks take no action
      serverMessages({.link = n.core.link.ctiLink,
                      .state = {.flags = n.core.link.ctiLink.flags(),
                                .session = n.core.link.session,
                                .identity = n.core.station.identity},
                      .acceptance = acceptance,
                      .settings = n.core.station.settings,
                      .logs = n.core.station.logs,
                      .texts = n.core.shared.texts,
                      .questions = n.core.station.userQuestions(),
                      .sender = n.core.kit.serverSend,
                      .peers = {.sessions = &acdSessions},
                      .callMenu = n.agent.callMenu,
                      .start = n.core.station.state,
                      .sound = n.calls.sound,
                      .agent = n.agentSession.agentState,
                      .events = n.core.kit.applicationEvents(),
                      .exports = n.core.kit.applicationPorts(),
                      .decoder = n.decoder.decoder,
                      .simulatedLines = n.simulatedLines,
                      .recording = {.calls = n.core.link.calls,
                                    .announcements = n.decoder.announcements,
                                    .window = n.calls.frmCommunication,
                                    .buttons = n.calls.actionButtons,
                                    .rights = n.calls.callContext,
                                    .events = n.core.kit.applicationPorts(),
                                    .clock = n.core.shared.clock,
                                    .logs = n.core.station.logs},
                      .subscribers = n.history.voiceMailTables,
                      .softphone = n.core.softphone.zoiper,
                      .families = {&n.voiceMail.keywords(), &n.supervision.keywords, &n.colleagues.keywords}}),
      qualificationMessages(n.cards.qualifications, n.core.station.logs, {.pauses = &n.agent.pauseReasons, .calls = &callSide}),
      acdGroups(n.core.link.ctiLink.flags(), n.core.shared.tabAcd, tabAcdAgent, n.core.station.logs),
      handlers{.callIdentification = &serverMessages.identification,
               .mailbox = &n.voiceMail.mailboxMessages(),
               .voiceMessages = &n.voiceMail.voiceMessages(),
               .voiceMailCall = &n.voiceMail.studioMessages(),
               .simulatedLines = &serverMessages.simulatedLineResults,
               .acdSession = &acdSessions,
               .agentStates = &agentStates,
               .waitingCalls = &n.queues.messages,
               .cards = &n.cards.messages,
               .qualification = &qualificationMessages,
               .acdGroups = &acdGroups,
               .csta = &n.decoder.decoder,
               .lineStatus = &n.lineStatus},
      dispatchers({.acceptance = acceptance,
                   .notices = notices,
                   .text = serverMessages.dispatcher,
                   .handlers = handlers,
                   .logs = n.core.station.logs}),
      login({.flags = n.core.link.ctiLink.flags(), .session = n.core.link.session, .identity = n.core.station.identity},
            {.settings = n.core.station.settings,
             .logs = n.core.station.logs,
             .durations = n.core.shared.durations,
             .start = n.core.station.state,
             .connection = n.core.link.linkAccess,
             .identification = n.session.identification},
            {.database = &n.history.agentDatabase, .crm = &n.core.crm.crmLink})
{
    // profileView was already given to the decoder as its rights, before agentStates existed.
    // Setting the state messages here closes that loop without rebuilding the decoder.
    n.core.link.profileView.setStateMessages(agentStates);
    // acceptance is built without any reference to the supervision unit, so it asks for the tray
    // by signal.
    QObject::connect(&acceptance, &session::LoginAcceptance::supervisionTrayRequested, &n.supervision.tray,
                     &supervision::SupVylSystray::load);
    // The wrap-up time travels from the state messages to the status bar this way, which keeps
    // agentStates free of any reference to that window.
    QObject::connect(&agentStates, &session::AgentStateMessages::wrapUpTimeShown, &n.agentSession.statusBar,
                     &agent::StatusBar::setCpt_TpsWrapUp);
    // The queue display's mode was built earlier with the queues; it needs the ACD groups, which
    // exist only from this unit on, together with the session's connection.
    n.queues.mode.setSources(acdGroups, n.session.connection);
    // This hides the message menu of the voice mail's own window; acceptance decides when, the
    // window how.
    QObject::connect(&acceptance, &session::LoginAcceptance::messageMenuHidden, &n.voiceMail.messages(),
                     &voicemail::MessageWindow::hideMnuMessage);
    // The pickers belong to the cards unit, which is also where qualificationMessages takes its
    // qualifications from, so the window shown and the message handler work from the same unit.
    QObject::connect(&qualificationMessages, &session::QualificationMessages::qualificationWindowRequested,
                     &n.cards.pickers, &features::QualificationPickers::showAcd);
    // The notice is a separate window from informationBox: acceptance calls the box directly
    // through its services, while this text leaves by signal.
    QObject::connect(&acceptance, &session::LoginAcceptance::infoRequested, &n.cards.notice,
                     &features::InfoNotice::display);
    // The agent menu form is older than acceptance and acdGroups, so its wiring has to wait for
    // this constructor body, where both are complete.
    wireAgentMenu(n.agent.connectFrm, {.acceptance = acceptance,
                                       .acdGroups = acdGroups,
                                       .texts = n.core.shared.texts,
                                       .communication = n.calls.frmCommunication});
    // The same communication window is passed to serverMessages for recording, so the button shown
    // or hidden here is on the window that the recording messages work with.
    QObject::connect(&notices, &session::ServerNotices::recorderButtonVisible, &n.calls.frmCommunication,
                     &cti::CommunicationWindow::setRecordingButtonVisible);
    // Done in the body and not in the initialiser list, because a dispatcher reaches every object
    // in handlers and these must be built first. The link receives an address, so dispatchers has
    // to outlive the link's use of it.
    n.core.link.ctiLink.setDispatcherFactory(&dispatchers);
    // A reconnection asked for at the lost-link prompt takes the same slot as the connection
    // command, so both follow one path.
    QObject::connect(&n.session.lostLink, &agent::LostLinkPrompt::connectionRequested, &n.session.connectCommand,
                     &agent::ConnectCommand::MnuConnexion_Click);
    // The socket passed by the signal is not needed, because login already has its connection
    // through linkAccess. The lambda captures this, so the unit must not be moved; with login as
    // context object the connection ends when login is destroyed.
    QObject::connect(&n.core.link.ctiLink, &link::CtiLink::socketConnected, &login,
                     [this](link::FrmWinsock&) { login.connected(); });
}

} // namespace dalvora::app
