/*
 * Checks how numbers are read from and written to text, where the program's folders lie, and how
 * clocks and event waits behave. Two tables set lenient reading, which takes a leading number and
 * gives 0 for none, against strict conversion, which gives nullopt. The folder tests depend on the
 * XDG variables of the environment, and one of them leaves DALVORA_HOME unset. The clock tests
 * bracket a reading between two others, since time moves on while they run.
 */
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/secondtext.h"
#include "tests/support/testwait.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <limits>
#include <gtest/gtest.h>

using namespace dalvora::platform;

struct ValCase {
    const char* text;
    double value;
};

class ValReading : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValReading, ReadsTheLeadingNumber)
{
    EXPECT_DOUBLE_EQ(val(QString::fromLatin1(GetParam().text)), GetParam().value);
}

// Blanks are skipped even between digits, so "1 2 3" reads 123. A comma ends the number, which
// makes "1,5" read 1, and an exponent without digits is dropped, so "1e" reads 1.
INSTANTIATE_TEST_SUITE_P(Table, ValReading, ::testing::Values(
    ValCase{"12", 12}, ValCase{"  12ab", 12}, ValCase{"ab", 0}, ValCase{"", 0},
    ValCase{"-3.5x", -3.5}, ValCase{"1 2 3", 123}, ValCase{"1e3", 1000}, ValCase{"1e", 1},
    ValCase{"1,5", 1}, ValCase{".5", 0.5}, ValCase{"+7", 7}, ValCase{"-", 0}));

struct IntCase {
    const char* text;
    std::optional<qint16> value;
};

class Int16Conversion : public ::testing::TestWithParam<IntCase> {};

TEST_P(Int16Conversion, FailsOnAnythingButANumberInRange)
{
    EXPECT_EQ(toInt16(QString::fromLatin1(GetParam().text)), GetParam().value);
}

// Unlike val, a trailing letter fails the whole text, and a value out of range fails instead of
// wrapping: 32767 passes, 32768 does not. Range goes by value and not by length, so the twelve
// digits of "000000000012" still give 12.
INSTANTIATE_TEST_SUITE_P(Table, Int16Conversion, ::testing::Values(
    IntCase{"12", 12}, IntCase{" 12 ", 12}, IntCase{"12a", std::nullopt}, IntCase{"", std::nullopt},
    IntCase{"2.5", 2}, IntCase{"3.5", 4}, IntCase{"-2.5", -2},               // half to even
    IntCase{"32767", 32767}, IntCase{"32768", std::nullopt}, IntCase{"-32768", -32768},
    IntCase{"-32769", std::nullopt}, IntCase{"+12", 12}, IntCase{"-0", 0}, IntCase{"-", std::nullopt},
    IntCase{"+", std::nullopt}, IntCase{"1 2", 12}, IntCase{"0012", 12}, IntCase{"--1", std::nullopt},
    IntCase{"1e2", 100}, IntCase{"000000000012", 12}));

TEST(Numbers, Int32AndIntegerReading)
{
    EXPECT_EQ(toInt32(QStringLiteral("2000000000")), 2000000000);
    EXPECT_EQ(toInt32(QStringLiteral("3000000000")), std::nullopt);
    EXPECT_EQ(toInt32(QStringLiteral("999999999")), 999999999);
    EXPECT_EQ(toInt32(QStringLiteral("-999999999")), -999999999);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum has no
    // literal of its own.
    EXPECT_EQ(toInt32(QStringLiteral("-2147483648")), -2147483647 - 1);
    EXPECT_EQ(toInt32(QStringLiteral("2147483648")), std::nullopt);
    EXPECT_EQ(toInt32(QStringLiteral("\t1000 ")), 1000);
    // The fraction is cut off, not rounded to 43; below, a number too large for the result gives
    // 0.
    EXPECT_EQ(valInteger(QStringLiteral("42.9 rest")), 42);
    EXPECT_EQ(valInteger(QStringLiteral("1e300")), 0);
}

// The hand-made decimal text must be the general conversion's, digit for digit, at the
// edges where a countdown goes wrong: zero, one digit more, the sign, the extremes.
TEST(Numbers, DecimalWritesWhatTheGeneralConversionWrites)
{
    const qint64 cases[] = {0, 1, 9, 10, 99, 100, 1000, 1234567, -1, -9, -10, -1000,
                            2147483647, -2147483647 - 1, 2147483648LL,
                            std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    for (const qint64 n : cases) {
        EXPECT_EQ(decimal(n), QString::number(n)) << n;
        // Exactly the longest case: the sign and 19 digits of the 64-bit minimum, with no room for
        // a terminator.
        char16_t buffer[20];
        EXPECT_EQ(writeDecimal(n, buffer), QString::number(n)) << n;
    }
}

TEST(Folders, ProgramFolderFollowsTheEnvironment)
{
    // The trailing slash must be gone from the result, since callers append their own.
    qputenv("DALVORA_HOME", "/tmp/somewhere/");
    EXPECT_EQ(programFolder(), QStringLiteral("/tmp/somewhere"));
    qunsetenv("DALVORA_HOME");
    EXPECT_EQ(programFolder(), qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/dalvora"));
}

TEST(Folders, WindowsFolderIsPrivate)
{
    const QString folder = windowsFolder();
    EXPECT_EQ(folder, qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/dalvora"));
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(Folders, WindowsPathsJoinWithSlashes)
{
    // The leading backslash and the joining slash become one separator, and the inner backslash
    // turns into a slash.
    EXPECT_EQ(joinWindowsPath(QStringLiteral("/a/b"), QStringLiteral("\\file\\gestion.txt")),
              QStringLiteral("/a/b/file/gestion.txt"));
    EXPECT_EQ(joinWindowsPath(QStringLiteral("/a/"), QStringLiteral("x.txt")), QStringLiteral("/a/x.txt"));
}

TEST(Folders, ComputerNameIsShortAndAtMostTwentyCharacters)
{
    const QString name = computerName();
    EXPECT_LE(name.size(), 20);
    EXPECT_FALSE(name.contains(QLatin1Char('.')));
}

TEST(Clock, PumpKeepsTimersRunningAndWaits)
{
    SteadyClock clock;
    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    const qint64 start = clock.nowMs();
    // The 5 ms timer can only fire if events run during the 40 ms wait.
    pumpEvents(dalvora::test::kTestWait, 40);
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.nowMs() - start, 39);
}

// Once the end is asked no wait begins: nothing pending runs and no sleep is slept; the
// program's next run starts with the end not asked.
TEST(Clock, NoWaitBeginsOnceTheEndIsAsked)
{
    SteadyClock clock;
    bool ran = false;
    {
        const ProgramEnd::Run run;
        EXPECT_FALSE(ProgramEnd::asked());
        ProgramEnd::ask();
        QTimer::singleShot(0, [&] { ran = true; });
        const qint64 start = clock.nowMs();
        pumpEvents(dalvora::test::kTestWait, 0);
        pumpEvents(dalvora::test::kTestWait, 5000);
        pumpEventsWithArrivals(dalvora::test::kTestWait, 5000);
        sleepWithoutEvents(dalvora::test::kTestWait, 5000);
        pumpOnceThenSleep(dalvora::test::kTestWait, 5000);
        // Each of the four long waits would by itself break this bound.
        EXPECT_LT(clock.nowMs() - start, 5000);
        EXPECT_FALSE(ran);
        EXPECT_TRUE(ProgramEnd::asked());
    }
    EXPECT_FALSE(ProgramEnd::asked());
    // The timer was left pending, not lost: the first pump after the run's scope fires it.
    pumpEvents(dalvora::test::kTestWait, 0);
    EXPECT_TRUE(ran);
}

// The text is the local time of day in its format, of a second the clock had reached.
TEST(Clock, SecondTextIsTheLocalTimeInItsFormat)
{
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    SecondText text(format);
    for (int i = 0; i < 200; ++i) {
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const QString now = text.now();
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        bool known = false;
        // Starts one second early because the text may lag by a tick: with before and after both
        // 100, the texts of 99 and 100 pass.
        for (qint64 s = before - 1; s <= after; ++s)
            known = known || now == QDateTime::fromSecsSinceEpoch(s).toString(format);
        ASSERT_TRUE(known) << now.toStdString();
    }
}

// The coarse time of day is the time of day, at most a tick behind: never ahead of the
// precise clock read after it, never more than a second behind the one read before it.
TEST(Clock, CoarseSecondsFollowTheTimeOfDay)
{
    for (int i = 0; i < 1000; ++i) {
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const qint64 coarse = coarseSecondsSinceEpoch();
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        ASSERT_LE(coarse, after);
        // Just after a second begins, the last tick may still lie in the one before: 99 is right
        // when the precise clock reads 100.
        ASSERT_GE(coarse, before - 1);
    }
}
