#pragma once
// A transferred call (17): the call keeps one record, moved to the reference the event
// gives, with what it already had and the state that fits the one it had before.
#include "cti/eventtools.h"

namespace dalvora::cti {

class TransferredEvent {
public:
    explicit TransferredEvent(EventTools& tools) : m_tools(tools) {}

    Next Transferred(Decoding& d);

private:
    void textProtocolTransfer(qint32 index);
    void handleDiallerCall(qint32 index);
    void stateAfterTransfer(Decoding& d, qint32 index, qint32 stateBefore);

    EventTools& m_tools;
};

} // namespace dalvora::cti
