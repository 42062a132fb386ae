#include "clock.h"

#include <QDateTime>
#include <QEventLoop>
#include <QThread>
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

namespace {

// The thread's waits: their number and the kind of the innermost. The program has one
// thread; thread_local keeps a test's threads apart.
thread_local int t_depth = 0;
thread_local NestedWaits::Kind t_innermost = NestedWaits::Kind::Arrivals;
thread_local std::function<void(NestedWaits::Kind)> t_startHook;
thread_local bool t_endAsked = false;

void runEvents(int ms, NestedWaits::Kind kind)
{
    if (t_endAsked)
        return;
    const NestedWaits::Scope wait(kind);
    QEventLoop loop;
    if (ms <= 0) {
        loop.processEvents(QEventLoop::AllEvents);
        return;
    }
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

NestedWaits::Scope::Scope(Kind kind) : m_outer(t_innermost)
{
    ++t_depth;
    t_innermost = kind;
    // A copy: the hook may replace itself.
    if (const std::function<void(Kind)> hook = t_startHook)
        hook(kind);
}

NestedWaits::Scope::~Scope()
{
    --t_depth;
    t_innermost = m_outer;
}

ProgramEnd::Run::Run() { t_endAsked = false; }

ProgramEnd::Run::~Run() { t_endAsked = false; }

void ProgramEnd::ask() { t_endAsked = true; }

bool ProgramEnd::asked() { return t_endAsked; }

int NestedWaits::depth() { return t_depth; }

bool NestedWaits::innermostLetsArrivalsIn() { return t_depth == 0 || t_innermost == Kind::Arrivals; }

void NestedWaits::setStartHook(std::function<void(Kind)> hook) { t_startHook = std::move(hook); }

void pumpEvents(int ms) { runEvents(ms, NestedWaits::Kind::Events); }

void pumpEventsWithArrivals(int ms) { runEvents(ms, NestedWaits::Kind::Arrivals); }

void sleepWithoutEvents(int ms)
{
    if (ms > 0 && !t_endAsked)
        QThread::msleep(ulong(ms));
}

void pumpOnceThenSleep(int ms)
{
    pumpEvents(0);
    sleepWithoutEvents(ms);
}

} // namespace dalvora::platform
