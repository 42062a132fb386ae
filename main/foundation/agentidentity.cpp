/*
 * Stores the mailbox identifier after checking its length and characters; an empty one clears the
 * field and counts as success, although isSafeIdentifier itself refuses it.
 */
#include "agentidentity.h"

namespace dalvora::foundation {

bool AgentIdentity::setNameBv(const QString& id)
{
    if (id.isEmpty()) {
        m_nameBv.clear();
        return true;
    }
    if (!isSafeIdentifier(id))
        return false;
    m_nameBv = id;
    return true;
}

bool AgentIdentity::isSafeIdentifier(const QString& id)
{
    // Single dots pass the loop below, so "a.b" is accepted and "a..b" is not.
    if (id.isEmpty() || id.size() > 64 || id.contains(QLatin1String("..")))
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
                        || u == '-' || u == '_' || u == '.';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace dalvora::foundation
