#include "heldevents.h"

namespace dalvora::component {

HeldEvents::Busy::Busy(HeldEvents& held) : m_held(held) { ++m_held.m_busy; }

HeldEvents::Busy::~Busy()
{
    if (--m_held.m_busy == 0 && !m_held.m_held.empty())
        m_held.releaseLater();
}

void HeldEvents::arrive(std::function<void()> arrival)
{
    if (m_busy == 0 && m_held.empty()) {
        arrival();
        return;
    }
    m_held.push_back(std::move(arrival));
}

void HeldEvents::releaseLater()
{
    // Never from the returning call itself: the host's code after it runs first.
    if (m_releasePosted)
        return;
    m_releasePosted = true;
    QMetaObject::invokeMethod(this, &HeldEvents::release, Qt::QueuedConnection);
}

void HeldEvents::release()
{
    m_releasePosted = false;
    // A wait of the host's that began meanwhile lets this run: the held events stay until
    // that wait has returned too. What the handlers let in goes on the next turn of the loop,
    // so that a steady stream leaves the host's loop its turn.
    for (std::size_t due = m_held.size(); due > 0 && m_busy == 0 && !m_held.empty(); --due) {
        const std::function<void()> next = std::move(m_held.front());
        m_held.pop_front();
        next();
    }
    if (m_busy == 0 && !m_held.empty())
        releaseLater();
}

} // namespace dalvora::component
