#pragma once
// Monotonic time for ages and counters, and the wait that keeps the event loop running.
#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>
#include <time.h>
#include <utility>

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

// A place of the program that waits, by the name the program's one registry of waits gives it:
// tests hold a wait by that name, and the table of disturbances has its rows under it.
struct WaitSite {
    const char* name;
    // Why no agent, server or application can reach the wait, for a site the table has no
    // rows for; empty for the others.
    const char* unreached = "";
};

// The waits on this thread's one event loop. A "let pending events run" nests the
// loop; what arrives on the CTI link meanwhile is handed on only once the handler that waits
// has returned (the rule is written in link/link.h), so the link asks what the innermost
// wait in progress lets in.
class NestedWaits {
public:
    enum class Kind {
        Events,   // events run; the link's arrivals wait for the handler
        Arrivals, // a wait for the server or the agent: the link's arrivals run inside it
        Asleep,   // the thread sleeps: nothing runs, what arrives is read once it wakes
    };

    // Marks one wait for as long as it lasts.
    class Scope {
    public:
        Scope(const WaitSite& site, Kind kind);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Kind m_outer;
    };

    // The number of waits in progress, and whether the innermost lets the link's arrivals in.
    static int depth();
    static bool innermostLetsArrivalsIn();

    // For tests: runs on this thread at the start of each wait, once it counts among those in
    // progress and before it lets anything run; an empty hook removes it.
    static void setStartHook(std::function<void(Kind, const WaitSite&)> hook);
};

// A nested loop that is none of the waits below (a modal window's or a menu's exec(), a drag, a
// local QEventLoop), run as a wait of its kind: every nested loop of the program declares its
// kind here or through the waits below.
template <typename Loop>
decltype(auto) runNested(const WaitSite& site, NestedWaits::Kind kind, Loop&& loop)
{
    const NestedWaits::Scope wait(site, kind);
    return std::forward<Loop>(loop)();
}

// The program's end, once asked: no wait of platform's begins any more (each returns at once),
// and a loop around a wait stops on it, for while the application quits every nested event
// loop returns at once and a loop that went round again would spin. A program's run holds one
// Run: the end is not asked when the run begins, nor once it is over.
class ProgramEnd {
public:
    class Run {
    public:
        Run();
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
    };

    static void ask();
    static bool asked();
};

// Lets events run for ms milliseconds (0: only those already pending): windows, timers and
// applications' calls go on; the CTI link's arrivals wait for the handler that waits.
void pumpEvents(const WaitSite& site, int ms);
// The same wait, in which the CTI link's arrivals run too: for a pause whose purpose is to
// hear what the server says meanwhile.
void pumpEventsWithArrivals(const WaitSite& site, int ms);
// The thread sleeps: nothing of the program runs, not even what is pending.
void sleepWithoutEvents(const WaitSite& site, int ms);
// "Let pending events run, then sleep": one pass over what is pending, then the thread sleeps.
void pumpOnceThenSleep(const WaitSite& site, int ms);

} // namespace dalvora::platform
