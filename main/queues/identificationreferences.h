#pragma once
// The reference of application event 3 for a waiting call: the digits of (queue + 800)
// followed by the call identifier written with at least three digits. Only three digits come
// back from an answer, so each reference issued is also remembered with its queue and call:
// an answer is matched through that table first, and by cutting the digits only for a
// reference the table does not hold.
#include <QHash>
#include <QString>
#include <optional>

namespace dalvora::queues {

struct WaitingCallRef {
    qint32 queue = 0;
    QString callId;
};

class IdentificationReferences {
public:
    // 0 when the call identifier is not a number or the reference does not fit 32 bits.
    static qint32 reference(qint32 queue, const QString& callId);

    // The reference for that call, remembered until the call stops waiting.
    qint32 issue(qint32 queue, const QString& callId);
    void forget(const QString& callId);
    void clear() { m_issued.clear(); }

    // The call an application's answer names; nothing for a reference of 800000 or below.
    std::optional<WaitingCallRef> resolve(qint64 reference) const;

private:
    QHash<qint32, WaitingCallRef> m_issued;
};

} // namespace dalvora::queues
