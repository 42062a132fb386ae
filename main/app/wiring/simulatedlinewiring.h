#pragma once
// The simulated-line server as the program wires it: the main window's listener and its
// client count, the slots the applications' side holds, the link that carries the dial
// requests, and the call table that reports the end of a placed call.
#include "app/wiring/programcore.h"
#include "appinterface/simulatedlineserver.h"
#include "session/windowsender.h"

namespace dalvora::app {

struct CallUnit;
struct MainWindowUnit;

struct SimulatedLineUnit {
    struct Needs {
        ProgramCore core;
        CallUnit& calls;
        MainWindowUnit& mainWindow; // loaded: its listener runs and NbTCP is read
    };
    explicit SimulatedLineUnit(const Needs& needs);

    session::CtiLinkWindowSender windowSender;
    appinterface::SimulatedLineServer server;
};

} // namespace dalvora::app
