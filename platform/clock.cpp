#include "clock.h"

#include <QEventLoop>
#include <QTimer>

namespace dalvora::platform {

SteadyClock::SteadyClock() { m_timer.start(); }

qint64 SteadyClock::nowMs() const { return m_timer.elapsed(); }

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
