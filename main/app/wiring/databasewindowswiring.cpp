/*
 * Builds the agent database windows and ties them to the rest of the program. The directory,
 * filter, history and purge objects work on the same agentDb and are handed together to windows,
 * which opens and closes their displays. Requests from the decoder's features, the log-in and the
 * closing link arrive as signals.
 */
#include "app/wiring/databasewindowswiring.h"

#include "app/wiring/callwindowswiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/decoderwiring.h"
#include "app/wiring/dispatchwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "appinterface/applicationevents.h"
#include "platform/twips.h"

#include <QScreen>

namespace dalvora::app {

qint16 HistoryCardPeers::AppliInformatique() const { return m_crm.AppliInformatique(); }

void HistoryCardPeers::EnvoyerViewDataCTI(const QString& reference, const QString& caller, const QString& called)
{
    m_events.EnvoyerViewDataCTI(reference, caller, called);
}

// The header declares launcher and card before historyList, and windows last, because C++ builds
// members in declaration order and the later ones take references to the earlier ones.
DatabaseWindowsUnit::DatabaseWindowsUnit(const Needs& n)
    : card(n.core.kit.crm, n.core.kit.applicationEvents()),
      directory(n.history.agentDb, n.core.station.settings, n.core.station.logs, n.calls.dialler,
                n.core.shared.texts.order()),
      filter(n.history.agentDb, n.history.subscribers, n.core.station.logs),
      historyList({n.history.agentDb, n.core.station.settings, n.core.station.logs, n.core.shared.texts,
                   n.core.station.userQuestions(), n.calls.dialler, launcher, card}),
      purge(n.history.agentDb, n.core.station.logs),
      windows({directory, filter, historyList, purge}, n.core.shared.texts, n.core.station.userQuestions())
{
    QObject::connect(&n.decoder.features, &CallFeatureAccess::directoryCardRequested, &windows,
                     &history::HistoryWindows::newDirectoryCard);
    QObject::connect(&n.dispatch.login, &session::LoginSequence::historyNoticeRequested, &windows,
                     &history::HistoryWindows::warnLargeHistory);
    QObject::connect(&n.core.link.closeNotices, &LinkCloseNotices::sessionWindowsUnloadRequested, &windows,
                     &history::HistoryWindows::closeAll);
    const calls::FormClavier* pad = &n.callWindows.formClavier;
    // The place is read at each call, so it follows a pad that has been moved; a hidden pad gives
    // no place. The lambda copies the pad pointer because n may be gone when it runs.
    windows.setDialPadPlace([pad]() -> std::optional<QRect> {
        if (!pad->isVisible())
            return std::nullopt;
        const double dpi = pad->screen() ? pad->screen()->logicalDotsPerInchX() : platform::kDpiReference;
        const QRect g = pad->frameGeometry();
        // A twip is 1/1440 inch: at 96 dpi a pixel is 15 twips, so a frame 200 pixels wide gives
        // 3000.
        return QRect(platform::pixelsToTwips(g.topLeft(), dpi), platform::pixelsToTwips(g.size(), dpi));
    });
}

} // namespace dalvora::app
