// The running program on a real X server whose notification area starts after the program and
// stops while it runs: the icons move into the area that comes and back to the status bar when
// it goes, and the agent reaches them with the server's own pointer either way.
#include "loggedinprogram.h"
#include "onscreen.h"
#include "tests/support/seenpointer.h"
#include "tests/support/xnotificationarea.h"

#include "agent/windows/connectwindow.h"
#include "agent/windows/formlogvyl.h"
#include "app/wiring/callwindows.h"
#include "app/wiring/voicemailwiring.h"
#include "calls/windows/appelform.h"
#include "voicemail/messagewindow.h"
#include "voicemail/windows/messagetray.h"
#include "voicemail/windows/voicemailviews.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

using namespace dalvora;

namespace {

// A supervisor's profile: the agent, call, voice-mail and supervision icons.
constexpr const char* kSupervisorAcceptance = "1|1|1|2|1|555|1|0|0|0|0|";
constexpr int kIcons = 4;

class ProgramTrayComesAndGoes : public test::OnScreenTest {
protected:
    // Logged in with the ACD session started, the line's state known and the messages loaded.
    static bool logIn(test::LoggedInProgram& s, test::ProgramScript& p)
    {
        if (!s.logIn(kSupervisorAcceptance) || !s.startAcdSession())
            return false;
        s.server.sendFrame(9996, "101|100|");
        const bool ready = p.waitFor([&] {
            return p.windows().voiceMail.messages().isLoaded() && p.windows().formLogVYL.isVisible();
        });
        EXPECT_TRUE(ready);
        return ready;
    }
    // The area runs the program's thread's events, as the area's own process would run beside it.
    void startArea(test::ProgramScript& p)
    {
        p.gui([&] { area.emplace(); });
        ASSERT_TRUE(p.read<bool>([&] { return area->available(); }));
    }
    void stopArea(test::ProgramScript& p) { p.gui([&] { area.reset(); }); }
    // All four icons in the area, each drawn there.
    bool iconsDocked(test::ProgramScript& p)
    {
        return p.waitFor([&] {
            if (!area || area->iconCount() != kIcons)
                return false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("QSystemTrayIconSys")
                    && !(w->windowHandle() && w->windowHandle()->isExposed()))
                    return false;
            return true;
        });
    }
    // What stands in for the call and voice-mail icons on the status bar, shown or not.
    static bool barHoldsTheIcons(test::ProgramScript& p, bool held)
    {
        return p.waitFor([&] {
            QAction* keypad = p.windows().callWindows.appelForm().fallbackKeypad();
            const QLabel* picture = p.windows().voiceMail.windowGroup()->tray.fallback();
            const bool shown = keypad && keypad->isVisible() && picture && picture->isVisible();
            const bool hidden = (!keypad || !keypad->isVisible()) && (!picture || !picture->isVisible());
            return held ? shown : hidden;
        });
    }
    // A left click on the agent's icon, never taken for the second of a double click: the
    // pointer first crosses the status bar.
    void clickAgentIcon(test::ProgramScript& p)
    {
        const QPoint bar = test::centreOnScreen(p, [&] { return &p.windows().formLogVYL; });
        p.gui([&] { EXPECT_TRUE(test::SeenPointer().moveTo(bar)); });
        pointer.click(p.read<QRect>([&] { return p.windows().connectWindow.trayIcon()->geometry(); }));
    }

    std::optional<test::XNotificationArea> area;
};

// Started without a notification area, the program keeps its icons on the status bar; an area
// that starts later gets all four, the agent's icon among them, whose click hides the bar.
TEST_F(ProgramTrayComesAndGoes, AnAreaThatStartsLaterGetsTheIcons)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(logIn(s, p));
        ASSERT_FALSE(p.read<bool>([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
        ASSERT_TRUE(barHoldsTheIcons(p, true));

        startArea(p);
        EXPECT_TRUE(iconsDocked(p)) << "docked: " << p.read<int>([&] { return area->iconCount(); });
        EXPECT_TRUE(barHoldsTheIcons(p, false)) << "the bar still holds the icons";
        ASSERT_NE(p.read<QSystemTrayIcon*>([&] { return p.windows().connectWindow.trayIcon(); }), nullptr);
        clickAgentIcon(p);
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().formLogVYL.isVisible(); })) << "the agent's icon does nothing";
    });
}

// The area stops while the agent has hidden the status bar: the bar comes back with the call
// icon's entries in its menu and the voice-mail picture beside it. The next area takes the
// icons again.
TEST_F(ProgramTrayComesAndGoes, AnAreaThatStopsGivesTheIconsBackToTheStatusBar)
{
    area.emplace();
    ASSERT_TRUE(area->available());
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(logIn(s, p));
        ASSERT_TRUE(iconsDocked(p));
        ASSERT_TRUE(barHoldsTheIcons(p, false));
        agent::FormLogVYL& bar = p.windows().formLogVYL;
        clickAgentIcon(p);
        ASSERT_TRUE(p.waitFor([&] { return !bar.isVisible(); }));

        stopArea(p);
        EXPECT_TRUE(p.waitFor([&] { return bar.isVisible(); })) << "the status bar stays hidden";
        EXPECT_TRUE(barHoldsTheIcons(p, true)) << "the bar does not hold the icons";
        // The bar's right button: the agent menu with the call icon's dial pad entry.
        QMenu* menu = p.read<QMenu*>([&] { return p.windows().connectWindow.menu(); });
        pointer.click(test::centreOnScreen(p, [&] { return bar.ImgEtat(0); }), Qt::RightButton);
        EXPECT_TRUE(p.waitFor([&] { return menu->isVisible(); })) << "no menu on the bar";
        EXPECT_TRUE(p.read<bool>([&] { return menu->actions().contains(p.windows().callWindows.appelForm().fallbackKeypad()); }));
        p.gui([&] { menu->close(); });

        startArea(p);
        EXPECT_TRUE(iconsDocked(p)) << "docked: " << p.read<int>([&] { return area->iconCount(); });
        EXPECT_TRUE(barHoldsTheIcons(p, false)) << "the bar still holds the icons";
    });
}

} // namespace
