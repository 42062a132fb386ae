/*
 * Turns automation calls into D-Bus method calls and each reply into an integer or an error text.
 * The factory gives out an object only while the application's name is registered on the bus; the
 * object's public methods then pass their arguments through callMethod. No handle is kept here, so
 * the caller must hold on to the one it got from opening and give it back in later calls.
 */
#include "integrations/assetbus.h"
#include "foundation/waits.h"

#include "common/automation.h"
#include "platform/buscall.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace dalvora::integrations {

namespace automation = common::automation;

AssetResult AssetBusObject::callMethod(const QString& method, const QVariantList& arguments)
{
    QDBusMessage callInfo = QDBusMessage::createMethodCall(QLatin1String(automation::kAssetBusName),
                                                        QLatin1String(automation::kAssetPath),
                                                        QLatin1String(automation::kAssetInterface), method);
    // Without autostart, a call made after the application has quit ends in an error reply instead
    // of launching it again.
    callInfo.setAutoStartService(false);
    callInfo.setArguments(arguments);
    const QDBusMessage r = platform::callWithEvents(waits::kAssetBusCall, m_bus, callInfo, m_delay);
    // An error reply without a message falls back on its name, because callers take an empty error
    // text as success.
    if (r.type() == QDBusMessage::ErrorMessage)
        return {0, r.errorMessage().isEmpty() ? r.errorName() : r.errorMessage()};
    // A reply without arguments reads as 0, the same as a returned 0.
    return {r.arguments().value(0).toInt(), {}};
}

AssetResult AssetBusObject::OpenBaseAssetCnx(const QString& connection, const QString& user,
                                              const QString& password)
{
    return callMethod(QStringLiteral("OpenBaseAssetCnx"), {connection, user, password});
}

AssetResult AssetBusObject::GetUserID(qint32 handle, const QString& employeeNumber)
{
    return callMethod(QStringLiteral("GetUserID"), {handle, employeeNumber});
}

AssetResult AssetBusObject::GetPartentID(qint32 handle, qint32 personId)
{
    return callMethod(QStringLiteral("GetPartentID"), {handle, personId});
}

AssetResult AssetBusObject::CloseBaseAssetCnx(qint32 handle)
{
    return callMethod(QStringLiteral("CloseBaseAssetCnx"), {handle});
}

std::unique_ptr<AssetObject> AssetBusFactory::creer(QString& error)
{
    const QDBusConnectionInterface* busDirectory = m_bus.isConnected() ? m_bus.interface() : nullptr;
    // A failed query of the bus gives false here, so it counts as an absent application.
    if (!busDirectory || !busDirectory->isServiceRegistered(QLatin1String(automation::kAssetBusName)).value()) {
        error = QStringLiteral("ActiveX component can't create object: AMCA.Asset");
        return nullptr;
    }
    return std::make_unique<AssetBusObject>(m_bus, m_delay);
}

} // namespace dalvora::integrations
