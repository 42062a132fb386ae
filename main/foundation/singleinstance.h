#pragma once
// Refusal of a second running copy for the same user: a lock file in the user's own
// runtime folder, released when the process ends, even by a crash.
#include <QLockFile>
#include <QString>

namespace dalvora::foundation {

class SingleInstance {
public:
    // folder: platform::windowsFolder() in the program.
    explicit SingleInstance(const QString& folder);

    // False when another live process holds the lock.
    bool acquire();

private:
    QLockFile m_lock;
};

} // namespace dalvora::foundation
