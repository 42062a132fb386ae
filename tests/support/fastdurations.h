#pragma once
// The durations table of the tests that run the whole program or its link: the protocol's
// pauses and the program's own waits cut to a few milliseconds, the keep-alive out of any
// test's reach. The ages, timeouts and counters that a test's outcome reads stay as shipped.
#include "foundation/durations.h"

namespace dalvora::test {

inline foundation::Durations fastDurations()
{
    foundation::Durations d;
    d.loginPause = 100;
    d.keepAlivePeriod = 600000;
    d.keepAliveWatch = 600000;
    d.closePause = 1;
    d.reconnectFirst = 20;
    d.reconnectMax = 80;
    d.handOffPoll = 100;
    d.unloadPause = 1;
    d.agentQuitPause = 0;
    d.pauseForwardWait = 0;
    d.quitPause = 0;
    d.awayForwardPause = 10;
    d.stopListeningWait = 10;
    d.voiceMailCallBackWait = 10;
    d.connectDelay = 10;
    d.readyForwardWait = 0;
    d.appRegistrationPause = 10;
    d.appLevelEventsPause = 10;
    d.appInitializeLogOff = 10;
    d.appLoginLogOff = 10;
    d.configReconnectWait = 10;
    return d;
}

} // namespace dalvora::test
