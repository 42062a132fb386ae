/*
 * Assembles the call windows from the units already built: rows, commands and dial pad first, then
 * the panel and the keypad form, and last the parts that join them to the communication window. It
 * then hands the keypad to the voice mail and session windows, so all of them share one instance.
 */
#include "app/wiring/crmwiring.h"
#include "app/wiring/callwindowswiring.h"

#include "app/wiring/callwiring.h"
#include "app/wiring/calltraywiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/voicemailwiring.h"

namespace dalvora::app {

// Each member takes references to earlier ones: dialPadPanel needs dialPad, formClavier needs
// both, and parts needs all of these with callRows and callCommands. The class must declare them
// in that order, since C++ follows the declarations and not this list. callContext is passed twice
// to parts, once as the communication profile and once as the call context. The tray unit comes in
// already built, so its own link-close connection was made before the one below.
CallWindowsUnit::CallWindowsUnit(const Needs& n)
    : frmCall(n.calls.popup, n.core.shared.texts),
      callRows(n.core.station.settings, n.core.link.calls, n.calls.frmCommunication.ListView1(), n.core.shared.durations),
      callCommands(n.core.station.logs, n.core.shared.texts, n.core.station.userQuestions(), n.core.station.identity, n.core.shared.durations,
                   {.sender = n.core.kit.serverSend,
                    .socket = n.core.link.ctiLink,
                    .calls = n.core.link.calls,
                    .pabx = n.core.link.pabx,
                    .context = n.calls.callContext,
                    .softphone = &n.core.softphone.zoiper}),
      dialPad(n.calls.dialler, n.calls.callContext, &n.history.subscribers.callSubscribers(), n.core.station.identity,
              n.core.shared.texts.order()),
      dialPadPanel({n.core.station.settings, n.core.shared.texts, n.history.speedDials, dialPad, n.calls.dialler,
                    n.core.link.ctiLink, n.core.station.identity, n.core.crm.pending}),
      formClavier(dialPad, dialPadPanel, n.core.shared.texts),
      parts({n.core.station.settings, n.core.station.logs, n.core.shared.texts, n.core.shared.durations,
             n.calls.callContext, n.core.station.identity, n.core.shared.tabAcd, n.core.link.ctiLink,
             n.calls.callContext},
            {n.core.link.calls, n.calls.frmCommunication, n.calls.systrayCall, n.calls.callLabels,
             n.calls.actionButtons, callRows, callCommands, formClavier, dialPadPanel,
             n.calls.missedCalls},
            {n.core.kit.applications.events(), n.core.kit.applications.clients(), n.core.link.ctiLink.flags(),
             n.core.link.session, n.core.crm.crmLink},
            n.callTray),
      formAppelSortantCsta(parts.communication())
{
    // The link's close takes the communications window down after the supervision board.
    QObject::connect(&n.core.link.closeNotices, &LinkCloseNotices::sessionWindowsUnloadRequested,
                     &n.calls.frmCommunication, &cti::CommunicationWindow::unload);
    // Comes after the member list because the voice mail windows take the finished keypad form.
    n.voiceMail.createWindows(formClavier, n.session.connection);
    // The session windows receive the same form, which must therefore live as long as they may use
    // it.
    n.session.sessionWindows.setKeypad(formClavier);
}

} // namespace dalvora::app
