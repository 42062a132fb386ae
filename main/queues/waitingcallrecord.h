#pragma once
// The waiting-call record that the dispatcher hands to the wallboard, which passes it on to
// the waiting-call list unchanged, and the removal record; every field followed by "|".
#include <QString>

namespace dalvora::queues {

struct WaitingCallRecord {
    QString callId;    // the key of the waiting call in every display
    QString number;    // calling number, empty when the server's text was empty
    QString text;      // the text carried with the call
    QString queueText; // the queue number in decimal
    QString queueName;
    QString label;     // caller label, returned in the identification requests
    QString pickup;    // pick-up permission, "1" allows it
    QString extra;     // returned in the identification requests

    // Cut with the field extractor; missing fields read as empty.
    static WaitingCallRecord parse(const QString& record);
    QString toString() const;
    // The queue number as a 32-bit integer; 0 when the text is not one.
    qint32 queue() const;
};

struct RemovalRecord {
    QString callId;
    QString queueText;

    static RemovalRecord parse(const QString& record);
    QString toString() const;
    qint32 queue() const;
};

// Text to a 32-bit queue number: 0 when it is not a whole number.
qint32 queueNumber(const QString& text);

// A waiting time shown as "mm:ss": minutes wrap from 59:59 back to 00:00 and hours never show.
QString waitingTime(qint64 elapsedMs);

} // namespace dalvora::queues
