#include "platform/buscall.h"

#include "platform/clock.h"

#include <QDBusPendingCallWatcher>
#include <QEventLoop>

namespace dalvora::platform {

QDBusMessage callWithEvents(const QDBusConnection& bus, const QDBusMessage& message, int timeoutMs)
{
    QDBusConnection connection(bus);
    QDBusPendingCallWatcher answer(connection.asyncCall(message, timeoutMs));
    if (!answer.isFinished() && !ProgramEnd::asked()) {
        const NestedWaits::Scope wait(NestedWaits::Kind::Events);
        QEventLoop loop;
        QObject::connect(&answer, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        // The agent's clicks wait too, as they always did while another program answered.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return answer.reply();
}

} // namespace dalvora::platform
