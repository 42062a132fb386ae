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

class ApiVYLBus final : public ApiVYL {
public:
    ApiVYLBus(QDBusConnection bus, int timeoutMs, int& rappels)
        : m_bus(std::move(bus)), m_timeoutMs(timeoutMs), m_rappels(rappels)
    {
    }

    std::optional<qint32> ConnexionInformatique(ClassVYL& rappel, QString& erreur) override
    {
        const QString chemin = QStringLiteral("/ClassVYL/%1").arg(++m_rappels);
        if (!m_bus.registerObject(chemin, QLatin1String(automation::kCallbackInterface), &rappel,
                                  QDBusConnection::ExportAllSlots)) {
            erreur = m_bus.lastError().message();
            return std::nullopt;
        }
        const QDBusMessage r = appeler(QStringLiteral("ConnexionInformatique"),
                                       {QVariant::fromValue(QDBusObjectPath(chemin))});
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) {
            erreur = r.errorMessage();
            m_bus.unregisterObject(chemin);
            return std::nullopt;
        }
        return r.arguments().constFirst().toInt();
    }

    bool MessageOCXVYL(const QString& message) override
    {
        const QDBusMessage r = appeler(QStringLiteral("MessageOCXVYL"), {message});
        return r.type() == QDBusMessage::ReplyMessage && r.arguments().value(0).toBool();
    }

    void DeconnexionInformatique(qint32 client) override
    {
        appeler(QStringLiteral("DeconnexionInformatique"), {client});
    }

private:
    // Blocks with a local event loop, so that the program's events reach the host meanwhile.
    QDBusMessage appeler(const QString& methode, const QVariantList& args)
    {
        QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(automation::kBusName),
                                                        QLatin1String(automation::kApiPath),
                                                        QLatin1String(automation::kApiInterface), methode);
        m.setArguments(args);
        QDBusPendingCall appel = m_bus.asyncCall(m, m_timeoutMs);
        if (!appel.isFinished()) {
            QEventLoop boucle;
            QDBusPendingCallWatcher attente(appel);
            QObject::connect(&attente, &QDBusPendingCallWatcher::finished, &boucle, &QEventLoop::quit);
            boucle.exec();
        }
        return appel.reply();
    }

    QDBusConnection m_bus;
    int m_timeoutMs;
    int& m_rappels;
};

} // namespace

FabriqueApiVYLBus::FabriqueApiVYLBus(QDBusConnection bus, int timeoutMs) : m_bus(std::move(bus)), m_timeoutMs(timeoutMs)
{
}

std::unique_ptr<ApiVYL> FabriqueApiVYLBus::creer(QString& erreur)
{
    QDBusConnectionInterface* bus = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (!bus || !bus->isServiceRegistered(QLatin1String(automation::kBusName)).value()) {
        erreur = QStringLiteral("VYLCTI.API absent");
        return nullptr;
    }
    return std::make_unique<ApiVYLBus>(m_bus, m_timeoutMs, m_rappels);
}

} // namespace dalvora::component
