#pragma once
// The settings that older versions kept in the registry (HKEY_LOCAL_MACHINE
// SOFTWARE\Velmor\VYL), moved once into the active settings file, after which the key is
// deleted. Only a key that still holds one of the moved values is migrated: the agent's
// language, chosen since, is never overwritten by a later log-in.
#include <QString>

namespace dalvora::foundation { class Settings; }

namespace dalvora::agent {

class LegacyRegistryMigration {
public:
    explicit LegacyRegistryMigration(const foundation::Settings& settings) : m_settings(settings) {}

    // True when the key held values and they were moved.
    bool migrate() const;

private:
    const foundation::Settings& m_settings;
};

} // namespace dalvora::agent
