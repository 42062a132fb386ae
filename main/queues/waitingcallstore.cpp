/*
 * Keeps the waiting calls in one flat vector, where each queue has a heading row followed directly
 * by its calls, newest first. m_ids holds the ids of the call rows and m_total their number; add,
 * remove and clear change all three together, and the lookups rely on it. A heading lasts only
 * while its count is above 0.
 */
#include "queues/waitingcallstore.h"

#include "foundation/logs.h"
#include "queues/waitingcallrecord.h"

#include <algorithm>

namespace dalvora::queues {

QString StoreRow::key() const
{
    return isQueue ? QStringLiteral("GC") + QString::number(queue) : QStringLiteral("L") + callId;
}

QString StoreRow::label() const
{
    return priority ? QStringLiteral("**") + queueName : queueName;
}

std::vector<StoreRow>::iterator WaitingCallStore::findQueue(qint32 queue)
{
    return std::find_if(m_rows.begin(), m_rows.end(),
                        [queue](const StoreRow& r) { return r.isQueue && r.queue == queue; });
}

bool WaitingCallStore::add(const QString& callId, qint32 queue, const QString& queueName, const QString& caller,
                           qint64 nowMs)
{
    if (m_ids.contains(callId))
        return false;
    auto q = findQueue(queue);
    if (q == m_rows.end()) {
        StoreRow row;
        row.isQueue = true;
        row.queue = queue;
        row.queueName = queueName;
        m_rows.push_back(row);
        // Taken again because push_back may have moved the rows.
        q = m_rows.end() - 1;
    }
    ++q->count;
    StoreRow call;
    call.queue = queue;
    call.queueName = queueName;
    call.callId = callId;
    call.caller = caller;
    call.arrivalMs = nowMs;
    // Calls A then B in queue 3 give the keys GC3, LB, LA. The insertion invalidates q, so the
    // count is raised before it.
    m_rows.insert(q + 1, call);
    m_ids.insert(callId);
    ++m_total;
    return true;
}

std::optional<qint32> WaitingCallStore::remove(const QString& callId)
{
    if (!m_ids.remove(callId))
        return std::nullopt;
    // Needs no end test: the id was in m_ids, so its row exists.
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&callId](const StoreRow& r) { return !r.isQueue && r.callId == callId; });
    // Copied before the erase destroys the row.
    const qint32 queue = it->queue;
    m_rows.erase(it);
    --m_total;
    const auto q = findQueue(queue);
    if (--q->count <= 0)
        m_rows.erase(q);
    return queue;
}

// The pointer goes into the vector and holds only until the next add, remove or clear.
StoreRow* WaitingCallStore::call(const QString& callId)
{
    if (!m_ids.contains(callId))
        return nullptr;
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&callId](const StoreRow& r) { return !r.isQueue && r.callId == callId; });
    return &*it;
}

bool WaitingCallStore::addRecord(const WaitingCallRecord& r, const QString& record, qint64 nowMs,
                                 const foundation::Logs& logs)
{
    if (add(r.callId, r.queue(), r.queueName, r.number, nowMs))
        return true;
    logs.LogErreur(QStringLiteral("AjouterAttente"), QStringLiteral(" Existe déja :") + record);
    return false;
}

std::optional<qint32> WaitingCallStore::removeRecord(const RemovalRecord& r, const QString& record,
                                                     const foundation::Logs& logs)
{
    const std::optional<qint32> filed = remove(r.callId);
    // The call leaves the queue it was filed under, whatever the record says; a different queue
    // only adds a log line. An unknown id returns nullopt without one.
    if (filed && *filed != r.queue())
        logs.LogErreur(QStringLiteral("SuppimerAttente"), QStringLiteral(" ACD non trouvé") + record);
    return filed;
}

void WaitingCallStore::clear()
{
    m_rows.clear();
    m_ids.clear();
    m_total = 0;
}

} // namespace dalvora::queues
