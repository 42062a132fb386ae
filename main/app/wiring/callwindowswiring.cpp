#include "app/wiring/callwindowswiring.h"

#include "app/wiring/callwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/voicemailwiring.h"

namespace dalvora::app {

CallWindowsUnit::CallWindowsUnit(const Needs& n)
    : frmCall(n.calls.popup, n.core.shared.texts),
      callRows(n.core.station.settings, n.core.link.calls, n.calls.frmCommunication.ListView1(), n.core.shared.durations),
      callCommands(n.core.station.logs, n.core.shared.texts, n.core.station.userQuestions(), n.core.station.identity, n.core.shared.durations,
                   {.sender = n.core.kit.serverSend,
                    .socket = n.core.link.ctiLink,
                    .calls = n.core.link.calls,
                    .pabx = n.core.link.pabx,
                    .context = n.calls.callContext,
                    .softphone = nullptr}),
      dialPad(n.calls.dialler, n.calls.callContext, &n.history.subscribers.callSubscribers(), n.core.station.identity),
      formClavier(dialPad),
      formAppelSortantCsta(n.calls.frmCommunication.ListView1(), callRows,
                           callCommands, &n.calls.actionButtons)
{
    n.voiceMail.creerFenetres(formClavier);
    formAppelSortantCsta.suivre(n.calls.frmCommunication);
    QObject::connect(&callCommands, &calls::CallCommandDispatcher::dialPadRequested, &formClavier,
                     &calls::FormClavier::showForDialling);
    QObject::connect(&formAppelSortantCsta, &calls::FormAppelSortantCsta::selectionClicked, &n.calls.actionButtons,
                     &cti::ActionButtons::AffecterBoutonsCom);
}

} // namespace dalvora::app
