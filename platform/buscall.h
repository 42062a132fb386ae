#pragma once
// Calls to another process on the bus: one that awaits its answer, and calls that do not.
#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>
#include <memory>

namespace dalvora::platform {

struct WaitSite;

// Sends message and waits at most timeoutMs for the answer, with events running but the
// agent's input held; the CTI link's frames wait for the caller (NestedWaits::Kind::Events).
// Not QDBus::BlockWithGui: with the Qt of Debian 12 its wait can miss an answer that comes
// back at once, and then never end.
QDBusMessage callWithEvents(const WaitSite& site, const QDBusConnection& bus, const QDBusMessage& message, int timeoutMs);

// Calls to one object of another process that the program does not wait for. They leave at
// once, in order, so that the partner has each one as soon as it can take it; the partner
// works on them one after the other, so a call's timeout counts from the moment the partner
// could start on it: its sending, or the answer to the call before, whichever comes later. A
// call past its timeout is answered with the bus's own NoReply error; its late answer is then
// ignored.
class PacedCalls {
public:
    // The partner's answer, or the NoReply error of a call past its timeout.
    using Answer = std::function<void(const QDBusMessage& reply)>;

    PacedCalls(const QDBusConnection& bus, int timeoutMs);
    // The answers still to come are never told; an answer may destroy the object.
    ~PacedCalls();
    PacedCalls(const PacedCalls&) = delete;
    PacedCalls& operator=(const PacedCalls&) = delete;

    void call(const QDBusMessage& message, Answer onAnswer);

private:
    struct State;
    // The call's answer, or its timeout when reply is none; each call is told once.
    static void settle(const std::shared_ptr<State>& state, quint64 id, const QDBusMessage* reply);

    // Shared with the answers awaited, which outlive the object.
    std::shared_ptr<State> m_state;
};

} // namespace dalvora::platform
