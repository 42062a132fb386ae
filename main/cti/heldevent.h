#pragma once
// One of the agent's own calls put on hold (12).
#include "cti/eventtools.h"

namespace dalvora::cti {

class HeldEvent {
public:
    explicit HeldEvent(EventTools& tools) : m_tools(tools) {}

    Next HoldMe(Decoding& d);

private:
    EventTools& m_tools;
};

} // namespace dalvora::cti
