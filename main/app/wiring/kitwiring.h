#pragma once
// The business applications' events and the demonstration kit, which simulates the server
// when the station is in demonstration mode: the frames to the server go to the link or to
// the kit's simulator.
#include "app/wiring/applicationinterface.h"
#include "appinterface/kitdemo.h"
#include "appinterface/windows/kitinputbox.h"
#include "appinterface/windows/kithost.h"
#include "calls/failurewatch.h"
#include "integrations/crmlink.h"
#include "foundation/serversend.h"

namespace dalvora::app {

struct CrmUnit;
struct LinkUnit;
struct SharedServices;
struct StationUnit;

struct EventsAndKitUnit {
    struct Needs {
        StationUnit& station;
        SharedServices& shared;
        LinkUnit& link;
        CrmUnit& crm;
    };
    explicit EventsAndKitUnit(const Needs& needs);
    appinterface::ApplicationEventSender& applicationEvents() { return applications.events(); }
    ApplicationEventPorts& applicationPorts() { return applications.ports(); }

    calls::CallFailureWatch failureWatch;
    integrations::CrmApplicationLink& crm;
    ApplicationEventsUnit applications;
    appinterface::KitInputBox kitInputBox;
    appinterface::KitDemo kitDemo;
    appinterface::KitHost kitHost;
    foundation::ServerSend serverSend;
};

} // namespace dalvora::app
