/*
 * Turns each Maximizer request into one D-Bus method call; both public methods pack their
 * arguments into a list and pass it to send, which gives them no answer.
 */
#include "integrations/crmmaximizer.h"

#include "common/automation.h"

#include <QDBusMessage>

namespace dalvora::integrations {

void MaximizerBus::send(const QString& method, const QVariantList& arguments)
{
    namespace a = common::automation;
    QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(a::kMaximizerBusName), QLatin1String(a::kMaximizerPath),
                                                    QLatin1String(a::kMaximizerInterface), method);
    m.setArguments(arguments);
    // Without auto-start the bus launches no service to receive the call when Maximizer is not
    // running.
    m.setAutoStartService(false);
    m_bus.send(m);
}

void MaximizerBus::Identification(qint32 refCom, const QString& numberValue)
{
    send(QStringLiteral("Identification"), {refCom, numberValue});
}

void MaximizerBus::ViewFicheContact(const QString& idCrm1, const QString& idCrm2)
{
    send(QStringLiteral("ViewFicheContact"), {idCrm1, idCrm2});
}

} // namespace dalvora::integrations
