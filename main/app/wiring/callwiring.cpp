/*
 * Builds the objects that place, answer and present calls, over the shared link, station, kit and
 * softphone units, which it reaches by reference and does not own. A new call's presentation comes
 * last, assembled from the automatic answer, popup window, ring, labels and buttons built before
 * it. The constructor body then joins the failure watch to the application events, so a call
 * result leaves the program as an event.
 */
#include "app/wiring/callwiring.h"

#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

// Members are built in the order the header declares them, whatever the order here. formatter must
// stay declared before dialler, autoAnswerWindow before autoAnswerArm, and the five parts of
// callPresentation before it.
CallUnit::CallUnit(const Needs& n)
    : callContext(n.core.link.ctiLink.flags(), n.core.link.profile, n.core.link.session, n.core.link.calls),
      autoAnswerWindow(n.core.shared.durations.autoAnswerWindow),
      formatter(n.core.station.settings, calls::DiallingPlan::from(n.core.station.state)),
      dialler(n.core.station.settings, n.core.station.logs, n.core.shared.durations, formatter, n.core.kit.failureWatch,
              {.sender = n.core.kit.serverSend,
               .calls = n.core.link.calls,
               .pabx = n.core.link.pabx,
               .context = callContext,
               .softphone = &n.core.softphone.zoiper}),
      missedCalls(n.core.station.settings, callContext, n.core.link.ctiLink),
      popup(n.core.station.settings, n.core.shared.texts, n.core.station.userQuestions(),
            {.sender = n.core.kit.serverSend,
             .calls = n.core.link.calls,
             .pabx = n.core.link.pabx,
             .context = callContext,
             .softphone = &n.core.softphone.zoiper,
             .subscriberList = &n.history.subscribers.callSubscribers()}),
      autoAnswerArm(autoAnswerWindow),
      autoAnswer(autoAnswerArm, n.core.link.calls, n.core.kit.serverSend, &n.core.softphone.zoiper,
                 n.core.shared.durations),
      popupWindow(popup), ring(n.core.station.settings, sound, n.core.shared.durations), callLabels(frmCommunication.ListView1()),
      actionButtons({.list = frmCommunication.ListView1(),
                     .window = frmCommunication,
                     .calls = n.core.link.calls,
                     .pabx = n.core.link.pabx,
                     .rights = callContext,
                     .settings = n.core.station.settings,
                     .texts = n.core.shared.texts}),
      callPresentation({.autoAnswer = autoAnswer,
                        .frmCall = popupWindow,
                        .ring = ring,
                        .labels = callLabels,
                        .buttons = actionButtons})
{
    // The watch is both sender and context, and the lambda captures the events object rather than
    // this, so the connection lasts as long as the watch. A second CallUnit over the same kit
    // would send each result twice.
    QObject::connect(&n.core.kit.failureWatch, &calls::CallFailureWatch::resultatAppel, &n.core.kit.failureWatch,
                     [&events = n.core.kit.applicationEvents()](const QString& numberValue, int resultat) {
                         events.EnvoyerResultatAppel(numberValue, resultat);
                     });
}

} // namespace dalvora::app
