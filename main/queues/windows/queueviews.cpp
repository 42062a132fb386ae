/*
 * Creates the windows of the queue displays and ties each to its logic object. Four windows live
 * as long as this object, while the per-queue windows come and go with the table's signals.
 */
#include "queues/windows/queueviews.h"

#include "queues/queuewallboard.h"
#include "queues/queuewindowtable.h"

#include <QGuiApplication>
#include <QScreen>

namespace dalvora::queues {

QSize PrimaryScreenArea::screenTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a size of 1024 by 768 stands in, which is 15360 by 11520 twips.
    const QSize px = screen != nullptr ? screen->availableVirtualGeometry().size() : QSize(1024, 768);
    return px * kTwipsPerPixel;
}

QueueViews::QueueViews(Logic logic, const platform::Clock& clock, const foundation::Durations& durations,
                       const QString& okTooltip)
    : m_formAllAcd(logic.wallboard, clock, durations), m_formAllAttente(logic.list, clock, durations),
      m_formNbAttente(logic.counter), m_formFiltreAcd(logic.filter, okTooltip)
{
    connect(&logic.windows, &QueueWindowTable::windowCreated, this, [this](QueueWindow& window) {
        m_fileAttente.emplace(&window, std::make_unique<FileAttenteWindow>(window));
    });
    // Erasing the entry destroys the view, which was built on a reference to the unloaded window.
    connect(&logic.windows, &QueueWindowTable::windowUnloaded, this,
            [this](QueueWindow& window) { m_fileAttente.erase(&window); });
}

FileAttenteWindow* QueueViews::fileAttente(qint32 n) const
{
    // The map is keyed by the logic window's address, so a queue number has to be searched for.
    for (const auto& [logic, window] : m_fileAttente) {
        if (logic->NumACD() == n)
            return window.get();
    }
    return nullptr;
}

} // namespace dalvora::queues
