#pragma once
// A connection of the agent's station has ended (03): by the state the call had reached,
// a missed call, a call that never connected or the end of a communication.
#include "cti/eventtools.h"

namespace dalvora::cti {

class ClearedEvent {
public:
    static constexpr qint32 kNotReachedResult = 4;
    static constexpr qint32 kFinishedResult = 5;

    explicit ClearedEvent(EventTools& tools) : m_tools(tools) {}

    Next ConnectionClear(Decoding& d);

private:
    void offerDirectoryCard(qint32 index);

    EventTools& m_tools;
};

// The missed-call steps that a clearing (03) and a clear-call (15) share: event 5, the
// notice to the agent, the CRM contact closed.
void reportLostCall(EventTools& tools, qint32 index);

} // namespace dalvora::cti
