#pragma once
// Files and folders the kernel watches on our behalf (inotify): one question, changed(),
// tells whether anything happened to them since it was last asked, so that a copy kept in
// memory need not be checked against the disk at every use. The kernel records a change
// before the call that made it returns, so a file edited by another program is seen at the
// next question. Several owners may share one watch, each path with the events it needs,
// so that one question per event covers all their files.
// Delivered on the event loop, the kernel's reports reach the watch through the loop that
// waits on its queue, and a question costs no system call: a change made by another program
// is then seen once the loop has run, before the next event it hands on.
#include <QByteArray>
#include <QtGlobal>

#include <memory>
#include <time.h>

class QSocketNotifier;

namespace dalvora::platform {

class ChangeWatch {
public:
    // What a watched file reports: any change of its content too, or, for a file the program
    // keeps open and writes itself, what changes which file the path names (removal, move,
    // attributes such as the link count) and another writer closing it.
    enum class Events { Content, Identity };

    // While a hold lives, changed() asks the kernel at most once per kHeldAskNs and answers
    // "nothing" in between: one event of the program sees one state of its files, and each
    // read or line of it costs no system call. A change made meanwhile shows as if made at
    // the end of that span; a hold kept over a nested event loop still asks again once
    // kHeldAskNs and one step of the system's coarse clock (a few ms) have passed.
    static constexpr qint64 kHeldAskNs = 1'000'000;
    class Hold {
    public:
        explicit Hold(ChangeWatch* watch = nullptr);
        ~Hold();
        Hold(Hold&& other) noexcept : m_watch(other.m_watch) { other.m_watch = nullptr; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold& operator=(Hold&&) = delete;

    private:
        ChangeWatch* m_watch;
    };

    ChangeWatch();
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Watches the file (with events: its content too, or only its identity) when it exists,
    // and its folder for names created, removed or moved in or out. A path watched again adds
    // the new events to those it had. False when the system gives no watch: the caller then
    // checks the file itself.
    bool watch(const QByteArray& nativePath, Events events);
    // The folder whose watch covers the path's name.
    static QByteArray folderOf(const QByteArray& nativePath);
    // From now on the reports come through the current thread's event loop, which waits on
    // the kernel's queue; questions then look at what it delivered.
    void deliverOnEventLoop();
    // True when a watched file or folder changed since the last call (or the kernel's queue
    // overflowed, or watching failed): everything taken from them is to be read again.
    bool changed()
    {
        // Inline: most questions end here, several per event.
        if (m_onLoop && !m_askNow) {
            const bool pending = m_pending;
            m_pending = false;
            return pending;
        }
        if (m_holds > 0 && m_askedAt >= 0 && coarseNs() - m_askedAt < m_heldSpan)
            return false;
        return ask();
    }
    // For several users of one watch: the count of reports so far, taken afresh. A user
    // that remembers the count it last checked at knows whether anything happened since.
    quint64 reports()
    {
        if (changed())
            ++m_reports;
        return m_reports;
    }
    Hold hold() { return Hold(this); }
    // The program itself changed a watched file by other means: the next changed() asks the
    // kernel, held or not.
    void askAgain()
    {
        m_askedAt = -1;
        m_askNow = true;
    }

private:
    // The coarse clock is read without the hardware counter: it costs a few instructions
    // where the precise one costs dozens, and a held read asks for the time every call.
    static qint64 coarseNs()
    {
        timespec t {};
        ::clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    }
    bool open();
    bool ask();
    // Reads the kernel's queue empty: whether it held anything; false with the watch closed
    // when it is broken.
    bool drain(bool& any);
    void closeWatch();

    const qint64 m_heldSpan; // kHeldAskNs and one step of the coarse clock

    quint64 m_reports = 0;
    int m_fd = -1;
    int m_ready = -1; // an epoll set of m_fd: whether its queue holds anything
    bool m_failed = false;
    int m_holds = 0;
    qint64 m_askedAt = -1; // when the kernel was last asked under the current hold
    bool m_onLoop = false;  // the reports come through the event loop
    bool m_pending = false; // the loop delivered reports not yet asked for
    bool m_askNow = false;  // askAgain(): the next question reads the queue itself
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace dalvora::platform
