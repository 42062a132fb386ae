#pragma once
// The CRM conversations over a private bus: the program's DDE label on a connection of its
// own, the partner applications scripted by the test, the settings of a temporary program
// folder, and the trace lines the conversations write.
#include "cti/decoderports.h"
#include "integrations/crmtrace.h"
#include "platform/dde.h"
#include "tests/support/ddepartner.h"
#include "tests/support/eventwait.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/privatebus.h"
#include "tests/support/testwait.h"

#include <gtest/gtest.h>

namespace dalvora::test {

class RecordingCrmTrace final : public integrations::TraceCrm {
public:
    bool KitOuvert() const override { return kit; }
    bool TraceGoldmine() const override { return goldmine; }
    void TraceKitEntree(const QString& l) override { entry << l; }
    void TraceVYLInfo(const QString& l) override { info << l; }
    bool kit = false;
    bool goldmine = false;
    QStringList entry;
    QStringList info;
};

class CrmKind final : public cti::CrmLink {
public:
    qint16 AppliInformatique() const override { return kind; }
    void OuvrirClientOutLookTel(const QString&, const QString&, qint32, bool) override {}
    QString RechercheNomContact(QString&, qint32) override { return {}; }
    void Fiche_AssetManager(const QString&) override {}
    qint16 kind = 2;
};

class CrmFixture : public ::testing::Test, public FoundationFixture {
public:
    CrmFixture() : FoundationFixture({{10, QStringLiteral("Fermer")}, {17, QStringLiteral("Essayer")},
                                      {412, QStringLiteral("ServiceCenter ne répond pas.")},
                                      {414, QStringLiteral("GoldMine ne répond pas : lancez-le puis réessayez.")}})
    {
    }
    ~CrmFixture() override { QDBusConnection::disconnectFromBus(QStringLiteral("label")); }

    // Opens the label's link to a topic, as the set-up leaves it.
    bool open(const QString& topic)
    {
        lab.setLinkTopic(topic);
        return lab.setLinkMode(test::kTestWait, platform::DdeLink::kManual);
    }

    PrivateBus bus;
    platform::DdeLink lab{QDBusConnection::connectToBus(bus.address(), QStringLiteral("label")), 5000};
    RecordingCrmTrace trace;
    CrmKind crm;
};

} // namespace dalvora::test
