#pragma once
// What nearly every subsystem's unit is built on: the station and the services it shares, the
// CTI link with the call table, the applications' events with the demonstration kit, and the
// CRM link.
namespace dalvora::app {

struct CrmUnit;
struct EventsAndKitUnit;
struct LinkUnit;
struct SharedServices;
struct StationUnit;

struct ProgramCore {
    StationUnit& station;
    SharedServices& shared;
    LinkUnit& link;
    EventsAndKitUnit& kit;
    CrmUnit& crm;
};

} // namespace dalvora::app
