#pragma once
// The server's waiting-call messages: 509 when a call starts waiting in a queue, 510 when it
// stops. They go to the wallboard while the wallboard style is in use, otherwise to the window
// of their queue. The identification answers for waiting calls come back here too, from the
// CTI event decoder and from the business applications.
#include "session/dispatchhandlers.h"

namespace dalvora::foundation { class Logs; }

namespace dalvora::queues {

class IdentificationReferences;
class QueueDisplayMode;
class QueueWallboard;
class QueueWindowTable;
class WaitingCallList;

class WaitingCallMessages final : public session::BinaryMessageHandler {
public:
    struct Displays {
        QueueWallboard& wallboard;
        WaitingCallList& list;
        QueueWindowTable& windows;
    };
    WaitingCallMessages(const QueueDisplayMode& mode, Displays displays, const IdentificationReferences& references,
                        const foundation::Logs& logs);

    void reception(int Opcode, QString& StrData) override;

    // The queue part of the ready message (506): every queue window hidden and emptied.
    void ready();

    bool Flag_AttenteACD() const;
    // "<call>|<caller text>|" for the waiting-call list, or for the window of that queue.
    void IdentificationAttAll(const QString& identification);
    void IdentificationAtt(qint32 queue, const QString& identification);
    // A business application's answer to application event 3; false when the reference
    // names no waiting call (800000 or below).
    bool IdentificationApplication(qint64 reference, const QString& caller);

private:
    void awaiting(QString& StrData);   // 509
    void waitingEnd(QString& StrData); // 510
    // The queue number of the message, or 0 (with a trace line) when it names no queue.
    qint32 queue(int Opcode, QString& StrData) const;

    const QueueDisplayMode& m_mode;
    Displays m_displays;
    const IdentificationReferences& m_references;
    const foundation::Logs& m_logs;
};

} // namespace dalvora::queues
