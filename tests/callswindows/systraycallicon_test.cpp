// The tray call icon that stands for the minimised communication window, in a real
// notification area on a real X server, clicked with the server's own pointer.
#include "calls/systraycall.h"
#include "calls/windows/systraycallicon.h"
#include "tests/callswindows/communicationfixture.h"
#include "tests/support/eventwait.h"
#include "tests/support/xnotificationarea.h"
#include "tests/support/xpointer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class TrayCallIconScreen : public ::testing::Test, public test::CommunicationFixture {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        ASSERT_TRUE(area.available());
        ASSERT_TRUE(pointer.available()) << "the X server has no XTEST";
        ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    }

    // The icon's own window, embedded in the area and drawn there.
    static bool iconShown()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("QSystemTrayIconSys") && w->windowHandle()
                && w->windowHandle()->isExposed())
                return true;
        }
        return false;
    }

    test::XNotificationArea area;
    test::XPointer pointer;
    calls::SystrayCall clicks{systray, communication, logs};
};

// A click on the icon unloads it from inside the icon's own mouse event: the program goes on,
// the icon leaves the area and the communication window is closed (right button) or back
// (left button).
TEST_F(TrayCallIconScreen, AClickOnTheIconOfTheMinimisedWindowTakesTheIconAway)
{
    const struct {
        Qt::MouseButton button;
        bool windowLoaded;
        bool windowShown;
    } cases[] = {{Qt::RightButton, false, false}, {Qt::LeftButton, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        calls::SystrayCallIcon icon(systray, clicks, texts);
        communication.load();
        communication.hide();
        systray.load();
        systray.setNewAppel(QStringLiteral("Appel 0102030405"));
        ASSERT_TRUE(test::runEventsUntil([&] { return area.iconCount() == 1 && iconShown(); }, 5000))
            << "the icon is not docked";
        EXPECT_EQ(icon.icon()->toolTip(), QStringLiteral("Appel 0102030405"));

        pointer.click(area.iconPlace(0), c.button);
        EXPECT_TRUE(test::runEventsUntil([&] { return area.iconCount() == 0; }, 5000)) << "the icon stays";
        EXPECT_FALSE(icon.icon()->isVisible());
        EXPECT_FALSE(systray.isSet());
        EXPECT_EQ(communication.exists(), c.windowLoaded);
        EXPECT_EQ(communication.isVisible(), c.windowShown);
    }
}

// Changes that come in one turn of events reach the icon in their order: an unload and a new
// load leave it shown with the newest caller.
TEST_F(TrayCallIconScreen, ChangesInOneTurnReachTheIconInTheirOrder)
{
    calls::SystrayCallIcon icon(systray, clicks, texts);
    systray.load();
    systray.unload();
    systray.load();
    systray.setNewAppel(QStringLiteral("Appel Martin Anne"));
    ASSERT_TRUE(test::runEventsUntil([&] { return area.iconCount() == 1 && iconShown(); }, 5000));
    EXPECT_TRUE(icon.icon()->isVisible());
    EXPECT_EQ(icon.icon()->toolTip(), QStringLiteral("Appel Martin Anne"));
}

} // namespace
