// The fall-back tones of the ring: asked for in the middle of a message's handling, they
// must not let other events run there.
#include "platform/sound.h"

#include <QFile>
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

namespace {

bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

// Making the sound output loads none of the media libraries: the first sound asked for loads
// its module, which brings them.
TEST(QtSound, TheMediaLibrariesAreLoadedAtTheFirstSoundNotWhenMade)
{
    if (mapped("dalvora_sound"))
        GTEST_SKIP() << "an earlier test of this process made a sound; CTest runs each test alone";
    platform::QtSound sound;
    EXPECT_FALSE(mapped("libQt6Multimedia"));
    EXPECT_FALSE(mapped("dalvora_sound"));
    EXPECT_GE(sound.audioOutputCount(), 0);
    EXPECT_TRUE(mapped("dalvora_sound"));
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    EXPECT_FALSE(sound.playWav(QStringLiteral("/nonexistent/Sonnerie.wav")));
    sound.beep(440, 10);
}
