#pragma once
// Runs the calling thread's events in short turns until a condition holds or the time is up.
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace dalvora::test {

// True when done() held before the timeout.
template <typename Done>
bool runEventsUntil(Done done, int timeoutMs, int turnMs = 5)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(turnMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace dalvora::test
