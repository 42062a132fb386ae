#pragma once
// The few registry values the program reads, kept in a file of our own with the same key
// paths and value names. The Environment keys of the current user and of the machine are
// the process environment.
#include "profilestore.h"

#include <QString>
#include <optional>

namespace dalvora::platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

class RegistryStore {
public:
    // The sub-keys that hold the process environment.
    static inline const QString kUserEnvironment = QStringLiteral("Environment");
    static inline const QString kMachineEnvironment =
        QStringLiteral("SYSTEM\\ControlSet001\\Control\\Session Manager\\Environment");

    // file: the store, an INI file whose sections are "HKEY_CURRENT_USER\<sub-key>" or
    // "HKEY_LOCAL_MACHINE\<sub-key>".
    explicit RegistryStore(QString file);

    std::optional<QString> readValue(RegistryRoot root, const QString& subKey,
                                     const QString& name) const;
    // Removes a key that has no sub-keys; false when it is missing, has sub-keys or the
    // store cannot be written.
    bool deleteKey(RegistryRoot root, const QString& subKey) const;
    bool writeValue(RegistryRoot root, const QString& subKey, const QString& name,
                    const QString& value) const;

    static QString rootName(RegistryRoot root);

private:
    QString m_file;
    ProfileStore m_store;
};

} // namespace dalvora::platform
