#pragma once
// What reaches the host from outside its own calls (the program's events, the control's link
// check) never runs in the middle of the host's code. While the host is busy with the
// component (one of its calls waits for the program, or one of its event handlers runs),
// arrivals are held; once the outermost of these has returned they run in their order, from
// the host thread's event loop.
#include <QObject>

#include <deque>
#include <functional>

namespace dalvora::component {

class HeldEvents : public QObject {
    Q_OBJECT
public:
    // The host is busy for as long as one of these lives.
    class Busy {
    public:
        explicit Busy(HeldEvents& held);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        HeldEvents& m_held;
    };

    // Runs arrival at once when the host is free and nothing is held, else after what is held.
    void arrive(std::function<void()> arrival);

private:
    void releaseLater();
    void release();

    int m_busy = 0;
    bool m_releasePosted = false;
    std::deque<std::function<void()>> m_held;
};

} // namespace dalvora::component
