/*
 * Keeps registry-style values in one INI file through m_store, each key being a section named
 * after its root, a backslash and the sub-key. Only readValue looks at the process environment
 * first, for the root's own Environment key. Deletion lists the sections to find sub-keys before
 * it removes anything.
 */
#include "registrystore.h"

#include <QStringList>

namespace dalvora::platform {
namespace {

// Each root has its own sub-key here: "Environment" under LocalMachine is an ordinary section of
// the file.
bool isEnvironmentKey(RegistryRoot root, const QString& subKey)
{
    const QString& env = root == RegistryRoot::CurrentUser ? RegistryStore::kUserEnvironment
                                                           : RegistryStore::kMachineEnvironment;
    return subKey.compare(env, Qt::CaseInsensitive) == 0;
}

} // namespace

RegistryStore::RegistryStore(QString file) : m_file(std::move(file)) {}

QString RegistryStore::rootName(RegistryRoot root)
{
    return root == RegistryRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                             : QStringLiteral("HKEY_LOCAL_MACHINE");
}

std::optional<QString> RegistryStore::readValue(RegistryRoot root, const QString& subKey,
                                                const QString& name) const
{
    if (isEnvironmentKey(root, subKey)) {
        const QByteArray local = name.toLocal8Bit();
        // Tested apart from the value, so that a variable set to nothing gives an empty string and
        // not nullopt.
        if (!qEnvironmentVariableIsSet(local.constData()))
            return std::nullopt;
        return qEnvironmentVariable(local.constData());
    }
    const ProfileRead r = m_store.read(m_file, rootName(root) + QLatin1Char('\\') + subKey, name);
    if (!r.found)
        return std::nullopt;
    return r.value;
}

bool RegistryStore::writeValue(RegistryRoot root, const QString& subKey, const QString& name,
                               const QString& value) const
{
    return m_store.write(m_file, rootName(root) + QLatin1Char('\\') + subKey, name, value);
}

bool RegistryStore::deleteKey(RegistryRoot root, const QString& subKey) const
{
    const QString key = rootName(root) + QLatin1Char('\\') + subKey;
    // The closing backslash keeps siblings out: deleting "A\B" is refused for "A\B\C" but not for
    // "A\BC".
    const QString childPrefix = key + QLatin1Char('\\');
    for (const QString& s : m_store.sections(m_file))
        if (s.startsWith(childPrefix, Qt::CaseInsensitive))
            return false;
    return m_store.removeSection(m_file, key);
}

} // namespace dalvora::platform
