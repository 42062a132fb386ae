/*
 * Reads the time and provides waits, with or without events running. Each wait opens a Scope,
 * which records depth and kind per thread and tells the start hook. Once the program's end is
 * asked, new waits return at once.
 */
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
    // The coarse clock can lag by one step, so a new second may show slightly late.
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
thread_local std::function<void(NestedWaits::Kind, const WaitSite&)> t_startHook;
thread_local bool t_endAsked = false;

// The end flag is tested on entry only: ask() by itself does not cut short a wait already running.
void runEvents(const WaitSite& site, int ms, NestedWaits::Kind kind)
{
    if (t_endAsked)
        return;
    const NestedWaits::Scope wait(site, kind);
    QEventLoop loop;
    if (ms <= 0) {
        loop.processEvents(QEventLoop::AllEvents);
        return;
    }
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// Keeps the outer kind to put back, so scopes must end in reverse order: with an Events wait
// inside an Arrivals one, innermostLetsArrivalsIn() is false until the inner ends.
NestedWaits::Scope::Scope(const WaitSite& site, Kind kind) : m_outer(t_innermost)
{
    ++t_depth;
    t_innermost = kind;
    // A copy: the hook may replace itself.
    if (const std::function<void(Kind, const WaitSite&)> hook = t_startHook)
        hook(kind, site);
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

void NestedWaits::setStartHook(std::function<void(Kind, const WaitSite&)> hook) { t_startHook = std::move(hook); }

void pumpEvents(const WaitSite& site, int ms) { runEvents(site, ms, NestedWaits::Kind::Events); }

void pumpEventsWithArrivals(const WaitSite& site, int ms) { runEvents(site, ms, NestedWaits::Kind::Arrivals); }

void sleepWithoutEvents(const WaitSite& site, int ms)
{
    if (ms <= 0 || t_endAsked)
        return;
    const NestedWaits::Scope wait(site, NestedWaits::Kind::Asleep);
    QThread::msleep(ulong(ms));
}

void pumpOnceThenSleep(const WaitSite& site, int ms)
{
    // If an event handled here asks for the program's end, the sleep is skipped.
    pumpEvents(site, 0);
    sleepWithoutEvents(site, ms);
}

} // namespace dalvora::platform
