/*
 * Tests the incoming ring, the automatic answer and the twips conversions, with fakes that record
 * what they are asked to do. The ring takes its two settings entries and ends in the sound fake,
 * whose list shows which sound was chosen and in what order. The automatic answer is given the
 * index of a record in a real TabCom, and its effect is read from the recorded frames or from the
 * softphone fake.
 */
#include "tests/support/foundationfixture.h"

#include "cti/autoanswer.h"
#include "cti/decoderports.h"
#include "cti/incomingring.h"
#include "cti/tabcom.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "tests/support/manualclock.h"
#include "tests/support/storedsections.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {
using test::kVyl;

// Plays and beeps go into one list, so a test can check their order against each other. Asking for
// the number of outputs leaves no entry.
class RecordingSound final : public platform::Sound {
public:
    bool playWav(const QString& path) override
    {
        // The attempt is recorded even when playResult is false, which lets a test see a failed
        // play ahead of the beeps that replace it.
        calls << QStringLiteral("play %1").arg(path);
        return playResult;
    }
    int audioOutputCount() const override { return outputs; }
    void beep(int frequency, int ms) override { calls << QStringLiteral("beep %1 %2").arg(frequency).arg(ms); }

    int outputs = 1;
    bool playResult = true;
    QStringList calls;
};

class RingTest : public ::testing::Test {
protected:
    // Starts each test from the case where the wave file is played: the entry is on and the file
    // exists. Tests then change one condition. The content is irrelevant because the fake never
    // opens the file.
    RingTest()
    {
        wav = fx.folder().filePath(QStringLiteral("ring.wav"));
        fx.folder().write(QStringLiteral("ring.wav"), "RIFF");
        configure(QStringLiteral("Oui"), wav);
    }

    void configure(const QString& soundEntry, const QString& file)
    {
        fx.settings.EcrireParam(kVyl, QStringLiteral("SonAppelEntrant"), soundEntry);
        fx.settings.EcrireParam(kVyl, QStringLiteral("FileSonAppelEntrant"), file);
    }

    test::FoundationFixture fx{{}};
    foundation::Durations durations;
    RecordingSound sound;
    cti::IncomingRing ring{fx.settings, sound, durations};
    QString wav;
};

// The order of the two beeps tells the cases apart: high first means no file is set, low first
// means a file is set but cannot be played.
const QStringList kHighLow{QStringLiteral("beep 4100 100"), QStringLiteral("beep 2100 100")};
const QStringList kLowHigh{QStringLiteral("beep 2100 100"), QStringLiteral("beep 4100 100")};

TEST_F(RingTest, WaveFileWithAnAudioOutputPlaysAndNothingElse)
{
    ring.JouerSonAppelEntrant();
    EXPECT_EQ(sound.calls, QStringList{QStringLiteral("play ") + wav});
}

TEST_F(RingTest, NoFileSetGivesHighThenLow)
{
    // An entry of spaces counts as not set. Taken as a path it would be a missing file and reverse
    // the beeps.
    for (const char* f : {"", "   "}) {
        sound.calls.clear();
        configure(QStringLiteral("Oui"), QString::fromLatin1(f));
        ring.JouerSonAppelEntrant();
        EXPECT_EQ(sound.calls, kHighLow) << "'" << f << "'";
    }
}

TEST_F(RingTest, MissingFileGivesLowThenHigh)
{
    configure(QStringLiteral("Oui"), fx.folder().filePath(QStringLiteral("absent.wav")));
    ring.JouerSonAppelEntrant();
    EXPECT_EQ(sound.calls, kLowHigh);

    sound.calls.clear();
    configure(QStringLiteral("Oui"), fx.folder().path()); // a folder is no file
    ring.JouerSonAppelEntrant();
    EXPECT_EQ(sound.calls, kLowHigh);
}

TEST_F(RingTest, NoAudioOutputGivesLowThenHighWithoutPlaying)
{
    sound.outputs = 0;
    ring.JouerSonAppelEntrant();
    EXPECT_EQ(sound.calls, kLowHigh);
}

TEST_F(RingTest, PlaybackThatDoesNotStartGivesLowThenHigh)
{
    sound.playResult = false;
    ring.JouerSonAppelEntrant();
    EXPECT_EQ(sound.calls, QStringList{QStringLiteral("play ") + wav} + kLowHigh);
}

TEST_F(RingTest, OnlyAnExactOuiRings)
{
    // The comparison is case-sensitive and covers the whole entry. The list is not cleared between
    // rounds, as one sound is enough to fail.
    for (const char* soundEntry : {"oui", "OUI", "Non", "", "Oui!"}) {
        configure(QString::fromLatin1(soundEntry), QString());
        ring.JouerSonAppelEntrant();
        EXPECT_TRUE(sound.calls.isEmpty()) << soundEntry;
    }
}

TEST(QtSound, MissingFileDoesNotPlay)
{
    platform::QtSound sound;
    EXPECT_FALSE(sound.playWav(QStringLiteral("/nonexistent/ring.wav")));
    EXPECT_GE(sound.audioOutputCount(), 0);
}

class Arm final : public cti::AutoAnswerArm {
public:
    bool isEnabled() const override { return enabled; }
    void disable() override { enabled = false; }
    bool enabled = false;
};

class AnsweringSoftphone final : public cti::CstaSoftphone {
public:
    bool ZoiperActif() const override { return active; }
    // The comma counts the answer first and then returns 33, the value expected later in the
    // call's record.
    qint32 Fct_Answer() override { return ++answers, 33; }
    qint32 LineDialing() override { return 0; }
    qint32 Fct_FindComActive() override { return 0; }
    void Fct_ClearCAll(qint32) override {}
    bool active = false;
    int answers = 0;
};

class AutoAnswerTest : public ::testing::Test {
protected:
    AutoAnswerTest() { durations.autoAnswerPause = 1; }

    // Returns the record's index, which DecrocherCom takes, and not the reference, which appears
    // in the frame.
    qint32 callInfo(qint32 ref)
    {
        const qint32 k = calls.AllouerCom();
        calls[k].RefCom = ref;
        calls[k].Etat = cti::etat::kSonnerie;
        return k;
    }

    test::ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    test::RecordingSender sender;
    Arm arm;
    AnsweringSoftphone softphone;
    cti::AutoAnswer autoAnswer{arm, calls, sender, &softphone, durations};
};

TEST_F(AutoAnswerTest, ArmedAnswersOneCallOnly)
{
    arm.enabled = true;
    autoAnswer.DecrocherCom(callInfo(4711));
    // After 9998, the digits 000007 match the seven characters of "02|4711", which end with the
    // call's reference.
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000702|4711")});
    EXPECT_FALSE(arm.enabled);
    autoAnswer.DecrocherCom(callInfo(4712));
    EXPECT_EQ(sender.frames().size(), 1);
}

// The answer's wait runs nothing: what was pending (here the call's end and a second ring)
// comes after the answer, and the second call finds the arming used.
TEST_F(AutoAnswerTest, NothingRunsDuringTheWait)
{
    arm.enabled = true;
    durations.autoAnswerPause = 20;
    const qint32 first = callInfo(4711);
    bool ran = false;
    // A zero timer is due at the next turn of the event loop, so a wait that ran the loop would
    // fire it before DecrocherCom returns.
    QTimer::singleShot(0, [&] {
        ran = true;
        calls.SupprimerCom(first);
        autoAnswer.DecrocherCom(callInfo(4712));
    });
    autoAnswer.DecrocherCom(first);
    EXPECT_FALSE(ran);
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000702|4711")});
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000702|4711")});
    EXPECT_FALSE(arm.enabled);
}

TEST_F(AutoAnswerTest, NotArmedSendsNothing)
{
    autoAnswer.DecrocherCom(callInfo(4711));
    EXPECT_TRUE(sender.sent().empty());
}

TEST_F(AutoAnswerTest, SoftphoneModeAnswersOnTheSoftphone)
{
    arm.enabled = true;
    softphone.active = true;
    const qint32 k = callInfo(4711);
    autoAnswer.DecrocherCom(k);
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(softphone.answers, 1);
    // The softphone's return value is kept in the record.
    EXPECT_EQ(calls[k].IdAppelZoiper, 33);
}

TEST(Twips, FifteenPerPixelAt96DpiAndScaledElsewhere)
{
    // A twip is 1/1440 inch, so 1440 / 96 gives 15 and 1440 / 144 gives 10. A resolution of 0 is
    // treated as 96.
    EXPECT_DOUBLE_EQ(platform::twipsPerPixel(96), 15.0);
    EXPECT_DOUBLE_EQ(platform::twipsPerPixel(0), 15.0);
    EXPECT_DOUBLE_EQ(platform::twipsPerPixel(144), 10.0);
    struct Case {
        int twips;
        double dpi;
        int pixels;
    };
    // Results are rounded to the nearest pixel: 1507 / 15 is 100.47 and gives 100, 1508 / 15 is
    // 100.53 and gives 101. At 120 dpi, 375 / 12 is 31.25 and gives 31.
    const Case cases[] = {{0, 96, 0}, {1500, 96, 100}, {1507, 96, 100}, {1508, 96, 101},
                          {-1500, 96, -100}, {1500, 192, 200}, {375, 120, 31}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::twipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
    EXPECT_EQ(platform::pixelsToTwips(100, 96), 1500);
    // Halves are rounded away from zero: -3 * 7.5 is -22.5 and gives -23.
    EXPECT_EQ(platform::pixelsToTwips(-3, 192), -23);
    EXPECT_EQ(platform::pixelsToTwips(QPoint(10, 20), 96), QPoint(150, 300));
    EXPECT_EQ(platform::pixelsToTwips(QPointF(10.5, -0.5), 96), QPoint(158, -8));
    EXPECT_EQ(platform::twipsToPixels(QRect(30, 0, 375, 435), 96), QRect(2, 0, 25, 29));
}

} // namespace
