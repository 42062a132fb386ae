#pragma once
// The asset-management application's automation object on the session bus (names in
// common/automation.h).
#include "integrations/assetmanager.h"

#include <QDBusConnection>

namespace dalvora::integrations {

class AssetBusObject final : public AssetObject {
public:
    AssetBusObject(const QDBusConnection& bus, int delayMs) : m_bus(bus), m_delay(delayMs) {}
    AssetResult OpenBaseAssetCnx(const QString& connection, const QString& user,
                                   const QString& password) override;
    AssetResult GetUserID(qint32 handle, const QString& employeeNumber) override;
    AssetResult GetPartentID(qint32 handle, qint32 personId) override;
    AssetResult CloseBaseAssetCnx(qint32 handle) override;

private:
    AssetResult callMethod(const QString& method, const QVariantList& arguments);

    QDBusConnection m_bus;
    int m_delay;
};

// The object exists while the application owns its bus name.
class AssetBusFactory final : public AssetFactory {
public:
    AssetBusFactory(const QDBusConnection& bus, int delayMs) : m_bus(bus), m_delay(delayMs) {}
    std::unique_ptr<AssetObject> creer(QString& error) override;

private:
    QDBusConnection m_bus;
    int m_delay;
};

} // namespace dalvora::integrations
