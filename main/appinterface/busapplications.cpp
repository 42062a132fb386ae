/*
 * Carries calls between the session bus and the API and DIAL objects, in both directions.
 * Constructing BusApplications exports the two adaptors first and claims the bus name last, so a
 * client that finds the name also finds both objects. An application that registers gets a
 * BusListener bound to its own connection; events go out through it, and destroying it sends the
 * application a Release.
 */
#include "appinterface/busapplications.h"

#include "appinterface/api.h"
#include "appinterface/dial.h"
#include "common/automation.h"
#include "foundation/logs.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>

namespace dalvora::appinterface {

namespace automation = common::automation;

BusListener::BusListener(const QDBusConnection& bus, const QString& service, const QString& path, int delayMs)
    : m_bus(bus), m_service(service), m_path(path), m_pushes(bus, delayMs)
{
}

BusListener::~BusListener()
{
    QDBusMessage release = QDBusMessage::createMethodCall(m_service, m_path,
                                                          QLatin1String(automation::kCallbackInterface),
                                                          QStringLiteral("Release"));
    // The bus must not start a service merely to deliver this notice. The send below waits for no
    // reply, so an application that hangs cannot hold up the destructor.
    release.setAutoStartService(false);
    m_bus.send(release);
}

SendResult BusListener::SendOCX(const QString& message)
{
    QDBusMessage callInfo = QDBusMessage::createMethodCall(m_service, m_path,
                                                        QLatin1String(automation::kCallbackInterface),
                                                        QStringLiteral("SendOCX"));
    callInfo.setAutoStartService(false);
    callInfo << message;
    // The answers are never told once the listener is gone.
    m_pushes.call(callInfo, [this](const QDBusMessage& answer) {
        // Besides normal answers and refusals by a busy application, errors end here while no
        // report is set, since there is nobody to tell.
        if (answer.type() != QDBusMessage::ErrorMessage
            || answer.errorName() == QLatin1String(automation::kErrorCantCallOut) || !m_report)
            return;
        // The table drops the listener, this report with it.
        const FailureReport report = m_report;
        report(answer.errorMessage().isEmpty() ? answer.errorName() : answer.errorMessage());
    });
    // Nothing is known about delivery yet; a failure arrives later through m_report.
    return {};
}

ApiBus::ApiBus(Api& api, int sendDelayMs, QObject* parent) : QObject(parent), m_api(api), m_delay(sendDelayMs) {}

int ApiBus::ConnexionInformatique(const QDBusObjectPath& callback)
{
    // The caller's own connection, never a name it passes: nobody registers another's object.
    const QString service = message().service();
    // connection() and message() are valid only while a bus call is being handled, so this slot
    // cannot be called directly from the program. Only the path comes from the argument.
    return m_api.ConnexionInformatique(std::make_shared<BusListener>(connection(), service, callback.path(), m_delay));
}

bool ApiBus::DeconnexionInformatique(int id) { return m_api.DeconnexionInformatique(id); }

bool ApiBus::MessageOCXVYL(const QString& message)
{
    // Whatever the API does to this copy stays here: the caller receives only the bool.
    QString commandText = message;
    return m_api.MessageOCXVYL(commandText);
}

QString DialBus::Dialing(const QString& number)
{
    // Dialing can rewrite its argument in place, and this copy carries the result back to the
    // caller.
    QString dialled = number;
    m_dial.Dialing(dialled);
    return dialled;
}

void DialBus::CRM_Identification(int refApp, const QString& customerName, const QString& customerFirstName,
                                 const QString& customerCompany, const QString& crmId1, const QString& crmId2,
                                 const QString& crmId3)
{
    m_dial.CRM_Identification(refApp, customerName, customerFirstName, customerCompany, crmId1, crmId2, crmId3);
}

BusApplications::BusApplications(const QDBusConnection& bus, ApiBus& api, DialBus& dial,
                                 const foundation::Logs& logs)
    : m_bus(bus)
{
    const QString place = QStringLiteral("Interface applications D-Bus");
    if (!m_bus.isConnected()) {
        logs.LogErreur(place, QStringLiteral("Bus de session absent : ") + m_bus.lastError().message());
        return;
    }
    // QtDBus leaves out of the introspection, and so out of reach of the clients that build
    // their calls from it, every slot whose argument type is not registered yet when the
    // object is exported.
    qRegisterMetaType<QDBusObjectPath>();
    // Every public slot added to ApiBus or DialBus becomes callable by clients on the bus.
    const auto options = QDBusConnection::ExportAllSlots;
    if (!m_bus.registerObject(QLatin1String(automation::kApiPath), QLatin1String(automation::kApiInterface), &api,
                              options) ||
        !m_bus.registerObject(QLatin1String(automation::kDialPath), QLatin1String(automation::kDialInterface), &dial,
                              options)) {
        logs.LogErreur(place, QStringLiteral("Objets non enregistres"));
        return;
    }
    // This fails when another process already owns the name, such as a second running copy. The
    // objects then stay exported on this connection until the destructor removes them.
    if (!m_bus.registerService(QLatin1String(automation::kBusName))) {
        logs.LogErreur(place, QStringLiteral("Nom %1 non obtenu : %2")
                                 .arg(QLatin1String(automation::kBusName), m_bus.lastError().message()));
        return;
    }
    m_inService = true;
}

BusApplications::~BusApplications()
{
    // The name goes before the objects, so clients do not find it with nothing behind it.
    if (m_inService)
        m_bus.unregisterService(QLatin1String(automation::kBusName));
    // Unconditional, because a start that failed halfway may have left one or both objects
    // exported.
    m_bus.unregisterObject(QLatin1String(automation::kApiPath));
    m_bus.unregisterObject(QLatin1String(automation::kDialPath));
}

} // namespace dalvora::appinterface
