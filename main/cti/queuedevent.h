#pragma once
// A call that waits on the agent's busy set (07): a reduced alerting, filtered with the
// busy-set rules; internal callers are dropped in discreet mode.
#include "cti/eventtools.h"

namespace dalvora::cti {

class QueuedEvent {
public:
    static constexpr qint16 kServiceCenter = 3;

    explicit QueuedEvent(EventTools& tools) : m_tools(tools) {}

    Next Queue(Decoding& d);

private:
    EventTools& m_tools;
};

} // namespace dalvora::cti
