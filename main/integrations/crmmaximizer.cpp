#include "integrations/crmmaximizer.h"

#include "common/automation.h"

#include <QDBusMessage>

namespace dalvora::integrations {

void MaximizerBus::envoyer(const QString& methode, const QVariantList& arguments)
{
    namespace a = common::automation;
    QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(a::kMaximizerBusName), QLatin1String(a::kMaximizerPath),
                                                    QLatin1String(a::kMaximizerInterface), methode);
    m.setArguments(arguments);
    m.setAutoStartService(false);
    m_bus.send(m);
}

void MaximizerBus::Identification(qint32 refCom, const QString& numero)
{
    envoyer(QStringLiteral("Identification"), {refCom, numero});
}

void MaximizerBus::ViewFicheContact(const QString& idCrm1, const QString& idCrm2)
{
    envoyer(QStringLiteral("ViewFicheContact"), {idCrm1, idCrm2});
}

} // namespace dalvora::integrations
