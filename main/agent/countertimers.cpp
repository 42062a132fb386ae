/*
 * Turns timer ticks into counted seconds: a tick compares the clock with the start time, and the
 * seconds still owed go one by one to the counter of the active status bar icon and to the wrap-up
 * countdown. The number of seconds already counted links one tick to the next, so a delayed tick
 * catches up and an early one counts nothing twice. A tick emits its signals after the catch-up,
 * not per second.
 */
#include "countertimers.h"

#include "agent/connectfrm.h"
#include "agent/statusbaricons.h"
#include "foundation/durations.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <cmath>

namespace dalvora::agent {

namespace {

QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

CounterTimers::CounterTimers(const platform::Clock& clock, const foundation::Durations& durations,
                             const StatusBarIcons& icons, const ConnectFRM& agent, QObject* parent)
    : QObject(parent), m_clock(clock), m_durations(durations), m_icons(icons), m_agent(agent),
      m_origin(clock.nowMs())
{
    // Precise: each tick is due one period after the previous one was, not after it ran.
    m_timerSec.setTimerType(Qt::PreciseTimer);
    m_timerSec.setInterval(durations.statusBarSecond);
    connect(&m_timerSec, &QTimer::timeout, this, &CounterTimers::TimerSec_Timer);
    m_timerSec.start();
}

QString CounterTimers::FormatCounter(double seconds)
{
    const qint64 hours = qint64(std::floor(seconds / 3600));
    const qint64 n = qint64(std::nearbyint(seconds));
    const qint64 minutes = (n % 3600) / 60;
    const qint64 secs = n % 60;
    if (hours < 1)
        return twoDigits(minutes) + QLatin1Char(':') + twoDigits(secs);
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':')
           + twoDigits(secs);
}

void CounterTimers::TimerSec_Timer()
{
    // A configured period of 0 would otherwise divide by zero below.
    const qint64 period = qMax(1, m_durations.statusBarSecond);
    // Rounded, so that a tick a little early or late still counts its own second.
    const qint64 dues = (m_clock.nowMs() - m_origin + period / 2) / period;
    // With a period of 1000 ms, a tick 2600 ms after the origin gives (2600 + 500) / 1000 = 3
    // seconds due; if 3 are already counted, nothing is left to do.
    if (dues <= m_secondsCounted)
        return;
    // Read once, so a late tick gives all its seconds to the icon active now. A negative index
    // means that no counter runs; the countdown still does.
    const int active = m_icons.activeIcon();
    while (m_secondsCounted < dues) {
        ++m_secondsCounted;
        if (active >= 0)
            m_cptEtat[size_t(active)] += 1;
        oneSecond();
    }
    if (active >= 0) {
        m_counterTexts[size_t(active)] = FormatCounter(m_cptEtat[size_t(active)]);
        Q_EMIT counterChanged(active);
    }
    Q_EMIT countdownChanged();
}

// Outside kTraitInformatique the countdown is dropped at once. Inside it, "2" becomes "1", then
// "0" while still visible, and the second after that hides it.
void CounterTimers::oneSecond()
{
    if (m_agent.AgentACD() == etat::kTraitInformatique) {
        const double remaining = platform::val(m_cptTpsWrapUp);
        if (remaining > 0) {
            // In floating point: the server's duration can be any number the link wrote back.
            m_cptTpsWrapUp = QString::number(std::nearbyint(remaining) - 1, 'f', 0);
            m_cptTpsWrapUpVisible = true;
            return;
        }
    }
    m_cptTpsWrapUpVisible = false;
    m_cptTpsWrapUp = QStringLiteral("0");
}

void CounterTimers::setCpt_TpsWrapUp(const QString& text)
{
    m_cptTpsWrapUp = text;
    Q_EMIT countdownChanged();
}

void CounterTimers::Reset()
{
    // m_secondsCounted is left alone: back at 0, it would make the next tick count every second
    // since the origin again.
    for (int i = 0; i < 4; ++i) {
        m_cptEtat[size_t(i)] = 0;
        m_counterTexts[size_t(i)].clear();
        Q_EMIT counterChanged(i);
    }
}

} // namespace dalvora::agent
