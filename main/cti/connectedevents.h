#pragma once
// The events of a connected call: retrieved (14) and established (06). An established
// reference that arrives while another call is in communication carries that call on.
#include "common/pbxmodels.h"
#include "cti/establishedcall.h"
#include "cti/eventtools.h"
#include "platform/secondtext.h"

namespace dalvora::cti {

class ConnectedEvents {
public:

    ConnectedEvents(EventTools& tools, EstablishedCall& established) : m_tools(tools), m_established(established) {}

    Next Retrieved(Decoding& d);
    Next Established(Decoding& d);

private:
    EventTools& m_tools;
    EstablishedCall& m_established;
    platform::SecondText m_start{QStringLiteral("yyyy-MM-dd hh:mm:ss")}; // a call's DateDebut
};

} // namespace dalvora::cti
