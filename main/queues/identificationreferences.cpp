/*
 * Packs a queue and a call identifier into one 32-bit number and turns such a number back into the
 * pair. What issue packs it also stores in m_issued, where resolve looks before it falls back to
 * arithmetic.
 */
#include "queues/identificationreferences.h"

#include <limits>

namespace dalvora::queues {

namespace {
constexpr qint64 kFirstAnswerReference = 800000;
constexpr qint32 kQueueOffset = 800;
} // namespace

qint32 IdentificationReferences::reference(qint32 queue, const QString& callId)
{
    bool numeric = !callId.isEmpty();
    for (const QChar c : callId)
        numeric = numeric && c.isDigit() && c.unicode() < 128;
    if (!numeric || callId.size() > 9)
        return 0;
    // Queue 12 and call "7" give "812" and "007", so 812007. Call "1234" gives 8121234, which only
    // the table can turn back.
    const QString digits = QString::number(qint64(queue) + kQueueOffset)
                           + QStringLiteral("%1").arg(callId.toLongLong(), 3, 10, QLatin1Char('0'));
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok || value > std::numeric_limits<qint32>::max() || value < 0)
        return 0;
    return qint32(value);
}

qint32 IdentificationReferences::issue(qint32 queue, const QString& callId)
{
    const qint32 ref = reference(queue, callId);
    if (ref != 0)
        m_issued.insert(ref, WaitingCallRef{queue, callId});
    return ref;
}

void IdentificationReferences::forget(const QString& callId)
{
    m_issued.removeIf([&callId](const auto& entry) { return entry.value().callId == callId; });
}

std::optional<WaitingCallRef> IdentificationReferences::resolve(qint64 reference) const
{
    if (reference <= kFirstAnswerReference)
        return std::nullopt;
    if (reference <= std::numeric_limits<qint32>::max()) {
        const auto it = m_issued.constFind(qint32(reference));
        if (it != m_issued.constEnd())
            return *it;
    }
    // 812007 gives queue 812 - 800 = 12 and call "7"; the padding zeros are not restored.
    return WaitingCallRef{qint32(reference / 1000 - kQueueOffset), QString::number(reference % 1000)};
}

} // namespace dalvora::queues
