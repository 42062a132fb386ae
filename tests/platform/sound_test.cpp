// The fall-back tones of the ring: asked for in the middle of a message's handling, they
// must not let other events run there.
#include "platform/sound.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace dalvora;

TEST(QtSound, TonesReturnAtOnceWithoutRunningEvents)
{
    platform::QtSound sound;
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    sound.beep(4100, 100);
    sound.beep(2100, 100);
    EXPECT_FALSE(ran);
}
