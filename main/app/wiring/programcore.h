#pragma once
// What nearly every subsystem's unit is built on: the station and the services it shares, the
// CTI link with the call table, the applications' events with the demonstration kit, the
// CRM link and the softphone.
namespace dalvora::app {

struct CrmUnit;
struct EventsAndKitUnit;
struct LinkUnit;
struct SharedServices;
struct SoftphoneUnit;
struct StationUnit;

struct ProgramCore {
    StationUnit& station;
    SharedServices& shared;
    LinkUnit& link;
    EventsAndKitUnit& kit;
    CrmUnit& crm;
    SoftphoneUnit& softphone;
};

} // namespace dalvora::app
