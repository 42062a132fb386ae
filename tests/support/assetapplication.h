#pragma once
// The asset-management application's automation object on a private bus, written in the
// test: it records each call and answers with its fields.
#include <QDBusConnection>
#include <QObject>
#include <QStringList>

namespace dalvora::test {

class AssetApplication : public QObject {
    Q_OBJECT
public:
    explicit AssetApplication(const QString& busAddress);
    ~AssetApplication() override;

    bool inService() const { return m_inService; }

    QStringList calls;
    int handle = 12;
    int userId = 0;
    int parentId = 0;

public Q_SLOTS:
    int OpenBaseAssetCnx(const QString& connection, const QString& user, const QString& password);
    int GetUserID(int handle, const QString& employee);
    int GetPartentID(int handle, int person);
    void CloseBaseAssetCnx(int handle);

private:
    QString m_name;
    QDBusConnection m_bus;
    bool m_inService = false;
};

} // namespace dalvora::test
