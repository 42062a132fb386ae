/*
 * Gathers what the applications' commands act on from the already built units and hands it to the
 * commands unit in three groups: foundation, calls and agent. The events unit comes from the kit,
 * so that commands and events work on the same client table and channels. Most fields are
 * references into other units, which must therefore outlive this one. Once the commands exist, the
 * link's closing notice is tied to their gateway.
 */
#include "app/wiring/crmwiring.h"
#include "app/wiring/applicationwiring.h"

#include "app/wiring/agentsessionwiring.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/decoderwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/mainwindowwiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/supervisionwiring.h"

namespace dalvora::app {

ApplicationsUnit::ApplicationsUnit(const Needs& n)
    : commands(n.core.kit.applications,
               {.settings = n.core.station.settings,
                .logs = n.core.station.logs,
                .durations = n.core.shared.durations,
                .identity = n.core.station.identity,
                .dialerCard = n.core.shared.dialerCard,
                .listeners = n.mainWindow.listeners,
                .busAddress = n.busAddress},
               {.sender = n.core.kit.serverSend,
                .link = n.core.link.ctiLink,
                .dialler = n.calls.dialler,
                .formatter = n.calls.formatter,
                .calls = n.core.link.calls,
                .context = n.calls.callContext,
                .pabx = n.core.link.pabx,
                .features = n.decoder.features,
                .crm = n.core.kit.crm,
                .maximizer = n.core.crm.maximizer,
                .views = {.callTable = n.core.link.calls,
                          .list = n.calls.frmCommunication.ListView1(),
                          .systray = n.calls.systrayCall,
                          .display = n.decoder.correspondents,
                          .windows = n.calls.callPresentation,
                          .journal = n.decoder.journalPort},
                .softphone = n.core.softphone.zoiper},
               {.parts = {.agent = n.agent.connectFrm,
                          .connect = n.session.connectCommand,
                          .logOff = n.agentSession.logOff,
                          .tray = n.agentSession.trayCallback,
                          .link = n.core.link.ctiLink},
                .end =
                    [&mainWindow = n.mainWindow.mainWindow, end = n.endProgram] {
                        // Queued, so the end runs from the main window's event loop after the
                        // command that asked for it has returned, not while that command is still
                        // on the stack. The lambda copies endProgram, so it does not depend on n
                        // after construction, but it keeps a reference to the main window, which
                        // must still exist when the command arrives.
                        QMetaObject::invokeMethod(&mainWindow, end, Qt::QueuedConnection);
                    },
                .session = n.core.link.session,
                .profile = n.core.link.profile,
                .supervision = n.supervision.applicationOpening,
                .identification = n.session.identification})
{
    // The gateway is a member of commands, so this can be connected only in the body, once it is
    // built; Qt removes the connection when the gateway is destroyed.
    QObject::connect(&n.core.link.closeNotices, &LinkCloseNotices::webServiceClosing, &commands.gateway(),
                     &appinterface::WebGateway::FermerWebService);
}

} // namespace dalvora::app
