#pragma once
// The processing of a call that has become a conversation: shared by the established event
// (06) and by a conference that one party has left (15). It classifies the call, opens its
// qualification window, tells the applications, journals it and pops its CRM card.
#include "common/opcodes.h"
#include "cti/eventtools.h"

namespace dalvora::cti {

class EstablishedCall {
public:
    static constexpr qint32 kAnsweredResult = 1;

    explicit EstablishedCall(EventTools& tools) : m_tools(tools) {}

    // Reads the next two fields of the message (correspondent, customer code).
    Next process(Decoding& d);

private:
    void takeDiallerCall(qint32 index);
    void qualifier(qint32 index, bool incoming);
    void recording(qint32 index);

    EventTools& m_tools;
};

} // namespace dalvora::cti
