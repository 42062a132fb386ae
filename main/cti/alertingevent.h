#pragma once
// An incoming call rings on the agent's set (09): the record takes the ringing state and
// the caller's data; the call is offered to the auto-answer, the voice-mail call-back and
// the dialler; the applications are told, the call journalled, filtered, looked up in the
// CRM, shown and rung.
#include "cti/eventtools.h"

namespace dalvora::cti {

class AlertingEvent {
public:
    explicit AlertingEvent(EventTools& tools) : m_tools(tools) {}

    Next Alerting(Decoding& d);

private:
    struct AcdFields {
        QStringView typeAppel; // field 10, "CallAcd" for an ACD call; a view into the body
        qint32 script[3] = {0, 0, 0};
    };

    AcdFields readFields(Decoding& d, qint32 index);
    // The call is the voice-mail server calling the set back; false when an application's
    // command ended it during the wait.
    bool voiceMailCallBack(Decoding& d);
    void announceCall(qint32 index, const AcdFields& acd);

    EventTools& m_tools;
};

} // namespace dalvora::cti
