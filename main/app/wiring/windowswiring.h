#pragma once
// The windows built last, over logic that is all wired by then: the status bar's window, the
// queue views, the lost-link window, the network connection window, the pause list and the
// tray menu's window.
#include "agent/windows/formlistepause.h"
#include "agent/windows/formlogvyl.h"
#include "agent/windows/frmclosesocket.h"
#include "agent/windows/traycallbackwindow.h"
#include "app/wiring/programcore.h"
#include "link/windows/networkconnectionwindow.h"
#include "queues/windows/queueviews.h"

namespace dalvora::app {

struct AgentSessionUnit;
struct QueueDisplays;
struct SessionUnit;

struct WindowsUnit {
    struct Needs {
        ProgramCore core;
        QueueDisplays& queues;
        SessionUnit& session;
        AgentSessionUnit& agentSession;
    };
    explicit WindowsUnit(const Needs& needs);

    agent::FormLogVYL formLogVYL;
    queues::QueueViews queueViews;
    agent::FrmCloseSocket frmCloseSocket;
    link::NetworkConnectionWindow networkConnection;
    agent::FormListePause formListePause;
    agent::TrayCallbackWindow trayWindow;
};

} // namespace dalvora::app
