// Dalvora: builds the objects of the program and wires them, one unit per subsystem, each on
// the units built before it. A unit (app/wiring/) holds its subsystem's objects as members and
// takes a Needs struct by name: the program's core and the units it builds on. The order below
// is the order of construction; the units go down in reverse.
#include "app/program.h"

#include "app/wiring/aboutwiring.h"
#include "app/wiring/agentline.h"
#include "app/wiring/agentsessionwiring.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/applicationwiring.h"
#include "app/wiring/callfeatures.h"
#include "app/wiring/calltraywiring.h"
#include "app/wiring/callwindowswiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/cardswiring.h"
#include "app/wiring/chatwiring.h"
#include "app/wiring/colleaguewiring.h"
#include "app/wiring/configurationwiring.h"
#include "app/wiring/crmwiring.h"
#include "app/wiring/databasewindowswiring.h"
#include "app/wiring/decoderwiring.h"
#include "app/wiring/dispatchwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/integrationswiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/mailclientwiring.h"
#include "app/wiring/mainwindowwiring.h"
#include "app/wiring/notificationarea.h"
#include "app/wiring/parkwiring.h"
#include "app/wiring/programend.h"
#include "app/wiring/queuewiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/simulatedlinewiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/supervisionwiring.h"
#include "app/wiring/terminationsignal.h"
#include "app/wiring/voicemailwiring.h"
#include "app/wiring/windowswiring.h"
#include "platform/clock.h"
#include "agent/windows/connectwindow.h"
#include "voicemail/windows/voicemailviews.h"

#include <QTimer>

namespace dalvora::app {

// Returns 0 without running the host in two cases, a setup-only command and a main window that
// does not load; otherwise the result is that of host.run. The units are locals of this function,
// so references to them hold until it returns and no longer.
int runProgram(const QString& line, ProgramHost& host)
{
    // Declared before the units, this and termination are destroyed after them.
    const platform::ProgramEnd::Run run;
    TerminationSignal termination;
    StationUnit station(line, host);
    // This return must stay ahead of the units that make windows: main gives a setup command a
    // plain QCoreApplication, and Qt ends the process when a widget is created without a
    // QApplication.
    if (station.state.setupOnly)
        return 0;
    // Durations, listener ports and the bus address are asked of the host, so a host other than
    // the application's, as in the end-to-end tests, can set its own.
    SharedServices shared(station, host.durations());
    const ListenerPorts ports = host.listenerPorts();
    LinkUnit link({.station = station, .shared = shared});
    CrmUnit crm({.station = station, .link = link, .shared = shared, .busAddress = host.applicationBusAddress()});
    EventsAndKitUnit kit({.station = station, .shared = shared, .link = link, .crm = crm});
    SoftphoneUnit softphone({.station = station, .shared = shared, .link = link, .kit = kit});
    // Groups the six units built so far, so that a later unit names one member instead of six. The
    // units above cannot use it and list what they need one by one.
    const ProgramCore core{
        .station = station, .shared = shared, .link = link, .kit = kit, .crm = crm, .softphone = softphone};
    AgentWindowUnit agent(core);
    HistoryUnit history(core);
    CallUnit calls({.core = core, .history = history});
    CallTrayUnit callTray({.core = core, .agent = agent, .calls = calls});
    QueueDisplays queues(QueueDisplays::Needs{.core = core, .history = history});
    // Stands after the call and agent units that it takes, and before the decoder, the session and
    // the call windows, which take it in turn.
    VoiceMailSubsystem voiceMail(
        VoiceMailSubsystem::Needs{.core = core, .history = history, .calls = calls, .agent = agent});
    DecoderUnit decoder({.core = core, .history = history, .calls = calls, .queues = queues, .voiceMail = voiceMail});
    ChatUnit chat({.core = core, .history = history, .calls = calls});
    // Takes only the agents part of the chat unit, so that part must exist by now; the chat
    // windows wait until dispatch is built.
    SupervisionUnit supervision(SupervisionUnit::Needs{.core = core, .agent = agent, .history = history, .calls = calls,
                                                       .voiceMail = voiceMail, .chat = chat.agents,
                                                       .datagramPort = ports.boardDatagrams});
    // Captures nothing but the host, so it can be handed to the session before the rest of the
    // program exists, and copied again further down.
    const auto endProgram = [&host] { quitProgram(host); };
    SessionUnit session(
        {.core = core, .agent = agent, .history = history, .endProgram = endProgram, .callTray = callTray,
         .voiceMail = voiceMail});
    // The unit is built first and loaded in a separate step, so the load already finds the
    // session, the calls and the agent in place.
    MainWindowUnit main({.core = core, .agent = agent, .calls = calls, .session = session, .ports = ports.local});
    // A failed load leaves with code 0; the units built so far are destroyed and the ones below
    // are not constructed.
    if (!main.mainWindow.load())
        return 0;
    SimulatedLineUnit simulatedLines({.core = core, .calls = calls, .mainWindow = main});
    // The windows take their captions from the dictionary that the load read.
    CallWindowsUnit callWindows(
        {.core = core, .history = history, .calls = calls, .voiceMail = voiceMail, .callTray = callTray,
         .session = session});
    ColleagueUnit colleagues({.core = core, .history = history, .calls = calls, .callWindows = callWindows,
                              .supervision = supervision});
    // Draws on parts of several units: the supervision board and its tray, the queue windows, the
    // messages and the communication form. This is why it comes after them although it concerns
    // the agent.
    AgentSessionUnit agentSession({.core = core, .agent = agent, .history = history, .session = session,
                                   .board = supervision.owner, .boardTray = supervision.tray, .queueWindows = queues.windows, .callTray = callTray,
                                   .messages = voiceMail.messages(), .communication = calls.frmCommunication});
    CallFeatureSet callFeatures(CallFeatureSet::Needs{.core = core, .agent = agent, .calls = calls,
                                                      .callWindows = callWindows, .agentSession = agentSession,
                                                      .history = history});
    CallCardsUnit cards({.core = core, .history = history, .calls = calls, .decoder = decoder});
    // Its decoder is handed to dispatch below, while it needs the dial pad of the call windows
    // itself, which fixes its place between the two.
    LineStatusUnit lineStatus({.core = core, .agent = agent, .session = session, .agentSession = agentSession,
                               .callFeatures = callFeatures, .callTray = callTray,
                               .dialPad = callWindows.dialPadPanel});
    // Builds on fourteen members, nearly the whole program so far, so it comes after the line
    // status, the simulated lines and the cards. What reacts to its parts, such as park, the chat
    // windows and the agent notices, follows it.
    DispatchUnit dispatch({.core = core, .agent = agent, .history = history, .calls = calls, .queues = queues,
                           .voiceMail = voiceMail, .decoder = decoder, .supervision = supervision,
                           .colleagues = colleagues, .session = session, .agentSession = agentSession,
                           .lineStatus = lineStatus.decoder, .simulatedLines = simulatedLines.server, .cards = cards});
    ParkUnit park({.core = core, .history = history, .calls = calls, .callWindows = callWindows,
                   .supervision = supervision, .dispatch = dispatch, .chat = chat.agents});
    ChatWindowsUnit chatWindows(
        {.core = core, .chat = chat, .callWindows = callWindows, .dispatch = dispatch, .main = main});
    AgentNoticeUnit agentNotices({.core = core, .agent = agent, .agentSession = agentSession, .dispatch = dispatch});
    // Second step for the call windows. They had to exist before callFeatures and, through the
    // colleagues, before dispatch, yet their requests go to those same units. The cycle is broken
    // by building the windows first and connecting their requests once the targets exist.
    callWindows.parts.wireRequests({.tray = agentSession.trayCallback,
                                    .acceptance = dispatch.acceptance,
                                    .notices = dispatch.notices,
                                    .features = callFeatures.menuCommands(),
                                    .keywords = dispatch.serverMessages.connection,
                                    .notice = cards.notice});
    DatabaseWindowsUnit databaseWindows({.core = core, .history = history, .calls = calls, .callWindows = callWindows,
                                         .decoder = decoder, .dispatch = dispatch});
    // The same kind of cycle: the database windows need the call windows, which need callTray, so
    // callTray receives the database windows only here.
    callTray.bindDatabaseWindows(databaseWindows.windows);
    // Gets endProgram as the session does, so both share one way of ending the program. The
    // integrations and the mail client take this unit and must follow it.
    ApplicationsUnit applications({.core = core, .agent = agent, .calls = calls, .decoder = decoder,
                                   .supervision = supervision, .session = session, .mainWindow = main,
                                   .agentSession = agentSession, .busAddress = host.applicationBusAddress(),
                                   .endProgram = endProgram});
    // The bus belongs to the applications unit, built after dispatch, so the server messages are
    // offered to it afterwards instead of through the Needs of dispatch.
    dispatch.serverMessages.offer(applications.commands.bus(), station.logs);
    MailClientUnit mailClient({.core = core, .agent = agent, .calls = calls, .voiceMail = voiceMail,
                               .session = session, .callWindows = callWindows, .applications = applications});
    IntegrationsUnit integrations({.core = core, .applications = applications, .acceptance = dispatch.acceptance});
    WindowsUnit windows({.core = core, .queues = queues, .session = session, .agentSession = agentSession});
    // The voice mail window group can be null; it is tested before its tray is reached, and the
    // message icon is then passed as null.
    NotificationAreaUnit notificationArea(
        {.agentIcon = agentSession.connectWindow, .callIcon = callWindows.parts.appelForm(),
         .messageIcon = voiceMail.windowGroup() ? &voiceMail.windowGroup()->tray : nullptr,
         .bar = agentSession.statusBar, .barWindow = windows.formLogVYL});
    // Takes two groups, the services it works with and the windows it is tied to. It precedes the
    // configuration, which receives it as a member.
    AboutBoxOwner about({.settings = core.station.settings, .logs = core.station.logs, .texts = shared.texts,
                         .questions = core.station.userQuestions()},
                        {.statusBar = agentSession.statusBar, .communication = calls.frmCommunication,
                         .communicationView = callWindows.formAppelSortantCsta, .dialPad = callWindows.formClavier,
                         .supervision = supervision.windows, .database = databaseWindows.windows,
                         .qualification = cards.pickers});
    // Comes near the end because its second group reaches into the link, dispatch, session, queue,
    // window, agent session and CRM units. A part added to that group must come from a unit
    // declared above this line.
    ConfigurationOwner configuration(
        {.settings = station.settings, .logs = station.logs, .texts = shared.texts,
         .questions = station.userQuestions(), .identity = station.identity, .durations = shared.durations,
         .sound = calls.sound},
        {.profile = link.profile, .link = link.ctiLink, .groups = dispatch.acdGroups, .connection = session.connection,
         .queueWindows = queues.windows, .filter = queues.filter, .filterWindow = windows.queueViews.formFiltreAcd(),
         .logOff = agentSession.logOff, .connector = session.connectCommand, .tray = agentSession.trayCallback,
         .about = about, .crm = crm.crmLink});
    // Joins the line status and the agent notices, two units that do not know each other.
    AgentLineWindows agentLineWindows(
        {.core = core, .line = lineStatus, .notices = agentNotices, .agentSession = agentSession});
    // The termination object made at the top is connected only now, when the main window, the
    // agent, the log-off and the connect command exist. It receives the same endProgram as the
    // units above.
    wireProgramEnd({.mainWindow = main.mainWindow, .agent = agent.connectFrm, .logOff = agentSession.logOff,
                    .connectCommand = session.connectCommand, .termination = termination},
                   endProgram);
    // The agent window's load ends with the connect command. It runs once everything is wired:
    // its set-up window may end the program, and the connection needs the dispatchers.
    QTimer::singleShot(0, &session.connectCommand, [&c = session.connectCommand] { c.ClickIconeConnect(); });
    // Gives the host a way to reach the objects of this function while it runs. The application's
    // host ignores it and just enters the event loop. As these are locals, a host must not keep
    // any of them after run returns.
    ProgramWindows shown{.calls = link.calls, .kitDemo = kit.kitDemo, .kit = kit.kitHost, .frmCall = callWindows.frmCall,
                         .formClavier = callWindows.formClavier,
                         .formAppelSortantCsta = callWindows.formAppelSortantCsta,
                         .statusBar = agentSession.statusBar, .formLogVYL = windows.formLogVYL,
                         .trayCallback = agentSession.trayCallback, .logOff = agentSession.logOff,
                         .connectWindow = agentSession.connectWindow, .callFeatures = callFeatures,
                         .supervision = supervision.owner, .supervisionWindows = supervision.windows,
                         .boardConfiguration = supervision.configuration, .supervisionTray = supervision.tray,
                         .colleagueBoard = colleagues.owner, .colleagueWindows = colleagues.windows,
                         .queues = windows.queueViews, .voiceMail = voiceMail, .agent = agent.connectFrm,
                         .frmCloseSocket = windows.frmCloseSocket, .texts = shared.texts,
                         .listeners = main.listeners, .mainWindow = main.mainWindow,
                         .identification = session.identification, .installation = session.installationWindow,
                         .about = about, .configuration = configuration, .callWindows = callWindows.parts,
                         .callTray = callTray,
                         .lineStatus = lineStatus, .agentLineWindows = agentLineWindows,
                         .historyWindows = databaseWindows.windows, .park = park,
                         .chat = chatWindows.windows, .callCards = cards, .softphone = softphone.zoiper,
                         .link = link.ctiLink};
    // With the application's host this starts the event loop, and the connect command queued above
    // can run only from there. When run returns, its code is kept as the result while the units
    // are destroyed.
    return host.run(shown);
}

} // namespace dalvora::app
