#pragma once
// The windows built last, over logic that is all wired by then: the status bar's window, the
// queue views, the lost-link window, the network connection window, the pause list and the
// tray menu's window.
#include "agent/windows/formlistepause.h"
#include "agent/windows/formlogvyl.h"
#include "agent/windows/frmclosesocket.h"
#include "agent/windows/traycallbackwindow.h"
#include "link/windows/connectionreseau.h"
#include "queues/windows/queueviews.h"

namespace dalvora::app {

struct AgentSessionUnit;
struct LinkUnit;
struct QueueDisplays;
struct SessionUnit;
struct SharedServices;
struct StationUnit;

struct WindowsUnit {
    struct Needs {
        StationUnit& station;
        SharedServices& shared;
        LinkUnit& link;
        QueueDisplays& queues;
        SessionUnit& session;
        AgentSessionUnit& agentSession;
    };
    explicit WindowsUnit(const Needs& needs);

    agent::FormLogVYL formLogVYL;
    queues::QueueViews queueViews;
    agent::FrmCloseSocket frmCloseSocket;
    link::ConnectionReseau connectionReseau;
    agent::FormListePause formListePause;
    agent::TrayCallbackWindow trayWindow;
};

} // namespace dalvora::app
