// Dalvora: builds the objects of the program and wires them.
#include "app/program.h"

#include "app/wiring/agentadapters.h"
#include "app/wiring/applicationinterface.h"
#include "app/wiring/callfeatures.h"
#include "app/wiring/agentmenuwiring.h"
#include "app/wiring/callpeers.h"
#include "app/wiring/directoryport.h"
#include "app/wiring/historyadapters.h"
#include "app/wiring/linkadapters.h"
#include "app/wiring/mainwindowadapters.h"
#include "app/wiring/pendingowners.h"
#include "app/wiring/pendingpeers.h"
#include "app/wiring/queuewiring.h"
#include "app/wiring/sessionpeers.h"
#include "app/wiring/sessionwindows.h"
#include "app/wiring/supervisionwiring.h"
#include "app/wiring/terminationsignal.h"
#include "app/wiring/voicemailwiring.h"

#include "agent/acdoptions.h"
#include "agent/connectcommand.h"
#include "agent/connectfrm.h"
#include "agent/ctiagentsession.h"
#include "agent/etablirconnexion.h"
#include "agent/logoff.h"
#include "agent/lostlinkprompt.h"
#include "agent/pausepicker.h"
#include "agent/pausereasons.h"
#include "agent/statusbar.h"
#include "agent/timeofday.h"
#include "agent/traycallback.h"
#include "agent/windows/connectwindow.h"
#include "agent/windows/formlistepause.h"
#include "agent/windows/formlogvyl.h"
#include "agent/windows/frmclosesocket.h"
#include "agent/windows/installationdialog.h"
#include "agent/windows/traycallbackwindow.h"
#include "appinterface/kitdemo.h"
#include "appinterface/windows/kitboitesaisie.h"
#include "appinterface/windows/kithote.h"
#include "calls/callcommands.h"
#include "calls/callrows.h"
#include "calls/dialler.h"
#include "calls/dialpad.h"
#include "calls/failurewatch.h"
#include "calls/incomingcall.h"
#include "calls/missedcall.h"
#include "calls/numberformat.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "calls/windows/frmcall.h"
#include "cti/actionbuttons.h"
#include "cti/autoanswer.h"
#include "cti/callannouncements.h"
#include "cti/calllabels.h"
#include "cti/callpresentation.h"
#include "cti/communicationwindow.h"
#include "cti/correspondentnumbers.h"
#include "cti/cstadecoder.h"
#include "cti/incomingring.h"
#include "cti/menumodel.h"
#include "cti/numberroutines.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "cti/tabrenvoi.h"
#include "foundation/acdtable.h"
#include "foundation/agentidentity.h"
#include "foundation/dialercard.h"
#include "foundation/durations.h"
#include "foundation/handoffpoll.h"
#include "foundation/locallisteners.h"
#include "foundation/logs.h"
#include "foundation/mainwindow.h"
#include "foundation/serversend.h"
#include "foundation/settings.h"
#include "foundation/singleinstance.h"
#include "foundation/startup.h"
#include "foundation/texts.h"
#include "foundation/timeofday.h"
#include "foundation/windows/messageboxes.h"
#include "history/agentdb.h"
#include "history/directorylookup.h"
#include "history/filterengine.h"
#include "history/historyjournal.h"
#include "history/speeddialstore.h"
#include "session/acdgroups.h"
#include "session/acdsession.h"
#include "session/agentprofile.h"
#include "session/agentstatemessages.h"
#include "session/appliclient.h"
#include "link/ctilink.h"
#include "link/foundationadapters.h"
#include "session/linkaccess.h"
#include "link/linklog.h"
#include "session/linksession.h"
#include "session/loginacceptance.h"
#include "session/loginsequence.h"
#include "session/qualificationcodes.h"
#include "session/qualificationmessages.h"
#include "session/servernotices.h"
#include "session/textstyle.h"
#include "session/windowsender.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"
#include "link/windows/connectionreseau.h"
#include "platform/clock.h"
#include "platform/dataprotection.h"
#include "platform/folders.h"
#include "platform/registrystore.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace dalvora::app {

int runProgram(const QString& line, ProgramHost& host)
{
    const bool setupOnly = foundation::StartUp::isSetupCommand(line);
    TerminationSignal termination;

    const QString appPath = platform::programFolder();
    if (!QDir().mkpath(appPath))
        std::fprintf(stderr, "dalvora: dossier du programme impossible à créer : %s\n",
                     qPrintable(appPath));

    foundation::AgentIdentity identity;
    foundation::Logs logs(appPath, identity);
    const platform::RegistryStore registry(appPath + QStringLiteral("/registry.ini"));
    const platform::DataProtection protection(platform::DataProtection::defaultKeyFile());
    foundation::Settings settings(appPath, logs, identity, registry, protection);

    if (!setupOnly) {
        if (!QDir().mkpath(appPath + QStringLiteral("/file")))
            logs.LogErreur(QStringLiteral("Dossier du programme"),
                           QStringLiteral("Création impossible : ") + appPath + QStringLiteral("/file"));
        foundation::StartUp::copyShippedFiles(platform::shippedDataFolder(), appPath,
                                              {QStringLiteral("VYL.lg"), QStringLiteral("language.txt")},
                                              logs);
        if (const QString errLog = settings.LireGestion(foundation::sections::kVyl,
                                                        foundation::keys::kErrLogFile);
            !errLog.isEmpty())
            logs.setErrLogPath(errLog);
    }

    std::unique_ptr<foundation::MessageBoxes> boxes;
    foundation::UserQuestions* questions = host.questions();
    if (!setupOnly && questions == nullptr) {
        boxes = std::make_unique<foundation::MessageBoxes>();
        questions = boxes.get();
    }
    if (!host.terminationBlocked())
        logs.LogErreur(QStringLiteral("Dalvora"), QStringLiteral("Signaux de fin non bloqués"));
    foundation::StartUp startUp(settings, logs, setupOnly ? nullptr : questions);
    const foundation::StartupState state = startUp.Main(line, nullptr);
    if (state.setupOnly)
        return 0;

    foundation::Texts texts(logs, settings);

    const foundation::Durations durations;
    const platform::SteadyClock clock;
    foundation::TimedateClock timeOfDaySetter(logs);
    foundation::AcdTable tabAcd;
    foundation::DialerCard dialerCard;

    // The CTI link.
    LinkCloseNotices closeNotices(dialerCard);
    link::FoundationLinkLog linkLog(logs);
    link::FoundationLinkTexts linkTexts(texts);
    link::CtiLink ctiLink(link::LinkDependencies{settings, identity, durations, linkLog, linkTexts, *questions,
                                                 closeNotices});
    link::CtiLinkAccess linkAccess(ctiLink);
    link::LinkSession session;
    link::AgentProfile profile;
    LinkProfileView profileView(ctiLink, linkAccess, profile, session);
    cti::Pabx pabx;
    pabx.setTypePABX(qint16(state.TypePABX));
    cti::TabCom calls(clock, durations);

    // The business applications' events: the client table and the event writers.
    calls::CallFailureWatch failureWatch;
    NoCrmLink crm;
    ApplicationEventsUnit applications({settings, logs, texts, identity}, pabx, crm, failureWatch);
    appinterface::EvenementsAppli& applicationEvents = applications.events();
    ApplicationEventPorts& applicationPorts = applications.ports();

    // The demonstration kit simulates the server when the station is in demonstration mode.
    appinterface::KitBoiteSaisie kitBoiteSaisie;
    appinterface::KitDemo kitDemo(appinterface::KitDemoServices{settings, texts, logs, durations, calls, pabx,
                                                                &profile, &kitBoiteSaisie, &applicationEvents});
    appinterface::KitHote kitHote(kitDemo);
    applications.trace().setKit(&kitDemo.traces());
    foundation::ServerSend serverSend(settings, ctiLink, &kitDemo.simulateur());

    // The agent window's logic.
    cti::MenuModel callMenu;
    cti::TabRenvoi renvois(settings, serverSend, texts, profileView, callMenu);
    const agent::SystemTimeOfDay timeOfDay;
    agent::ConnectFRM connectFrm(agent::ConnectFRM::Services{logs, texts, settings, serverSend, ctiLink, renvois, pabx,
                                                             profileView, applicationEvents, timeOfDay, durations});
    QObject::connect(&closeNotices, &LinkCloseNotices::disconnectedShown, &connectFrm,
                     [&connectFrm](const QString& tip) { showAgentDisconnected(connectFrm, tip); });
    QObject::connect(&ctiLink, &link::CtiLink::agentACDRequested, &connectFrm, &agent::ConnectFRM::setAgentACD);

    // The call history.
    history::AgentDb agentDb(settings, identity, logs, durations, questions);
    AgentDatabaseAccess agentDatabase(agentDb);
    history::HistoryJournal historyJournal(agentDb, settings, logs, clock);
    const history::SpeedDialStore speedDials(settings);
    voicemail::MajBoite voiceMailTables;
    const VoiceMailSubscribers subscribers(voiceMailTables);
    const history::DirectoryLookup directory(agentDb, speedDials, subscribers, logs);
    const cti::TabComAppels callView(calls);
    history::FilterEngine filterEngine(agentDb, settings, logs, serverSend, callView, subscribers, durations);

    // The calls and their windows.
    LinkCallContext callContext(ctiLink.flags(), profile, session);
    calls::AutoAnswerWindow autoAnswerWindow(durations.autoAnswerWindow);
    calls::NumberFormatter formatter(settings, calls::PlanNumerotation::from(state));
    calls::Dialler dialler(settings, logs, durations, formatter, failureWatch,
                           {serverSend, calls, pabx, callContext, nullptr});
    QObject::connect(&failureWatch, &calls::CallFailureWatch::resultatAppel, &failureWatch,
                     [&applicationEvents](const QString& numero, int resultat) {
                         applicationEvents.EnvoyerResultatAppel(numero, resultat);
                     });
    calls::MissedCallSignal missedCalls(settings, callContext, ctiLink);
    calls::IncomingCallPopup popup(settings, texts, *questions,
                                   {serverSend, calls, pabx, callContext, nullptr, &subscribers.callSubscribers()});
    cti::CommunicationWindow frmCommunication;
    cti::TrayCallWindow systrayCall;
    AutoAnswerArmView autoAnswerArm(autoAnswerWindow);
    cti::AutoAnswer autoAnswer(autoAnswerArm, calls, serverSend, nullptr, durations);
    PopupCallWindow popupWindow(popup);
    platform::QtSound sound;
    cti::IncomingRing ring(settings, sound, durations);
    cti::CallLabels callLabels(frmCommunication.ListView1());
    cti::ActionButtons actionButtons(
        {frmCommunication.ListView1(), frmCommunication, calls, pabx, callContext, settings, texts});
    cti::CallPresentation callPresentation({autoAnswer, popupWindow, ring, callLabels, actionButtons});

    // The CSTA decoder.
    cti::CallAnnouncements annonces;
    cti::HistoryJournalPort journalPort(historyJournal);
    cti::FilterEnginePort filterPort(filterEngine, calls);
    const cti::DirectoryLookupPort directoryPort(directory);
    cti::CorrespondentNumbers correspondents(cti::PlanNumerotation::from(state),
                                             {calls, settings, identity, profile.Tel, directoryPort,
                                              applicationPorts, nullptr, ctiLink, serverSend});
    // The queue displays.
    QueueDisplays queueDisplays({settings, logs, clock, durations, serverSend, ctiLink, identity, directoryPort,
                                 applicationPorts, tabAcd});
    CallFeatureAccess features(directory, queueDisplays.messages);
    QObject::connect(&features, &CallFeatureAccess::missedCallReported, &missedCalls,
                     &calls::MissedCallSignal::SignalerAppelJournal);
    agent::PauseReasons pauseReasons;
    VoiceMailSubsystem voiceMail({voiceMailTables, settings, logs, texts, durations, identity, ctiLink, ctiLink.flags(),
                                  profile, *questions, dialler, renvois, pauseReasons, applicationEvents});
    cti::CstaDecoder decoder(cti::DecoderServices{calls, frmCommunication, systrayCall, logs, settings, texts,
                                                  serverSend, ctiLink, durations, clock, pabx, annonces,
                                                  applicationPorts, journalPort, filterPort, crm, nullptr,
                                                  correspondents, callPresentation, features, voiceMail,
                                                  profileView});
    callContext.setDecoder(decoder);
    QObject::connect(&closeNotices, &LinkCloseNotices::voiceMailWindowsUnloaded, &voiceMail.boiteMessage(),
                     [&voiceMail] { voiceMail.deconnexion(); });
    kitDemo.setDecodeur(&decoder);
    QObject::connect(&calls, &cti::TabCom::historyCloseRequested, &historyJournal,
                     [&historyJournal, &filterEngine](qint32 refCom, qint32 etat) {
                         historyJournal.FinHistorique(refCom, etat);
                         filterEngine.AnnulerTempoRedirection(refCom);
                     });
    QObject::connect(&calls, &cti::TabCom::communicationListClearRequested, &frmCommunication.ListView1(),
                     &cti::CommunicationList::clear);
    QObject::connect(&calls, &cti::TabCom::incomingCallWindowUnloadRequested, &popup,
                     &calls::IncomingCallPopup::Unload);

    // The dispatcher and the login.
    MessageInformationBox informationBox(*questions);
    link::ServerNotices notices(ctiLink.flags(), session, profile, serverSend, logs, &dialler);
    // The supervision board.
    SupervisionUnit supervision({settings, texts, logs, tabAcd, subscribers, applicationEvents, calls, ctiLink, serverSend,
                                 durations,
                                 {identity, profile, session, ctiLink.flags(), pabx, connectFrm, linkAccess,
                                  frmCommunication},
                                 dialler, autoAnswerWindow, *questions, &voiceMail.keywords()});
    QObject::connect(&closeNotices, &LinkCloseNotices::sessionWindowsUnloadRequested, &supervision.owner,
                     &supervision::SupervisionOwner::unload);
    NoIdentificationWindow identification(logs);

    // The agent's session and its connect command.
    agent::LostLinkPrompt lostLink(ctiLink.flags());
    QObject::connect(&closeNotices, &LinkCloseNotices::lostLinkShown, &lostLink, &agent::LostLinkPrompt::show);
    SessionWindowSet sessionWindows(kitHote, lostLink);
    agent::ConnectionSequence connection({ctiLink, session, profile, identity, pabx, connectFrm},
                                         {settings, logs, texts, *questions, identification},
                                         {&sessionWindows, &subscribers, &agentDatabase, nullptr, &applicationPorts});
    agent::InstallationDialog installationDialog(texts);
    agent::ConnectCommand connectCommand({settings, logs, texts, *questions, identity, durations, ctiLink, connectFrm,
                                          connection, installationDialog, &sessionWindows});

    // The hidden main window: one copy per user, the local listeners, the dictionary, the
    // agent window and the dial hand-off.
    foundation::SingleInstance instance(platform::windowsFolder());
    foundation::LocalListeners listeners;
    CallTableView callTable(calls);
    foundation::HandOffPoll handOff(foundation::Dalvora::handOffFile(platform::windowsFolder()), settings, logs,
                                    {serverSend, callTable, dialler, nullptr});
    AgentWindowLoader agentWindowLoader(connectFrm);
    LinkClosePeers closePeers(applicationEvents, ctiLink.flags(), linkAccess);
    foundation::Dalvora mainWindow(settings, logs, texts, durations, {instance, listeners, handOff},
                                   {callTable, agentWindowLoader, closePeers}, {});
    if (!mainWindow.load())
        return 0;
    // The windows take their captions from the dictionary that the load read.
    calls::FrmCall frmCall(popup, texts);
    // The communication window and the dial pad.
    calls::CallRows callRows(settings, calls, frmCommunication.ListView1(), durations);
    calls::CallCommandDispatcher callCommands(logs, texts, *questions, identity, durations,
                                              {serverSend, ctiLink, calls, pabx, callContext, nullptr});
    calls::DialPad dialPad(dialler, callContext, &subscribers.callSubscribers(), identity);
    calls::FormClavier formClavier(dialPad);
    voiceMail.creerFenetres(formClavier);
    calls::FormAppelSortantCsta formAppelSortantCsta(frmCommunication.ListView1(), callRows, callCommands,
                                                     &actionButtons);
    formAppelSortantCsta.suivre(frmCommunication);
    QObject::connect(&callCommands, &calls::CallCommandDispatcher::dialPadRequested, &formClavier,
                     &calls::FormClavier::showForDialling);
    QObject::connect(&formAppelSortantCsta, &calls::FormAppelSortantCsta::selectionClicked, &actionButtons,
                     &cti::ActionButtons::AffecterBoutonsCom);
    agent::ConnectWindow connectWindow(connectFrm);
    // The agent's ACD session, its log-off and quit, the status bar and the tray menu.
    agent::CtiAgentSession agentSession(ctiLink);
    ShutdownCloser shutdown(dialerCard, filterEngine, supervision.owner, queueDisplays.windows);
    agent::LogOffQuit logOff({connectFrm, profileView, agentSession, shutdown, applicationEvents, serverSend, ctiLink,
                              settings, texts, logs, renvois, pabx, durations});
    agent::AcdOptions acdOptions;
    agent::StatusBar statusBar({connectFrm, serverSend, ctiLink, settings, texts, renvois, pabx, profileView,
                                acdOptions, pauseReasons, &connectCommand},
                               clock, durations);
    agent::PausePicker pausePicker({settings, connectFrm, serverSend, ctiLink, statusBar.icons(), pauseReasons});
    const AgentMenuView menuProfile(profile);
    agent::TrayCallback trayCallback({connectFrm, statusBar, logOff, profileView, menuProfile, calls, pabx, renvois,
                                      serverSend, ctiLink, settings, texts, logs, *questions, durations,
                                      &connectCommand});
    AgentStateControl agentState(connectFrm, logOff, trayCallback);
    link::LoginAcceptance acceptance({ctiLink.flags(), session, profile, tabAcd, identity},
                                     {settings, logs, texts, ctiLink, linkAccess, timeOfDaySetter, informationBox},
                                     {&subscribers, &applicationPorts, &agentState});
    CallTableSide callSide(calls, renvois, pabx, annonces);
    PreviousCallPutAway previousCall(popup, frmCommunication, queueDisplays.messages);
    // The call features: forwarding dialogs, the call menu's commands and the deflection window.
    CallFeatureSet callFeatures({settings, texts, logs, *questions, serverSend, pabx, calls, renvois, callMenu, agentState,
                                 profile},
                                {popup, frmCall, callCommands});
    QObject::connect(&trayCallback, &agent::TrayCallback::supervisionRequested, &supervision.owner,
                     &supervision::SupervisionOwner::openFromAgentMenu);
    link::QualificationCodes qualifications;
    link::AcdAgentTable tabAcdAgent(session);
    link::CtiLinkWindowSender windowSender(ctiLink);
    link::AgentStateMessages agentStates({ctiLink.flags(), profile, state},
                                         {settings, logs, serverSend, ctiLink, durations, dialerCard, agentState},
                                         {&callSide, nullptr, &applicationPorts, &previousCall});
    profileView.setStateMessages(agentStates);
    QObject::connect(&agentStates, &link::AgentStateMessages::wrapUpTimeShown, &statusBar,
                     &agent::StatusBar::setCpt_TpsWrapUp);
    link::AcdSessionMessages acdSessions({ctiLink.flags(), session, profile, identity, qualifications},
                                         {settings, logs, ctiLink, windowSender, identification, agentState},
                                         {&callSide, nullptr, &acdOptions, &supervision.sessionStart, nullptr});
    link::TextStyleKeywords textStyle(ctiLink.flags(), session, &supervision.keywords, &acdSessions);
    link::QualificationMessages qualificationMessages(qualifications, logs, {&pauseReasons, &callSide});
    link::AcdGroupMessages acdGroups(ctiLink.flags(), tabAcd, tabAcdAgent, logs);

    link::DispatchHandlers handlers;
    handlers.acdSession = &acdSessions;
    handlers.agentStates = &agentStates;
    handlers.qualification = &qualificationMessages;
    handlers.acdGroups = &acdGroups;
    handlers.waitingCalls = &queueDisplays.messages;
    queueDisplays.mode.setSources(acdGroups, connection);
    handlers.csta = &decoder;
    handlers.mailbox = &voiceMail.mailboxMessages();
    handlers.voiceMessages = &voiceMail.voiceMessages();
    const PendingOwners pendingOwners(logs);
    pendingOwners.wire({trayCallback, acceptance, acdGroups, notices, qualificationMessages});
    wireAgentMenu(connectFrm, {acceptance, acdGroups, texts, frmCommunication});
    QObject::connect(&notices, &link::ServerNotices::recorderButtonVisible, &frmCommunication,
                     &cti::CommunicationWindow::setRecordingButtonVisible);
    link::AppliClientFactory dispatchers({acceptance, notices, textStyle, handlers, logs});
    ctiLink.setDispatcherFactory(&dispatchers);
    link::LoginSequence login({ctiLink.flags(), session, identity},
                              {settings, logs, durations, state, linkAccess, identification},
                              {&agentDatabase, nullptr});
    QObject::connect(&lostLink, &agent::LostLinkPrompt::connectionRequested, &connectCommand,
                     &agent::ConnectCommand::MnuConnexion_Click);
    QObject::connect(&ctiLink, &link::CtiLink::socketConnected, &login,
                     [&login](link::FrmWinsock&) { login.connecte(); });

    // The business applications' commands, and the classes API and DIAL on the bus.
    ApplicationCommandsUnit applicationCommands(
        applications, {settings, logs, durations, identity, dialerCard, listeners, host.applicationBusAddress()},
        {serverSend, ctiLink, dialler, formatter, calls, callContext, pabx, features, crm,
         {calls, frmCommunication.ListView1(), systrayCall, correspondents, callPresentation, journalPort}},
        {{connectFrm, connectCommand, logOff, trayCallback, ctiLink},
         [&mainWindow, &host] { QMetaObject::invokeMethod(&mainWindow, [&host] { host.end(0); }, Qt::QueuedConnection); },
         session,
         profile,
         supervision.applicationOpening});

    QObject::connect(&closeNotices, &LinkCloseNotices::webServiceClosing, &applicationCommands.gateway(),
                     &appinterface::PasserelleWeb::FermerWebService);
    agent::FormLogVYL formLogVYL(statusBar, appPath);
    queues::QueueViews queueViews({queueDisplays.wallboard, queueDisplays.list, queueDisplays.counter,
                                   queueDisplays.windows, queueDisplays.filter},
                                  clock, durations, texts.ReadString(274));
    agent::FrmCloseSocket frmCloseSocket(lostLink, texts);
    link::ConnectionReseau connectionReseau(ctiLink);
    agent::FormListePause formListePause(pausePicker, statusBar.commands());
    agent::TrayCallbackWindow trayWindow(connectWindow, trayCallback, formLogVYL);
    // The status bar is the agent's always-visible face: shown on top from the start, at the
    // screen's top-left corner; the tray then hides and shows it.
    statusBar.afficherAuDemarrage();
    // The status bar refuses to close: the program ends without asking its windows.
    const auto endProgram = [&host] { host.end(0); };
    QObject::connect(&mainWindow, &foundation::Dalvora::programEnd, &mainWindow, endProgram,
                     Qt::QueuedConnection);
    QObject::connect(&connectFrm, &agent::ConnectFRM::programEndRequested, &mainWindow, endProgram, Qt::QueuedConnection);
    QObject::connect(&logOff, &agent::LogOffQuit::programEndRequested, &mainWindow, endProgram, Qt::QueuedConnection);
    // A desktop's request to end closes the main window, as the session's end does.
    QObject::connect(&termination, &TerminationSignal::terminationRequested, &mainWindow,
                     &foundation::Dalvora::closeRequest);
    QObject::connect(&connectCommand, &agent::ConnectCommand::quitRequested, &mainWindow, endProgram, Qt::QueuedConnection);
    // The agent window's load ends with the connect command. It runs once everything is wired:
    // its set-up window may end the program, and the connection needs the dispatchers.
    QTimer::singleShot(0, &connectCommand, [&connectCommand] { connectCommand.ClickIconeConnect(); });
    ProgramWindows windows{calls,      kitDemo,   kitHote,      frmCall, formClavier,  formAppelSortantCsta,
                           statusBar, formLogVYL, trayCallback, logOff,  connectWindow, callFeatures,
                           supervision.owner, supervision.windows, queueViews, voiceMail,
                           connectFrm, frmCloseSocket, texts};
    return host.run(windows);
}

} // namespace dalvora::app
