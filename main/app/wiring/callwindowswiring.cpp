#include "app/wiring/callwindowswiring.h"

#include "app/wiring/callwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/voicemailwiring.h"

namespace dalvora::app {

CallWindowsUnit::CallWindowsUnit(const Needs& n)
    : frmCall(n.calls.popup, n.shared.texts),
      callRows(n.station.settings, n.link.calls, n.calls.frmCommunication.ListView1(), n.shared.durations),
      callCommands(n.station.logs, n.shared.texts, n.station.userQuestions(), n.station.identity, n.shared.durations,
                   {.sender = n.kit.serverSend,
                    .socket = n.link.ctiLink,
                    .calls = n.link.calls,
                    .pabx = n.link.pabx,
                    .context = n.calls.callContext,
                    .softphone = nullptr}),
      dialPad(n.calls.dialler, n.calls.callContext, &n.history.subscribers.callSubscribers(), n.station.identity),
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
