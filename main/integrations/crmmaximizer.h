#pragma once
// The Maximizer CRM on the session bus: each request is one message, sent without waiting;
// an absent CRM simply does nothing.
#include "integrations/crmports.h"

#include <QDBusConnection>

namespace dalvora::integrations {

class MaximizerBus final : public MaximizerCrm {
public:
    explicit MaximizerBus(QDBusConnection bus) : m_bus(std::move(bus)) {}
    void Identification(qint32 refCom, const QString& numberValue) override;
    void ViewFicheContact(const QString& idCrm1, const QString& idCrm2) override;

private:
    void send(const QString& method, const QVariantList& arguments);

    QDBusConnection m_bus;
};

} // namespace dalvora::integrations
