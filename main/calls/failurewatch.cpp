/*
 * Runs two single-shot timers: one reports a failure result for a dialled number when nothing
 * stops it, the other only marks a time window as open.
 */
#include "calls/failurewatch.h"

#include "calls/callsettings.h"

namespace dalvora::calls {

CallFailureWatch::CallFailureWatch(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CallFailureWatch::fire);
}

void CallFailureWatch::arm(int intervalMs, const QString& numberValue)
{
    // Arming again replaces the number and restarts the delay, so only the latest dial is watched.
    m_tag = numberValue;
    m_timer.start(intervalMs);
}

void CallFailureWatch::fire()
{
    // Needed when fire is called directly: the pending expiry would otherwise report the same
    // number again.
    m_timer.stop();
    Q_EMIT resultatAppel(m_tag, kFailureResult);
}

AutoAnswerWindow::AutoAnswerWindow(int windowMs, QObject* parent) : QObject(parent), m_windowMs(windowMs)
{
    m_timer.setSingleShot(true);
}

} // namespace dalvora::calls
