#pragma once
// The softphone mode as the program wires it: the softphone owner on baresip's control
// connection, loaded when the server accepts the log-in and released when the link closes.
// Every call routine reaches the owner through its own port.
#include "integrations/baresipsoftphone.h"
#include "integrations/zoiper.h"
#include "session/windowsender.h"

namespace dalvora::app {

struct EventsAndKitUnit;
struct LinkUnit;
struct SharedServices;
struct StationUnit;

struct SoftphoneUnit {
    struct Needs {
        StationUnit& station;
        SharedServices& shared;
        LinkUnit& link;
        EventsAndKitUnit& kit;
    };
    explicit SoftphoneUnit(const Needs& needs);

    integrations::BaresipSoftphoneFactory factory;
    session::CtiLinkWindowSender window;
    integrations::Zoiper zoiper; // the window Zoiper
};

} // namespace dalvora::app
