#pragma once
// The store of the waiting calls that the wallboard and the waiting-call list each keep: a
// queue row per queue with waiting calls, in the order of each queue's first call, and below
// it that queue's call rows, the most recent first. Keys: "GC<queue>" and "L<call>".
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace dalvora::foundation { class Logs; }

namespace dalvora::queues {

struct RemovalRecord;
struct WaitingCallRecord;

struct StoreRow {
    bool isQueue = false;
    qint32 queue = 0;   // the queue of the row (a call row's own queue)
    QString queueName;  // queue row: its title; call row: the line label without its mark
    qint32 count = 0;   // queue row: its waiting calls
    QString callId;     // call row
    QString caller;     // call row: calling number, later the caller's name
    bool priority = false; // call row: marked "**" once given priority
    qint64 arrivalMs = 0;  // call row: when it started waiting, monotonic

    QString key() const;
    // The line label: the queue name, with "**" before it once the call has priority.
    QString label() const;
};

class WaitingCallStore {
public:
    bool contains(const QString& callId) const { return m_ids.contains(callId); }
    // Adds the call below its queue row (created at the end when missing); false, and
    // nothing changes, when the call is already stored.
    bool add(const QString& callId, qint32 queue, const QString& queueName, const QString& caller, qint64 nowMs);
    // Removes the call; the queue it was filed under, which loses one call (and its row at
    // 0). Nothing when the call is not stored.
    std::optional<qint32> remove(const QString& callId);
    StoreRow* call(const QString& callId);

    const std::vector<StoreRow>& rows() const { return m_rows; }
    // The sum of the queue rows' counts.
    qint32 total() const { return m_total; }
    bool empty() const { return m_rows.empty(); }
    void clear();

    // The record's call added, or refused with the error line of a duplicate.
    bool addRecord(const WaitingCallRecord& r, const QString& record, qint64 nowMs, const foundation::Logs& logs);
    // The record's call removed from the queue it was filed under; a removal naming another
    // queue writes the error line of a missing queue row.
    std::optional<qint32> removeRecord(const RemovalRecord& r, const QString& record, const foundation::Logs& logs);

private:
    std::vector<StoreRow>::iterator findQueue(qint32 queue);

    std::vector<StoreRow> m_rows;
    QSet<QString> m_ids;
    qint32 m_total = 0;
};

} // namespace dalvora::queues
