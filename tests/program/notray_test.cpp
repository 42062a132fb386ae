// The running program on a desktop without a notification area, on a real X server, driven
// with the server's own pointer: the status bar's menu holds what the call icon would offer,
// and the message picture beside the bar leaves every icon its whole click.
#include "loggedinprogram.h"
#include "tests/support/ctiframes.h"
#include "tests/support/hovertip.h"
#include "tests/support/screenshot.h"
#include "tests/support/xpointer.h"

#include "agent/windows/connectwindow.h"
#include "agent/windows/formlogvyl.h"
#include "app/wiring/callwindows.h"
#include "app/wiring/voicemailwiring.h"
#include "calls/windows/appelform.h"
#include "calls/windows/formclavier.h"
#include "common/opcodes.h"
#include "foundation/texts.h"
#include "history/windows/formannuairevyl.h"
#include "history/windows/historywindows.h"
#include "voicemail/messagewindow.h"
#include "voicemail/windows/messagetray.h"
#include "voicemail/windows/voicemailviews.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The acceptance of a profile that offers forwarding and redirection.
constexpr const char* kAcceptanceForwarding = "1|1|1|2|1|555|0|0|0|0|0|";

class ProgramNoTrayScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        ASSERT_TRUE(pointer.available()) << "the X server has no XTEST";
    }

    // A control's place on the screen, read on the program's thread.
    static QRect onScreen(test::ProgramScript& p, const QWidget* w)
    {
        return p.read<QRect>([w] { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); });
    }
    // A menu entry's place on the screen.
    static QRect onScreen(test::ProgramScript& p, const QMenu* menu, QAction* entry)
    {
        return p.read<QRect>([menu, entry] {
            const QRect r = menu->actionGeometry(entry);
            return QRect(menu->mapToGlobal(r.topLeft()), r.size());
        });
    }
    test::XPointer pointer;
};

// The message picture stands beside the bar; a click in the ready icon's top-right corner,
// where the picture stood, reaches the icon.
TEST_F(ProgramNoTrayScreen, TheReadyIconTakesAClickInItsTopRightCorner)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        ASSERT_FALSE(p.read<bool>([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
        ASSERT_TRUE(s.startAcdSession());
        agent::FormLogVYL& bar = p.windows().formLogVYL;
        voicemail::MessageTray& tray = p.windows().voiceMail.windowGroup()->tray;
        ASSERT_TRUE(p.waitFor([&] { return p.windows().voiceMail.messages().isLoaded(); }));
        QLabel* picture = p.read<QLabel*>([&] { return tray.fallback(); });
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(p.waitFor([&] { return picture->isVisible() && bar.isVisible(); }));

        const QRect barPlace = onScreen(p, &bar);
        const QRect picturePlace = onScreen(p, picture);
        EXPECT_FALSE(picturePlace.intersects(barPlace)) << "the picture covers the bar";
        EXPECT_TRUE(p.read<QRect>([] { return QGuiApplication::primaryScreen()->geometry(); }).contains(picturePlace));
        EXPECT_LE(std::abs(picturePlace.left() - barPlace.right()), 4) << "the picture is not beside the bar";

        // Its tooltip shows though neither it nor the bar ever takes the focus.
        const QString noMessage = p.windows().texts.ReadString(1420);
        test::restPointerAt(pointer, picturePlace.center());
        EXPECT_TRUE(p.waitFor([&] { return test::shownTip(noMessage) != nullptr; })) << "no tooltip on the picture";

        const QRect ready = onScreen(p, bar.ImgEtat(3));
        pointer.click(QPoint(ready.right() - 2, ready.top() + 3));
        EXPECT_TRUE(s.server.expect(test::ctiFrameText(common::opcode::CDE_CSTA, QStringLiteral("31|")), 5000))
            << qPrintable(s.server.lastError());
    });
}

// The right button on the bar opens the agent menu, which then holds the call icon's entries:
// the dial pad, and the icon's menu with the directory and do-not-disturb.
TEST_F(ProgramNoTrayScreen, TheStatusBarsMenuOpensWhatTheCallIconWould)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn(kAcceptanceForwarding));
        ASSERT_TRUE(s.startAcdSession());
        // The PBX model, then the end of do-not-disturb: the icon's menu offers it.
        s.server.sendFrame(9996, "101|100|");
        s.server.sendFrame(9996, "101|11|");
        agent::FormLogVYL& bar = p.windows().formLogVYL;
        calls::AppelForm& icon = p.windows().callWindows.appelForm();
        QMenu* menu = p.read<QMenu*>([&] { return p.windows().connectWindow.menu(); });
        QAction* keypad = p.read<QAction*>([&] { return icon.fallbackKeypad(); });
        QAction* features = p.read<QAction*>([&] { return icon.fallbackMenu(); });
        ASSERT_NE(keypad, nullptr) << "the call icon's entries are not in the status bar's menu";
        ASSERT_NE(features, nullptr);
        QMenu* featureMenu = p.read<QMenu*>([&] { return icon.MnuConfigAppel(); });
        ASSERT_TRUE(p.waitFor([&] { return bar.isVisible() && features->isVisible(); }));

        const auto openMenu = [&] {
            pointer.click(onScreen(p, bar.ImgEtat(0)), Qt::RightButton);
            return p.waitFor([&] { return menu->isVisible(); });
        };
        const auto openFeatures = [&] {
            if (!openMenu())
                return false;
            pointer.click(onScreen(p, menu, features));
            return p.waitFor([&] { return featureMenu->isVisible(); });
        };

        // The dial pad.
        ASSERT_TRUE(openMenu()) << "no menu on the bar's right button";
        EXPECT_EQ(p.read<QString>([&] { return keypad->text(); }), p.windows().texts.ReadString(232));
        pointer.click(onScreen(p, menu, keypad));
        EXPECT_TRUE(p.waitFor([&] { return p.windows().formClavier.isVisible(); })) << "no dial pad";

        // The icon's menu, as the agent sees it over the bar.
        ASSERT_TRUE(openFeatures());
        {
            // Drawn and grabbed on the program's thread, which the windows live on.
            struct Shot {
                bool drawn = false;
                QString state;
                QImage screen, menu, features;
                QRect all;
            };
            const Shot shot = p.read<Shot>([&] {
                test::DrawnWindows drawn({&bar, menu, featureMenu});
                Shot out;
                out.drawn = drawn.waitDrawn();
                out.state = drawn.state();
                out.screen = drawn.screen();
                out.menu = drawn.picture(menu);
                out.features = drawn.picture(featureMenu);
                out.all = test::DrawnWindows::placeOnScreen(&bar)
                              .united(test::DrawnWindows::placeOnScreen(menu))
                              .united(test::DrawnWindows::placeOnScreen(featureMenu));
                return out;
            });
            ASSERT_TRUE(shot.drawn) << qPrintable(shot.state);
            test::saveScreenshot(shot.screen.copy(shot.all.adjusted(-4, -4, 4, 4)),
                                 QStringLiteral("status-bar-no-tray-menu"));
            const QRgb ink = p.read<QRgb>([&] { return menu->palette().color(QPalette::Text).rgb(); });
            for (const char* name : {"MnuRépertoire", "MnuJournal", "MnuDndOn"}) {
                QAction* entry = p.read<QAction*>([&] { return icon.view().action(QString::fromUtf8(name)); });
                const QRect r = p.read<QRect>([&] { return featureMenu->actionGeometry(entry); });
                EXPECT_TRUE(test::inkIn(shot.features, r, ink)) << name << " is not drawn";
            }
            EXPECT_TRUE(test::inkIn(shot.menu, p.read<QRect>([&] { return menu->actionGeometry(keypad); }), ink))
                << "the dial pad entry is not drawn";
        }

        // Do-not-disturb on.
        QAction* dnd = p.read<QAction*>([&] { return icon.view().action(QStringLiteral("MnuDndOn")); });
        pointer.click(onScreen(p, featureMenu, dnd));
        EXPECT_TRUE(s.server.expect("999500000210", 5000)) << qPrintable(s.server.lastError());

        // The directory.
        ASSERT_TRUE(openFeatures());
        QAction* directory = p.read<QAction*>([&] { return icon.view().action(QStringLiteral("MnuRépertoire")); });
        pointer.click(onScreen(p, featureMenu, directory));
        EXPECT_TRUE(p.waitFor([&] {
            const QWidget* w = p.windows().historyWindows.busDirectory();
            return w && w->isVisible();
        })) << "no directory";
    });
}

} // namespace
