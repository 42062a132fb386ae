#include "app/wiring/callwiring.h"

#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

CallUnit::CallUnit(const Needs& n)
    : callContext(n.link.ctiLink.flags(), n.link.profile, n.link.session),
      autoAnswerWindow(n.shared.durations.autoAnswerWindow),
      formatter(n.station.settings, calls::PlanNumerotation::from(n.station.state)),
      dialler(n.station.settings, n.station.logs, n.shared.durations, formatter, n.kit.failureWatch,
              {.sender = n.kit.serverSend,
               .calls = n.link.calls,
               .pabx = n.link.pabx,
               .context = callContext,
               .softphone = nullptr}),
      missedCalls(n.station.settings, callContext, n.link.ctiLink),
      popup(n.station.settings, n.shared.texts, n.station.userQuestions(),
            {.sender = n.kit.serverSend,
             .calls = n.link.calls,
             .pabx = n.link.pabx,
             .context = callContext,
             .softphone = nullptr,
             .abonnes = &n.history.subscribers.callSubscribers()}),
      autoAnswerArm(autoAnswerWindow), autoAnswer(autoAnswerArm, n.link.calls, n.kit.serverSend, nullptr, n.shared.durations),
      popupWindow(popup), ring(n.station.settings, sound, n.shared.durations), callLabels(frmCommunication.ListView1()),
      actionButtons({.list = frmCommunication.ListView1(),
                     .window = frmCommunication,
                     .calls = n.link.calls,
                     .pabx = n.link.pabx,
                     .rights = callContext,
                     .settings = n.station.settings,
                     .texts = n.shared.texts}),
      callPresentation({.autoAnswer = autoAnswer,
                        .frmCall = popupWindow,
                        .ring = ring,
                        .labels = callLabels,
                        .buttons = actionButtons})
{
    QObject::connect(&n.kit.failureWatch, &calls::CallFailureWatch::resultatAppel, &n.kit.failureWatch,
                     [&events = n.kit.applicationEvents()](const QString& numero, int resultat) {
                         events.EnvoyerResultatAppel(numero, resultat);
                     });
}

} // namespace dalvora::app
