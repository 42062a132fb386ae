#pragma once
// A call diverted away from the station (08), held by the other party (16), or become a
// conference (11).
#include "cti/eventtools.h"

namespace dalvora::cti {

class DivertedEvents {
public:
    explicit DivertedEvents(EventTools& tools) : m_tools(tools) {}

    Next Diverted(Decoding& d);
    Next HoldOther(Decoding& d);
    Next Conference(Decoding& d);

private:
    EventTools& m_tools;
};

} // namespace dalvora::cti
