#pragma once
// The name of the waits that tests begin themselves, outside the program's handlers.
#include "platform/clock.h"

namespace dalvora::test {

inline constexpr platform::WaitSite kTestWait{"TestWait"};

} // namespace dalvora::test
