#pragma once
// The program's objects, built and wired in one place. main() runs them in the application's
// event loop; the end-to-end tests run them in their own, with the real windows.
#include "foundation/durations.h"
#include "foundation/mainwindow.h"
#include "supervision/supervisionsettings.h"

#include <QString>

namespace dalvora::foundation {
class FrmInstallationWindow;
class LocalListeners;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation
namespace dalvora::cti {
class TabCom;
}
namespace dalvora::appinterface {
class KitDemo;
class KitHost;
} // namespace dalvora::appinterface
namespace dalvora::calls {
class FormAppelSortantCsta;
class FormClavier;
class FrmCall;
} // namespace dalvora::calls
namespace dalvora::queues { class QueueViews; }
namespace dalvora::integrations { class Zoiper; }
namespace dalvora::link { class CtiLink; }
namespace dalvora::history { class HistoryWindows; }
namespace dalvora::agent {
class ConnectFRM;
class ConnectWindow;
class FrmCloseSocket;
class FormLogVYL;
class StatusBar;
class LogOffQuit;
class TrayCallback;
} // namespace dalvora::agent

namespace dalvora::supervision {
class ChatWindows;
class SupervisionOwner;
class SupervisionWindows;
class BoardConfigurationWindows;
class CallByNameOwner;
class SupVylSystray;
class CallByNameWindows;
} // namespace dalvora::supervision

namespace dalvora::app {

struct AgentLineWindows;
struct LineStatusUnit;
struct ParkUnit;
class CallFeatureSet;
struct CallCardsUnit;
class CallTrayUnit;
class CallWindowsParts;
class VoiceMailSubsystem;

// What the host may look at and drive while the program runs.
class AboutBoxOwner;
class ConfigurationOwner;
class IdentificationWindowOwner;

struct ProgramWindows {
    const cti::TabCom& calls;
    appinterface::KitDemo& kitDemo;
    appinterface::KitHost& kit;
    calls::FrmCall& frmCall;
    calls::FormClavier& formClavier;
    calls::FormAppelSortantCsta& formAppelSortantCsta;
    agent::StatusBar& statusBar;
    agent::FormLogVYL& formLogVYL;
    agent::TrayCallback& trayCallback;
    agent::LogOffQuit& logOff;
    agent::ConnectWindow& connectWindow; // the tray icon and the agent menu
    CallFeatureSet& callFeatures;         // forwarding dialogs, call menu commands, deflection
    // The supervision board: openForApplication() is application command 27.
    supervision::SupervisionOwner& supervision;
    supervision::SupervisionWindows& supervisionWindows;
    // The board's configuration windows and the supervisor's tray icon.
    supervision::BoardConfigurationWindows& boardConfiguration;
    supervision::SupVylSystray& supervisionTray;
    // The colleague board of the dial pad, and its windows.
    supervision::CallByNameOwner& colleagueBoard;
    supervision::CallByNameWindows& colleagueWindows;
    queues::QueueViews& queues;          // the wallboards, the counter, the queue windows and filter
    VoiceMailSubsystem& voiceMail;       // the voice-mail tables and the mailbox window
    agent::ConnectFRM& agent;            // the tray icon's record and the menu's state
    agent::FrmCloseSocket& frmCloseSocket;
    const foundation::Texts& texts;
    foundation::LocalListeners& listeners; // the local sockets' servers, with their ports
    foundation::Dalvora& mainWindow;       // closeRequest(): the desktop's request to end
    IdentificationWindowOwner& identification;       // ObjUtilisateur
    foundation::FrmInstallationWindow& installation; // the first-run station set-up
    AboutBoxOwner& about;                            // frmAbout, opened by the configuration dialog
    ConfigurationOwner& configuration;               // ObjConfigVYL, opened by the agent menu
    CallWindowsParts& callWindows;         // the communication window's frame and tools, the notices
    CallTrayUnit& callTray;                // the call tray icon and its menu
    LineStatusUnit& lineStatus;         // the line-status decoder and the Nortel bar
    AgentLineWindows& agentLineWindows; // the Nortel bar, ACD groups, statistics and log-off notice windows
    // The directory, filtering-rules and history windows (history::AgentDbWindows).
    history::HistoryWindows& historyWindows;
    ParkUnit& park; // the park cards and windows, the busy-queue window
    // The agent and supervisor conversation windows and the supervisor list.
    supervision::ChatWindows& chat;
    // The qualification pickers and the campaign, lost-call and web call-back cards.
    CallCardsUnit& callCards;
    // The softphone window Zoiper: its lines and whether the mode is on.
    const integrations::Zoiper& softphone;
    // The server's link: its connection window, whose socket the server's bytes reach.
    link::CtiLink& link;
};

// The ports the program listens on: the local sockets' and the supervision board's datagrams.
struct ListenerPorts {
    foundation::Dalvora::Ports local;
    quint16 boardDatagrams = supervision::defaults::kUdpPort;
};

class ProgramHost {
public:
    virtual ~ProgramHost() = default;
    // Runs the event loop over the built program; its result is the exit code.
    virtual int run(ProgramWindows& windows) = 0;
    // The program asks to end with that code.
    virtual void end(int code) = 0;
    // The questions and messages to the user; nullptr: the message boxes.
    virtual foundation::UserQuestions* questions() { return nullptr; }
    // False when the termination signals could not be left to the event loop.
    virtual bool terminationBlocked() const { return true; }
    // The D-Bus address where the program offers its classes to business applications;
    // empty: the user's session bus.
    virtual QString applicationBusAddress() const { return {}; }
    // Every wait and period of the program; tests shorten them.
    virtual foundation::Durations durations() const { return {}; }
    // The listeners' ports; tests take free ones (0).
    virtual ListenerPorts listenerPorts() const { return {}; }
};

// Builds the program for that command line and hands it to the host. "setup;" and a second
// copy end at once with 0.
int runProgram(const QString& commandLine, ProgramHost& host);

} // namespace dalvora::app
