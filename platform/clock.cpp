#include "clock.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <time.h>

namespace dalvora::platform {

SteadyClock::SteadyClock() { m_timer.start(); }

qint64 SteadyClock::nowMs() const { return m_timer.elapsed(); }

qint64 coarseSecondsSinceEpoch()
{
    timespec t {};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &t) != 0)
        return QDateTime::currentSecsSinceEpoch();
    return qint64(t.tv_sec);
}

void pumpEvents(int ms)
{
    if (ms <= 0) {
        QEventLoop loop;
        loop.processEvents(QEventLoop::AllEvents);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace dalvora::platform
