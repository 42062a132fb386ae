#pragma once
// NAMEBV, the agent's mailbox number: the sender field of most messages and part of every
// per-user file name. The login sequence sets it; logs and settings read it.
#include <QString>

namespace dalvora::foundation {

class AgentIdentity {
public:
    const QString& nameBv() const { return m_nameBv; }
    // Refuses (returns false, keeps the old value) an identifier that could leave the
    // program's folders when used in a file name.
    bool setNameBv(const QString& id);
    void clear() { m_nameBv.clear(); }

    // Digits and letters, '-', '_' and '.', never "..", at most 64 characters.
    static bool isSafeIdentifier(const QString& id);

private:
    QString m_nameBv;
};

} // namespace dalvora::foundation
