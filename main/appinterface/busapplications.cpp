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

AuditeurBus::AuditeurBus(const QDBusConnection& bus, const QString& service, const QString& path, int delaiMs)
    : m_bus(bus), m_service(service), m_path(path), m_delai(delaiMs)
{
}

AuditeurBus::~AuditeurBus()
{
    QDBusMessage release = QDBusMessage::createMethodCall(m_service, m_path,
                                                          QLatin1String(automation::kCallbackInterface),
                                                          QStringLiteral("Release"));
    release.setAutoStartService(false);
    m_bus.send(release);
}

ResultatEnvoi AuditeurBus::SendOCX(const QString& message)
{
    QDBusMessage appel = QDBusMessage::createMethodCall(m_service, m_path,
                                                        QLatin1String(automation::kCallbackInterface),
                                                        QStringLiteral("SendOCX"));
    appel.setAutoStartService(false);
    appel << message;
    const QDBusMessage reponse = m_bus.call(appel, QDBus::BlockWithGui, m_delai);
    if (reponse.type() != QDBusMessage::ErrorMessage)
        return {};
    if (reponse.errorName() == QLatin1String(automation::kErrorCantCallOut))
        return {ResultatEnvoi::Issue::RefusAppel, reponse.errorMessage()};
    const QString description = reponse.errorMessage().isEmpty() ? reponse.errorName() : reponse.errorMessage();
    return {ResultatEnvoi::Issue::Echec, description};
}

ApiBus::ApiBus(Api& api, int delaiEnvoiMs, QObject* parent) : QObject(parent), m_api(api), m_delai(delaiEnvoiMs) {}

int ApiBus::ConnexionInformatique(const QDBusObjectPath& callback)
{
    // The caller's own connection, never a name it passes: nobody registers another's object.
    const QString service = message().service();
    return m_api.ConnexionInformatique(std::make_shared<AuditeurBus>(connection(), service, callback.path(), m_delai));
}

bool ApiBus::DeconnexionInformatique(int id) { return m_api.DeconnexionInformatique(id); }

bool ApiBus::MessageOCXVYL(const QString& message)
{
    QString commande = message;
    return m_api.MessageOCXVYL(commande);
}

QString DialBus::Dialing(const QString& number)
{
    QString numero = number;
    m_dial.Dialing(numero);
    return numero;
}

void DialBus::CRM_Identification(int refApp, const QString& nomClient, const QString& prenomClient,
                                 const QString& societeClient, const QString& idCrm1, const QString& idCrm2,
                                 const QString& idCrm3)
{
    m_dial.CRM_Identification(refApp, nomClient, prenomClient, societeClient, idCrm1, idCrm2, idCrm3);
}

BusApplications::BusApplications(const QDBusConnection& bus, ApiBus& api, DialBus& dial,
                                 const foundation::Logs& logs)
    : m_bus(bus)
{
    const QString lieu = QStringLiteral("Interface applications D-Bus");
    if (!m_bus.isConnected()) {
        logs.LogErreur(lieu, QStringLiteral("Bus de session absent : ") + m_bus.lastError().message());
        return;
    }
    // QtDBus leaves out of the introspection, and so out of reach of the clients that build
    // their calls from it, every slot whose argument type is not registered yet when the
    // object is exported.
    qRegisterMetaType<QDBusObjectPath>();
    const auto options = QDBusConnection::ExportAllSlots;
    if (!m_bus.registerObject(QLatin1String(automation::kApiPath), QLatin1String(automation::kApiInterface), &api,
                              options) ||
        !m_bus.registerObject(QLatin1String(automation::kDialPath), QLatin1String(automation::kDialInterface), &dial,
                              options)) {
        logs.LogErreur(lieu, QStringLiteral("Objets non enregistres"));
        return;
    }
    if (!m_bus.registerService(QLatin1String(automation::kBusName))) {
        logs.LogErreur(lieu, QStringLiteral("Nom %1 non obtenu : %2")
                                 .arg(QLatin1String(automation::kBusName), m_bus.lastError().message()));
        return;
    }
    m_enService = true;
}

BusApplications::~BusApplications()
{
    if (m_enService)
        m_bus.unregisterService(QLatin1String(automation::kBusName));
    m_bus.unregisterObject(QLatin1String(automation::kApiPath));
    m_bus.unregisterObject(QLatin1String(automation::kDialPath));
}

} // namespace dalvora::appinterface
