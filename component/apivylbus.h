#pragma once
// The program's class API reached over the session bus (or the bus the host names); the
// callback objects are exported on the host's own connection.
#include "apivyl.h"

#include <QDBusConnection>

namespace dalvora::component {

class ApiVYLBusFactory final : public ApiVYLFactory {
public:
    // timeoutMs bounds each call: the program's registration and level commands wait seconds.
    explicit ApiVYLBusFactory(QDBusConnection bus, int timeoutMs = 30000);
    std::unique_ptr<ApiVYL> create(QString& error) override;

private:
    QDBusConnection m_bus;
    int m_timeoutMs;
    int m_callbackCount = 0; // numbers the callback paths of this connection
};

} // namespace dalvora::component
