// The real program started where no display can be opened: it says so in one line and ends
// with a failure, where the X platform would abort it; the set-up start needs no display.
#include "tests/support/tempprogramfolder.h"
#include "tests/support/testpaths.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// One case of the table: run() turns display and platform into environment variables and passes
// the arguments on the command line.
struct Start {
    const char* name;
    const char* display;  // nullptr: unset
    const char* platform; // nullptr: unset
    QStringList arguments;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its name
// instead of the bytes of the struct.
void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class DalvoraWithoutDisplay : public ::testing::TestWithParam<Start> {};

struct Ended {
    QProcess::ExitStatus status;
    int code;
    QByteArray errors;
    QByteArray output;
};

Ended run(const Start& s, const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Cleared before the case's own values go in, so that nullptr really means unset even when the
    // test itself inherits a DISPLAY, as under xvfb-run.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VylAbonne", "VylStart"})
        env.remove(QString::fromLatin1(name));
    if (s.display)
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(s.display));
    if (s.platform)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(s.platform));
    env.insert(QStringLiteral("DALVORA_HOME"), home);
    env.insert(QStringLiteral("DALVORA_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(test::binDir() + QStringLiteral("/dalvora"), s.arguments);
    // Also false when the program could not be started. EXPECT, because ASSERT cannot be used in a
    // function that returns a value; a program still running after 30 s is killed by QProcess's
    // destructor.
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitStatus(), p.exitCode(), p.readAllStandardError(), p.readAllStandardOutput()};
}

TEST_P(DalvoraWithoutDisplay, SaysSoInOneLineAndFails)
{
    test::TempProgramFolder folder;
    const Ended e = run(GetParam(), folder.path());
    // An abort would give CrashExit here; the exit code below means something only after a normal
    // exit.
    EXPECT_EQ(e.status, QProcess::NormalExit);
    EXPECT_EQ(e.code, 1);
    // The whole of standard error is compared, so one extra line, such as a warning from Qt, fails
    // the case.
    EXPECT_EQ(e.errors,
              "dalvora: no display: set DISPLAY to a running X server, or start it under a virtual one "
              "with xvfb-run -a (package xvfb)\n");
    EXPECT_TRUE(e.output.isEmpty()) << e.output.constData();
}

// ":997" covers a DISPLAY that is set but cannot be reached, unlike the unset ones. The names
// become part of the test names: keep them unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Starts, DalvoraWithoutDisplay,
    ::testing::Values(Start{"NoDisplayAtAll", nullptr, nullptr, {}},
                      Start{"AnXServerThatIsNotThere", ":997", nullptr, {}},
                      Start{"TheXPlatformNamed", nullptr, "xcb", {QStringLiteral("101")}},
                      Start{"AStartWithAllItsTokens", nullptr, nullptr,
                            {QStringLiteral("101"), QStringLiteral("3105"), QStringLiteral("1234")}}),
    [](const ::testing::TestParamInfo<Start>& i) { return std::string(i.param.name); });

TEST(DalvoraWithoutDisplaySetUp, TheSetUpStartNeedsNone)
{
    test::TempProgramFolder folder;
    // Same environment as NoDisplayAtAll: only the argument differs, so the exit code 0 is due to
    // it.
    const Ended e = run({"SetUp", nullptr, nullptr, {QStringLiteral("setup;")}}, folder.path());
    EXPECT_EQ(e.status, QProcess::NormalExit);
    EXPECT_EQ(e.code, 0) << e.errors.constData();
}

} // namespace
