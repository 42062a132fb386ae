#pragma once
// Monotonic time for ages and counters, and the wait that keeps the event loop running.
#include <QElapsedTimer>
#include <QtGlobal>

#include <time.h>

namespace dalvora::platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale; never goes back, unaffected by the time of day.
    virtual qint64 nowMs() const = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock();
    qint64 nowMs() const override;

private:
    QElapsedTimer m_timer;
};

// The time of day in whole seconds from the system's coarse clock, which is read without
// the hardware counter: at most a tick of a few milliseconds behind, for stamps that show
// seconds and are taken at every line.
qint64 coarseSecondsSinceEpoch();

// Milliseconds on the system's coarse monotonic clock, read the same way: for spans of tens
// of milliseconds looked at after every small piece of work.
inline qint64 coarseMonotonicMs()
{
    timespec t {};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// Runs a nested event loop for ms milliseconds (0: only the events already pending),
// so that sockets, timers and windows keep working during the wait.
void pumpEvents(int ms);

} // namespace dalvora::platform
