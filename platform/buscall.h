#pragma once
// A call to another process on the bus that awaits its answer.
#include <QDBusConnection>
#include <QDBusMessage>

namespace dalvora::platform {

// Sends message and waits at most timeoutMs for the answer, with events running but the
// agent's input held; the CTI link's frames wait for the caller (NestedWaits::Kind::Events).
// Not QDBus::BlockWithGui: with the Qt of Debian 12 its wait can miss an answer that comes
// back at once, and then never end.
QDBusMessage callWithEvents(const QDBusConnection& bus, const QDBusMessage& message, int timeoutMs);

} // namespace dalvora::platform
