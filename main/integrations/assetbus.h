#pragma once
// The asset-management application's automation object on the session bus (names in
// common/automation.h).
#include "integrations/assetmanager.h"

#include <QDBusConnection>

namespace dalvora::integrations {

class ObjetAssetBus final : public ObjetAsset {
public:
    ObjetAssetBus(const QDBusConnection& bus, int delaiMs) : m_bus(bus), m_delai(delaiMs) {}
    ResultatAsset OpenBaseAssetCnx(const QString& connexion, const QString& utilisateur,
                                   const QString& motDePasse) override;
    ResultatAsset GetUserID(qint32 handle, const QString& matricule) override;
    ResultatAsset GetPartentID(qint32 handle, qint32 idPersonne) override;
    ResultatAsset CloseBaseAssetCnx(qint32 handle) override;

private:
    ResultatAsset appeler(const QString& methode, const QVariantList& arguments);

    QDBusConnection m_bus;
    int m_delai;
};

// The object exists while the application owns its bus name.
class FabriqueAssetBus final : public FabriqueAsset {
public:
    FabriqueAssetBus(const QDBusConnection& bus, int delaiMs) : m_bus(bus), m_delai(delaiMs) {}
    std::unique_ptr<ObjetAsset> creer(QString& erreur) override;

private:
    QDBusConnection m_bus;
    int m_delai;
};

} // namespace dalvora::integrations
