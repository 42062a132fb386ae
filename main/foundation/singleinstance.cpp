#include "singleinstance.h"

namespace dalvora::foundation {

SingleInstance::SingleInstance(const QString& folder)
    : m_lock(folder + QStringLiteral("/dalvora.lock"))
{
    // Never stale by age: a live copy keeps the lock for its whole run. A lock left by a
    // process that died is still taken over, since its owner is no longer running.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

} // namespace dalvora::foundation
