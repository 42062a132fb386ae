#pragma once
// What nearly every subsystem's unit is built on: the station and the services it shares, the
// CTI link with the call table, and the applications' events with the demonstration kit.
namespace dalvora::app {

struct EventsAndKitUnit;
struct LinkUnit;
struct SharedServices;
struct StationUnit;

struct ProgramCore {
    StationUnit& station;
    SharedServices& shared;
    LinkUnit& link;
    EventsAndKitUnit& kit;
};

} // namespace dalvora::app
