#pragma once
// A temporary program folder with the agent's identity, logs and settings over it: what every
// benchmark that reads or writes settings starts from.
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"

#include <QTemporaryDir>

namespace dalvora::bench {

struct SettingsFolder {
    QTemporaryDir dir;
    foundation::AgentIdentity identity;
    foundation::Logs logs{dir.path(), identity};
    platform::RegistryStore registry{dir.filePath(QStringLiteral("registry.ini"))};
    platform::DataProtection protection{dir.filePath(QStringLiteral("protection.key"))};
    foundation::Settings settings{dir.path(), logs, identity, registry, protection};
};

} // namespace dalvora::bench
