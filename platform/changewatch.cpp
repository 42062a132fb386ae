#include "changewatch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <utility>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace dalvora::platform {

namespace {

// A file the program keeps open reports no write of its own; another writer's shows as it
// closes the file.
constexpr uint32_t kIdentityEvents = IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF | IN_CLOSE_WRITE;
constexpr uint32_t kContentEvents = kIdentityEvents | IN_MODIFY;
// A report and the longest name it can carry.
constexpr std::size_t kLongestReport = sizeof(inotify_event) + NAME_MAX + 1;
constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

// Two readings of the coarse clock may differ by one step though almost no time passed: a
// difference of kHeldAskNs and one step more means that kHeldAskNs at least went by.
qint64 heldAskSpan()
{
    timespec step {};
    const qint64 coarse = ::clock_getres(CLOCK_MONOTONIC_COARSE, &step) == 0
                              ? qint64(step.tv_sec) * 1'000'000'000 + step.tv_nsec
                              : 10'000'000;
    return ChangeWatch::kHeldAskNs + coarse;
}

} // namespace

QByteArray ChangeWatch::folderOf(const QByteArray& nativePath)
{
    const qsizetype slash = nativePath.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : nativePath.left(slash);
}

ChangeWatch::Hold::Hold(ChangeWatch* watch) : m_watch(watch)
{
    if (m_watch)
        ++m_watch->m_holds;
}

ChangeWatch::Hold::~Hold()
{
    if (m_watch && --m_watch->m_holds == 0)
        m_watch->m_askedAt = -1;
}

ChangeWatch::ChangeWatch() : m_heldSpan(heldAskSpan()) {}

ChangeWatch::~ChangeWatch()
{
    m_notifier.reset();
    closeWatch();
}

void ChangeWatch::closeWatch()
{
    // Perhaps from the notifier's own signal: it goes once that has returned.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    if (m_ready >= 0)
        ::close(m_ready);
    m_ready = -1;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void ChangeWatch::deliverOnEventLoop()
{
    if (m_onLoop || !open())
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] {
        bool any = false;
        const bool sound = drain(any);
        m_pending = m_pending || any || !sound;
    });
    // What the queue holds already was not delivered.
    m_pending = true;
    m_onLoop = true;
}

bool ChangeWatch::open()
{
    if (m_fd >= 0)
        return true;
    if (m_failed)
        return false;
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_failed = m_fd < 0;
    if (m_failed)
        return false;
    // The kernel marks the watch ready as it queues a report, before the call that caused it
    // returns; asking whether it is ready costs half a read of its empty queue. Without the
    // set the queue is read at every question.
    m_ready = ::epoll_create1(EPOLL_CLOEXEC);
    epoll_event interest {};
    interest.events = EPOLLIN;
    if (m_ready >= 0 && ::epoll_ctl(m_ready, EPOLL_CTL_ADD, m_fd, &interest) != 0) {
        ::close(m_ready);
        m_ready = -1;
    }
    return true;
}

bool ChangeWatch::watch(const QByteArray& nativePath, Events events)
{
    if (!open())
        return false;
    // The folder first: a file put in place of this one after the file's own watch is
    // still seen.
    if (::inotify_add_watch(m_fd, folderOf(nativePath).constData(), kFolderEvents | IN_ONLYDIR | IN_MASK_ADD) < 0)
        return false;
    const uint32_t mask = (events == Events::Content ? kContentEvents : kIdentityEvents) | IN_MASK_ADD;
    if (::inotify_add_watch(m_fd, nativePath.constData(), mask) < 0 && errno != ENOENT)
        return false;
    return true;
}

// changed() past its inline answer: not held, the span is over, or asked again.
bool ChangeWatch::ask()
{
    m_askNow = false;
    if (m_holds > 0)
        m_askedAt = coarseNs();
    if (m_fd < 0)
        return true;
    if (m_onLoop) {
        // The program changed a file itself: what the loop has not delivered yet counts too.
        bool any = std::exchange(m_pending, false);
        return !drain(any) || any;
    }
    if (m_ready >= 0) {
        epoll_event ready {};
        const int n = ::epoll_wait(m_ready, &ready, 1, 0);
        if (n == 0)
            return false;
        // Ready, or the set cannot tell (interrupted): the queue itself answers.
    }
    bool any = false;
    return !drain(any) || any;
}

bool ChangeWatch::drain(bool& any)
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            any = true;
            // The kernel hands over as many whole reports as fit: with room left for the
            // longest, the queue held no more, and another read would only find it empty.
            if (std::size_t(n) <= sizeof buffer - kLongestReport)
                return true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return true;
        // The watch is broken: nothing can be taken on trust any more, and every question
        // answers so.
        closeWatch();
        m_onLoop = false;
        m_failed = true;
        return false;
    }
}

} // namespace dalvora::platform
