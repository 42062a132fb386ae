#include "countertimers.h"

#include "agent/connectfrm.h"
#include "agent/statusbaricons.h"
#include "foundation/durations.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <cmath>

namespace dalvora::agent {

namespace {

QString deuxChiffres(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

CounterTimers::CounterTimers(const platform::Clock& clock, const foundation::Durations& durations,
                             const StatusBarIcons& icons, const ConnectFRM& agent, QObject* parent)
    : QObject(parent), m_clock(clock), m_durations(durations), m_icons(icons), m_agent(agent),
      m_origine(clock.nowMs())
{
    // Precise: each tick is due one period after the previous one was, not after it ran.
    m_timerSec.setTimerType(Qt::PreciseTimer);
    m_timerSec.setInterval(durations.statusBarSecond);
    connect(&m_timerSec, &QTimer::timeout, this, &CounterTimers::TimerSec_Timer);
    m_timerSec.start();
}

QString CounterTimers::FormatCompteur(double seconds)
{
    const qint64 heures = qint64(std::floor(seconds / 3600));
    const qint64 n = qint64(std::nearbyint(seconds));
    const qint64 minutes = (n % 3600) / 60;
    const qint64 secondes = n % 60;
    if (heures < 1)
        return deuxChiffres(minutes) + QLatin1Char(':') + deuxChiffres(secondes);
    return deuxChiffres(heures) + QLatin1Char(':') + deuxChiffres(minutes) + QLatin1Char(':')
           + deuxChiffres(secondes);
}

void CounterTimers::TimerSec_Timer()
{
    const qint64 periode = qMax(1, m_durations.statusBarSecond);
    // Rounded, so that a tick a little early or late still counts its own second.
    const qint64 dues = (m_clock.nowMs() - m_origine + periode / 2) / periode;
    if (dues <= m_secondesComptees)
        return;
    const int active = m_icons.iconeActive();
    while (m_secondesComptees < dues) {
        ++m_secondesComptees;
        if (active >= 0)
            m_cptEtat[size_t(active)] += 1;
        uneSeconde();
    }
    if (active >= 0) {
        m_cptImg[size_t(active)] = FormatCompteur(m_cptEtat[size_t(active)]);
        Q_EMIT counterChanged(active);
    }
    Q_EMIT countdownChanged();
}

void CounterTimers::uneSeconde()
{
    if (m_agent.AgentACD() == etat::kTraitInformatique) {
        const double reste = platform::val(m_cptTpsWrapUp);
        if (reste > 0) {
            m_cptTpsWrapUp = QString::number(qint64(std::nearbyint(reste)) - 1);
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

void CounterTimers::RemettreAZero()
{
    for (int i = 0; i < 4; ++i) {
        m_cptEtat[size_t(i)] = 0;
        m_cptImg[size_t(i)].clear();
        Q_EMIT counterChanged(i);
    }
}

} // namespace dalvora::agent
