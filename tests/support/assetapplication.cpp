/*
 * Publishes the object on a bus connection of its own for as long as it lives. Each slot logs its
 * arguments as text in calls and returns a preset field, whatever handle it is given.
 */
#include "tests/support/assetapplication.h"

#include "common/automation.h"

namespace dalvora::test {

namespace automation = common::automation;

// The object's address in the name keeps two live instances from sharing one Qt connection.
AssetApplication::AssetApplication(const QString& busAddress)
    : m_name(QStringLiteral("asset-application-%1").arg(quintptr(this), 0, 16)),
      m_bus(QDBusConnection::connectToBus(busAddress, m_name))
{
    // The object goes up before the bus name, so a client that sees the name finds the object; if
    // the first step fails, the name is not requested.
    m_inService = m_bus.registerObject(QLatin1String(automation::kAssetPath), QLatin1String(automation::kAssetInterface),
                                       this, QDBusConnection::ExportAllSlots) &&
                  m_bus.registerService(QLatin1String(automation::kAssetBusName));
}

AssetApplication::~AssetApplication()
{
    m_bus.unregisterService(QLatin1String(automation::kAssetBusName));
    m_bus.unregisterObject(QLatin1String(automation::kAssetPath));
    QDBusConnection::disconnectFromBus(m_name);
}

int AssetApplication::OpenBaseAssetCnx(const QString& connection, const QString& user, const QString& password)
{
    calls << QStringLiteral("Open(%1,%2,%3)").arg(connection, user, password);
    return handle;
}

int AssetApplication::GetUserID(int h, const QString& employee)
{
    calls << QStringLiteral("GetUserID(%1,%2)").arg(h).arg(employee);
    return userId;
}

int AssetApplication::GetPartentID(int h, int person)
{
    calls << QStringLiteral("GetPartentID(%1,%2)").arg(h).arg(person);
    return parentId;
}

void AssetApplication::CloseBaseAssetCnx(int h) { calls << QStringLiteral("Close(%1)").arg(h); }

} // namespace dalvora::test
