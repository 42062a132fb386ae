/*
 * Builds the CTI link from the station's and the shared services, then the access, profile view
 * and call table around it; the log, text and close-notice adapters come before the link because
 * its constructor is handed them.
 */
#include "app/wiring/linkwiring.h"

#include "app/wiring/stationwiring.h"

namespace dalvora::app {

LinkUnit::LinkUnit(const Needs& n)
    : closeNotices(n.shared.dialerCard), linkLog(n.station.logs), linkTexts(n.shared.texts),
      ctiLink(link::LinkDependencies{.settings = n.station.settings,
                                     .identity = n.station.identity,
                                     .durations = n.shared.durations,
                                     .log = linkLog,
                                     .texts = linkTexts,
                                     .questions = n.station.userQuestions(),
                                     .closeObserver = closeNotices}),
      linkAccess(ctiLink), profileView(ctiLink, linkAccess, profile, session),
      calls(n.shared.clock, n.shared.durations)
{
    // The cast narrows to 16 bits, so only values from -32768 to 32767 pass unchanged.
    pabx.setTypePABX(qint16(n.station.state.TypePABX));
}

} // namespace dalvora::app
