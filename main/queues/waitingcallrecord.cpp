/*
 * Converts waiting-call and removal records to and from text, and formats waiting times. A field
 * is known only by its position, so parse and toString must keep the same order. The queue number
 * stays text until queue() converts it.
 */
#include "queues/waitingcallrecord.h"

#include "common/fields.h"
#include "platform/numbers.h"

namespace dalvora::queues {

using common::ExtraireChamp;

qint32 queueNumber(const QString& text)
{
    return platform::toInt32(text).value_or(0);
}

WaitingCallRecord WaitingCallRecord::parse(const QString& record)
{
    // A working copy, because ExtraireChamp takes each field off the front of the string it is
    // given.
    QString s = record;
    WaitingCallRecord r;
    r.callId = ExtraireChamp(s);
    r.number = ExtraireChamp(s);
    r.text = ExtraireChamp(s);
    r.queueText = ExtraireChamp(s);
    r.queueName = ExtraireChamp(s);
    r.label = ExtraireChamp(s);
    r.pickup = ExtraireChamp(s);
    r.extra = ExtraireChamp(s);
    return r;
}

QString WaitingCallRecord::toString() const
{
    return common::FieldString()
        .add(callId)
        .add(number)
        .add(text)
        .add(queueText)
        .add(queueName)
        .add(label)
        .add(pickup)
        .add(extra)
        .text();
}

qint32 WaitingCallRecord::queue() const { return queueNumber(queueText); }

RemovalRecord RemovalRecord::parse(const QString& record)
{
    QString s = record;
    RemovalRecord r;
    r.callId = ExtraireChamp(s);
    r.queueText = ExtraireChamp(s);
    return r;
}

QString RemovalRecord::toString() const { return common::FieldString().add(callId).add(queueText).text(); }

qint32 RemovalRecord::queue() const { return queueNumber(queueText); }

QString waitingTime(qint64 elapsedMs)
{
    // 3,725,000 ms is 3725 s, or 62 min 5 s, and shows as "02:05". A negative span counts as 0.
    const qint64 seconds = elapsedMs > 0 ? elapsedMs / 1000 : 0;
    const qint64 minutes = (seconds / 60) % 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace dalvora::queues
