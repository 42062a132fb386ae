#pragma once
// A call of the agent cleared (15): a conference that one party left goes on as an answered
// two-party call; a ringing or queued call was missed; any other call is removed.
#include "cti/establishedcall.h"
#include "cti/eventtools.h"

namespace dalvora::cti {

class ClearCallEvent {
public:
    ClearCallEvent(EventTools& tools, EstablishedCall& established) : m_tools(tools), m_established(established) {}

    Next ClearCall(Decoding& d);

private:
    Next reducedConference(Decoding& d);

    EventTools& m_tools;
    EstablishedCall& m_established;
};

} // namespace dalvora::cti
