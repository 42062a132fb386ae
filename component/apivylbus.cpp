/*
 * Reaches the program's class API over D-Bus. The factory first checks that the service is on the
 * bus, then hands out a proxy that exports the callback object, passes its path to the program and
 * turns failed replies into none or false. Each remote method goes through call(), which holds up
 * its caller but keeps an event loop running, so other slots can run before it returns.
 */
#include "apivylbus.h"

#include "common/automation.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>

namespace dalvora::component {

namespace automation = common::automation;

namespace {

// Holds a reference to the factory's callback counter, so the factory must outlive the objects it
// creates.
class ApiVYLBus final : public ApiVYL {
public:
    ApiVYLBus(QDBusConnection bus, int timeoutMs, int& callbackCount)
        : m_bus(std::move(bus)), m_timeoutMs(timeoutMs), m_callbackCount(callbackCount)
    {
    }

    std::optional<qint32> ConnexionInformatique(ClassVYL& callback, QString& error) override
    {
        // The number is used up even when the registration fails, so API objects of one factory
        // don't reuse a path.
        const QString path = QStringLiteral("/ClassVYL/%1").arg(++m_callbackCount);
        if (!m_bus.registerObject(path, QLatin1String(automation::kCallbackInterface), &callback,
                                  QDBusConnection::ExportAllSlots)) {
            error = m_bus.lastError().message();
            return std::nullopt;
        }
        const QDBusMessage r = call(QStringLiteral("ConnexionInformatique"),
                                    {QVariant::fromValue(QDBusObjectPath(path))});
        // A reply without arguments counts as a failure too. A client number of 0 is not one here:
        // it is returned as a value, and the caller treats it as a refusal.
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) {
            error = r.errorMessage();
            m_bus.unregisterObject(path);
            return std::nullopt;
        }
        return r.arguments().constFirst().toInt();
    }

    bool MessageOCXVYL(const QString& message) override
    {
        const QDBusMessage r = call(QStringLiteral("MessageOCXVYL"), {message});
        return r.type() == QDBusMessage::ReplyMessage && r.arguments().value(0).toBool();
    }

    void DeconnexionInformatique(qint32 client) override
    {
        call(QStringLiteral("DeconnexionInformatique"), {client});
    }

private:
    // Waits in a local event loop: the host's windows stay alive, and the program's events that
    // come meanwhile are held until the host is free (HeldEvents).
    QDBusMessage call(const QString& method, const QVariantList& args)
    {
        QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(automation::kBusName),
                                                        QLatin1String(automation::kApiPath),
                                                        QLatin1String(automation::kApiInterface), method);
        m.setArguments(args);
        QDBusPendingCall pending = m_bus.asyncCall(m, m_timeoutMs);
        // The loop is needed only while the reply is outstanding. An error or the timeout also
        // finishes the pending call, so m_timeoutMs bounds the wait.
        if (!pending.isFinished()) {
            QEventLoop loop;
            QDBusPendingCallWatcher watcher(pending);
            QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return pending.reply();
    }

    QDBusConnection m_bus;
    int m_timeoutMs;
    int& m_callbackCount;
};

} // namespace

ApiVYLBusFactory::ApiVYLBusFactory(QDBusConnection bus, int timeoutMs) : m_bus(std::move(bus)), m_timeoutMs(timeoutMs)
{
}

std::unique_ptr<ApiVYL> ApiVYLBusFactory::create(QString& error)
{
    QDBusConnectionInterface* bus = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (!bus || !bus->isServiceRegistered(QLatin1String(automation::kBusName)).value()) {
        error = QStringLiteral("VYLCTI.API absent");
        return nullptr;
    }
    return std::make_unique<ApiVYLBus>(m_bus, m_timeoutMs, m_callbackCount);
}

} // namespace dalvora::component
