#include "integrations/assetbus.h"

#include "common/automation.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace dalvora::integrations {

namespace automation = common::automation;

ResultatAsset ObjetAssetBus::appeler(const QString& methode, const QVariantList& arguments)
{
    QDBusMessage appel = QDBusMessage::createMethodCall(QLatin1String(automation::kAssetBusName),
                                                        QLatin1String(automation::kAssetPath),
                                                        QLatin1String(automation::kAssetInterface), methode);
    appel.setAutoStartService(false);
    appel.setArguments(arguments);
    const QDBusMessage r = m_bus.call(appel, QDBus::BlockWithGui, m_delai);
    if (r.type() == QDBusMessage::ErrorMessage)
        return {0, r.errorMessage().isEmpty() ? r.errorName() : r.errorMessage()};
    return {r.arguments().value(0).toInt(), {}};
}

ResultatAsset ObjetAssetBus::OpenBaseAssetCnx(const QString& connexion, const QString& utilisateur,
                                              const QString& motDePasse)
{
    return appeler(QStringLiteral("OpenBaseAssetCnx"), {connexion, utilisateur, motDePasse});
}

ResultatAsset ObjetAssetBus::GetUserID(qint32 handle, const QString& matricule)
{
    return appeler(QStringLiteral("GetUserID"), {handle, matricule});
}

ResultatAsset ObjetAssetBus::GetPartentID(qint32 handle, qint32 idPersonne)
{
    return appeler(QStringLiteral("GetPartentID"), {handle, idPersonne});
}

ResultatAsset ObjetAssetBus::CloseBaseAssetCnx(qint32 handle)
{
    return appeler(QStringLiteral("CloseBaseAssetCnx"), {handle});
}

std::unique_ptr<ObjetAsset> FabriqueAssetBus::creer(QString& erreur)
{
    const QDBusConnectionInterface* annuaire = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (!annuaire || !annuaire->isServiceRegistered(QLatin1String(automation::kAssetBusName)).value()) {
        erreur = QStringLiteral("ActiveX component can't create object: AMCA.Asset");
        return nullptr;
    }
    return std::make_unique<ObjetAssetBus>(m_bus, m_delai);
}

} // namespace dalvora::integrations
