/*
 * Keeps one QueueWindow per queue number in an ordered map and ages them all from a single timer.
 * window() creates a missing entry while find() only looks it up. The timer starts with the first
 * window and stops in unloadAll, so it does not run while the map is empty.
 */
#include "queues/queuewindowtable.h"

#include "foundation/durations.h"

namespace dalvora::queues {

QueueWindowTable::QueueWindowTable(const QueueServices& services, const ScreenArea& screen, QObject* parent)
    : QObject(parent), m_s(services), m_screen(screen)
{
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_ticker.setInterval(m_s.durations.queueSecond);
    connect(&m_ticker, &QTimer::timeout, this, &QueueWindowTable::tick);
}

QueueWindow& QueueWindowTable::window(qint32 n)
{
    if (m_max < n)
        m_max = qint16(n);
    auto it = m_windows.find(n);
    if (it == m_windows.end()) {
        auto created = std::make_unique<QueueWindow>(m_s, m_screen);
        created->IdAcd(n);
        // The window has its number and its place in the map before windowCreated goes out, so a
        // listener can already reach it through find().
        it = m_windows.emplace(n, std::move(created)).first;
        Q_EMIT windowCreated(*it->second);
        if (!m_ticker.isActive())
            m_ticker.start();
    }
    return *it->second;
}

QueueWindow* QueueWindowTable::find(qint32 n) const
{
    const auto it = m_windows.find(n);
    return it == m_windows.end() ? nullptr : it->second.get();
}

void QueueWindowTable::emptyAll()
{
    for (const auto& [n, window] : m_windows)
        window->empty();
}

void QueueWindowTable::unloadAll()
{
    for (const auto& [n, window] : m_windows) {
        window->unload();
        Q_EMIT windowUnloaded(*window);
    }
    // Destroyed only after the loop, so windowUnloaded still hands out a live window; listeners
    // must not keep a pointer to it.
    m_windows.clear();
    m_ticker.stop();
}

void QueueWindowTable::showWithCalls()
{
    for (const auto& [n, window] : m_windows) {
        if (!window->entries().empty() && window->NbAtt() != QLatin1String("0"))
            window->showOnTop();
    }
}

void QueueWindowTable::tick()
{
    for (const auto& [n, window] : m_windows)
        window->age();
}

} // namespace dalvora::queues
