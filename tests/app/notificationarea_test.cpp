// The real program on an X server with a notification area, the agent's status bar hidden with
// a click on the agent's icon: the server's message box, closed with the keyboard, leaves the
// program running with its icons docked, and the next message shows a box again.
#include "loggedinbinary.h"

#include "tests/support/eventwait.h"
#include "tests/support/xkeyboard.h"
#include "tests/support/xnotificationarea.h"
#include "tests/support/xpointer.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Text 169 in French, the title of the server's message box.
const QString kMessageTitle = QStringLiteral("Information");
// The agent's, the call's and the voice mail's.
constexpr int kIcons = 3;

} // namespace

TEST(DalvoraNotificationArea, TheServersMessageClosedWithTheStatusBarHiddenLeavesTheProgramRunning)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::XNotificationArea area;
    ASSERT_TRUE(area.available());
    test::XPointer pointer;
    const test::XKeyboard keys;
    ASSERT_TRUE(pointer.available() && keys.available());
    test::LoggedIn s;
    s.logIn(test::kAcceptance, QStringLiteral("xcb"));
    ASSERT_TRUE(test::runEventsUntil([&] { return area.iconCount() == kIcons; }, 15000))
        << "docked: " << area.iconCount();
    // The agent's icon, docked first, hides the status bar.
    pointer.click(area.iconPlace(0));

    quint32 box = 0;
    for (const char* text : {"Maintenance ce soir", "Maintenance demain"}) {
        SCOPED_TRACE(text);
        s.server.sendFrame(2, text);
        ASSERT_TRUE(test::runEventsUntil([&] { return (box = keys.findWindow(kMessageTitle)) != 0; }, 10000))
            << "no box; running: " << s.program.isRunning() << "\n" << s.program.output().constData();
        ASSERT_TRUE(keys.type(box, QStringLiteral("\r")));
        ASSERT_TRUE(test::runEventsUntil([&] { return keys.findWindow(kMessageTitle) == 0; }, 10000));
        EXPECT_EQ(area.iconCount(), kIcons);
    }
    EXPECT_TRUE(s.program.isRunning()) << "exit code " << s.program.exitCode();
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}
