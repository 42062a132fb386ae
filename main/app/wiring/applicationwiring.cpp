#include "app/wiring/applicationwiring.h"

#include "app/wiring/agentsessionwiring.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/decoderwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/mainwindowwiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/supervisionwiring.h"

namespace dalvora::app {

ApplicationsUnit::ApplicationsUnit(const Needs& n)
    : commands(n.kit.applications,
               {.settings = n.station.settings,
                .logs = n.station.logs,
                .durations = n.shared.durations,
                .identity = n.station.identity,
                .dialerCard = n.shared.dialerCard,
                .listeners = n.mainWindow.listeners,
                .busAddress = n.busAddress},
               {.sender = n.kit.serverSend,
                .link = n.link.ctiLink,
                .dialler = n.calls.dialler,
                .formatter = n.calls.formatter,
                .calls = n.link.calls,
                .context = n.calls.callContext,
                .pabx = n.link.pabx,
                .features = n.decoder.features,
                .crm = n.kit.crm,
                .views = {.appels = n.link.calls,
                          .liste = n.calls.frmCommunication.ListView1(),
                          .systray = n.calls.systrayCall,
                          .affichage = n.decoder.correspondents,
                          .fenetres = n.calls.callPresentation,
                          .journal = n.decoder.journalPort}},
               {.parts = {.agent = n.agent.connectFrm,
                          .connect = n.session.connectCommand,
                          .logOff = n.agentSession.logOff,
                          .tray = n.agentSession.trayCallback,
                          .link = n.link.ctiLink},
                .end = n.endProgram,
                .session = n.link.session,
                .profile = n.link.profile,
                .supervision = n.supervision.applicationOpening})
{
    QObject::connect(&n.link.closeNotices, &LinkCloseNotices::webServiceClosing, &commands.gateway(),
                     &appinterface::PasserelleWeb::FermerWebService);
}

} // namespace dalvora::app
