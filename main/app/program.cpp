// Dalvora: builds the objects of the program and wires them, one unit per subsystem, each on
// the units built before it.
#include "app/program.h"

#include "app/wiring/agentsessionwiring.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/applicationwiring.h"
#include "app/wiring/callfeatures.h"
#include "app/wiring/callwindowswiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/decoderwiring.h"
#include "app/wiring/dispatchwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/mainwindowwiring.h"
#include "app/wiring/programend.h"
#include "app/wiring/queuewiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/supervisionwiring.h"
#include "app/wiring/terminationsignal.h"
#include "app/wiring/voicemailwiring.h"
#include "app/wiring/windowswiring.h"

#include <QTimer>

namespace dalvora::app {

int runProgram(const QString& line, ProgramHost& host)
{
    TerminationSignal termination;
    StationUnit station(line, host);
    if (station.state.setupOnly)
        return 0;
    SharedServices shared(station, host.durations());
    const ListenerPorts ports = host.listenerPorts();
    LinkUnit link({.station = station, .shared = shared});
    EventsAndKitUnit kit({.station = station, .shared = shared, .link = link});
    AgentWindowUnit agent({.station = station, .shared = shared, .link = link, .kit = kit});
    HistoryUnit history({.station = station, .shared = shared, .link = link, .kit = kit});
    CallUnit calls({.station = station, .shared = shared, .link = link, .kit = kit, .history = history});
    QueueDisplays queues({.settings = station.settings, .logs = station.logs, .clock = shared.clock,
                          .durations = shared.durations, .serverSend = kit.serverSend, .socket = link.ctiLink,
                          .identity = station.identity, .directory = history.directoryPort,
                          .applications = kit.applicationPorts(), .groups = shared.tabAcd});
    VoiceMailSubsystem voiceMail({.tables = history.voiceMailTables, .settings = station.settings,
                                  .logs = station.logs, .texts = shared.texts, .durations = shared.durations,
                                  .identity = station.identity, .socket = link.ctiLink, .flags = link.ctiLink.flags(),
                                  .profile = link.profile, .questions = station.userQuestions(),
                                  .dialler = calls.dialler, .renvois = agent.renvois,
                                  .pauseReasons = agent.pauseReasons, .evenements = kit.applicationEvents()});
    DecoderUnit decoder({.station = station, .shared = shared, .link = link, .kit = kit, .history = history,
                         .calls = calls, .queues = queues, .voiceMail = voiceMail});
    SupervisionUnit supervision(
        {.settings = station.settings, .texts = shared.texts, .logs = station.logs, .tabAcd = shared.tabAcd,
         .abonnes = history.subscribers, .events = kit.applicationEvents(), .calls = link.calls,
         .socket = link.ctiLink, .sender = kit.serverSend, .durations = shared.durations,
         .context = {.identity = station.identity, .profile = link.profile, .session = link.session,
                     .flags = link.ctiLink.flags(), .pabx = link.pabx, .agent = agent.connectFrm,
                     .link = link.linkAccess, .communications = calls.frmCommunication},
         .dialler = calls.dialler, .autoAnswer = calls.autoAnswerWindow, .questions = station.userQuestions(),
         .furtherKeywords = &voiceMail.keywords(), .datagramPort = ports.boardDatagrams});
    QObject::connect(&link.closeNotices, &LinkCloseNotices::sessionWindowsUnloadRequested, &supervision.owner,
                     &supervision::SupervisionOwner::unload);
    SessionUnit session({.station = station, .shared = shared, .link = link, .kit = kit, .agent = agent,
                         .history = history});
    MainWindowUnit main({.station = station, .shared = shared, .link = link, .kit = kit, .agent = agent,
                         .calls = calls, .ports = ports.local});
    if (!main.mainWindow.load())
        return 0;
    // The windows take their captions from the dictionary that the load read.
    CallWindowsUnit callWindows({.station = station, .shared = shared, .link = link, .kit = kit, .history = history,
                                 .calls = calls, .voiceMail = voiceMail});
    AgentSessionUnit agentSession({.station = station, .shared = shared, .link = link, .kit = kit, .agent = agent,
                                   .history = history, .session = session, .board = supervision.owner,
                                   .queueWindows = queues.windows});
    // The call features: forwarding dialogs, the call menu's commands and the deflection window.
    CallFeatureSet callFeatures(
        {.settings = station.settings, .texts = shared.texts, .logs = station.logs,
         .questions = station.userQuestions(), .sender = kit.serverSend, .pabx = link.pabx, .calls = link.calls,
         .renvois = agent.renvois, .callMenu = agent.callMenu, .agent = agentSession.agentState,
         .profile = link.profile},
        {.popup = calls.popup, .frmCall = callWindows.frmCall, .commands = callWindows.callCommands});
    DispatchUnit dispatch({.station = station, .shared = shared, .link = link, .kit = kit, .agent = agent,
                           .history = history, .calls = calls, .queues = queues, .voiceMail = voiceMail,
                           .decoder = decoder, .supervision = supervision, .session = session,
                           .agentSession = agentSession});
    const auto endProgram = [&host] { host.end(0); };
    ApplicationsUnit applications(
        {.station = station, .shared = shared, .link = link, .kit = kit, .agent = agent, .calls = calls,
         .decoder = decoder, .supervision = supervision, .session = session, .mainWindow = main,
         .agentSession = agentSession, .busAddress = host.applicationBusAddress(),
         .endProgram = [&mainWindow = main.mainWindow, endProgram] {
             QMetaObject::invokeMethod(&mainWindow, endProgram, Qt::QueuedConnection);
         }});
    WindowsUnit windows({.station = station, .shared = shared, .link = link, .queues = queues, .session = session,
                         .agentSession = agentSession});
    wireProgramEnd({.mainWindow = main.mainWindow, .agent = agent.connectFrm, .logOff = agentSession.logOff,
                    .connectCommand = session.connectCommand, .termination = termination},
                   endProgram);
    // The agent window's load ends with the connect command. It runs once everything is wired:
    // its set-up window may end the program, and the connection needs the dispatchers.
    QTimer::singleShot(0, &session.connectCommand, [&c = session.connectCommand] { c.ClickIconeConnect(); });
    ProgramWindows shown{.calls = link.calls, .kitDemo = kit.kitDemo, .kit = kit.kitHote, .frmCall = callWindows.frmCall,
                         .formClavier = callWindows.formClavier,
                         .formAppelSortantCsta = callWindows.formAppelSortantCsta,
                         .statusBar = agentSession.statusBar, .formLogVYL = windows.formLogVYL,
                         .trayCallback = agentSession.trayCallback, .logOff = agentSession.logOff,
                         .connectWindow = agentSession.connectWindow, .callFeatures = callFeatures,
                         .supervision = supervision.owner, .supervisionWindows = supervision.windows,
                         .queues = windows.queueViews, .voiceMail = voiceMail, .agent = agent.connectFrm,
                         .frmCloseSocket = windows.frmCloseSocket, .texts = shared.texts,
                         .listeners = main.listeners, .mainWindow = main.mainWindow};
    return host.run(shown);
}

} // namespace dalvora::app
