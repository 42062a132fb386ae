#pragma once
// The subscriber list as dial-by-name and the incoming-call pop-up read it. The voice-mail
// subsystem owns the list and implements this.
#include <QString>

namespace dalvora::calls {

struct CallSubscriber {
    QString Field1;         // first part of the name
    QString Field2;         // second part of the name
    QString mailboxNumber;  // compared exactly
    bool isVirtual = false; // from the server's list of virtual subscribers
};

class SubscriberTable {
public:
    virtual ~SubscriberTable() = default;
    // 0 until the first list arrives.
    virtual qsizetype NbAbonnes() const = 0;
    // index from 0 to NbAbonnes() - 1, in the server's order.
    virtual CallSubscriber subscriberAt(qsizetype index) const = 0;
};

} // namespace dalvora::calls
