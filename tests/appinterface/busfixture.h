#pragma once
// The program's classes API and DIAL on a private bus of the test's own, over the application
// interface of the app fixture: business applications reach them as processes of their own.
#include "appinterface/busapplications.h"
#include "tests/appinterface/appfixture.h"
#include "tests/support/privatebus.h"

#include <QDBusConnection>
#include <gtest/gtest.h>

#include <memory>

namespace dalvora::test {

class ApplicationBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        programBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("program")));
        apiBus = std::make_unique<appinterface::ApiBus>(f.api, 5000);
        dialBus = std::make_unique<appinterface::DialBus>(f.dial);
        objects = std::make_unique<appinterface::BusApplications>(*programBus, *apiBus, *dialBus, f.logs);
        ASSERT_TRUE(objects->inService());
    }
    void TearDown() override
    {
        objects.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    }

    PrivateBus bus;
    AppFixture f;
    std::unique_ptr<QDBusConnection> programBus;
    std::unique_ptr<appinterface::ApiBus> apiBus;
    std::unique_ptr<appinterface::DialBus> dialBus;
    std::unique_ptr<appinterface::BusApplications> objects;
};

} // namespace dalvora::test
