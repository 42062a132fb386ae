#pragma once
// The simulated-line server as the program wires it: the main window's listener and its
// client count, the slots the applications' side holds, the link that carries the dial
// requests, and the call table that reports the end of a placed call.
#include "app/wiring/programcore.h"
#include "appinterface/fictifserver.h"
#include "session/windowsender.h"

namespace dalvora::app {

struct CallUnit;
struct MainWindowUnit;

struct FictifLineUnit {
    struct Needs {
        ProgramCore core;
        CallUnit& calls;
        MainWindowUnit& mainWindow; // loaded: its listener runs and NbTCP is read
    };
    explicit FictifLineUnit(const Needs& needs);

    link::CtiLinkWindowSender windowSender;
    appinterface::FictifServer server;
};

} // namespace dalvora::app
