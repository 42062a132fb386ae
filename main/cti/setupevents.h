#pragma once
// The events of a call that the agent places, and its failure: service initiated (01),
// failed (02), originated (04), network reached (13) and delivered (05).
#include "cti/eventtools.h"

namespace dalvora::cti {

class SetupEvents {
public:
    // Call results of application event 4.
    static constexpr qint32 kReachedResult = 0;
    static constexpr qint32 kFailureResult = 2;
    static constexpr qint32 kFailureResultCause13 = 3;

    explicit SetupEvents(EventTools& tools) : m_tools(tools) {}

    Next ServiceInitiated(Decoding& d);
    Next Failed(Decoding& d);
    Next Originated(Decoding& d);
    Next NetworkReached(Decoding& d);
    Next Delivered(Decoding& d);

private:
    // State 2 with the caption of the text, the number of the event normalised.
    void callInProgress(qint32 index, int label, QStringView numberValue);
    void showFormattedNumber(qint32 index);

    EventTools& m_tools;
};

} // namespace dalvora::cti
