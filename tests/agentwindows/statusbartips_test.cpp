// The status bar's tooltips on a real X server, the real pointer resting on each icon: the
// bar never takes the focus, and its tooltips show all the same.
#include "agent/windows/barwindow.h"
#include "agent/windows/formlogvyl.h"
#include "tests/support/hovertip.h"
#include "tests/support/screenshot.h"
#include "tests/support/statusbarfixture.h"
#include "tests/support/xpointer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class StatusBarTipScreen : public ::testing::Test, protected test::StatusBarFixture {};

TEST_F(StatusBarTipScreen, EachIconShowsItsTooltipOnTheInactiveBar)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::XPointer pointer;
    ASSERT_TRUE(pointer.available()) << "the X server has no XTEST";
    test::loadShippedTexts(f.folder(), f.texts);
    bar.icons().applyTooltips();
    agent::FormLogVYL window(bar, f.folder().path());
    window.move(60, 60);
    // In a pause with a reason, the meeting icon names it.
    frm.setMotifPauseEnCours(QStringLiteral("Formation"));
    serverState(8);
    bar.setVisible(true);
    test::DrawnWindows shown({&window});
    ASSERT_TRUE(shown.waitDrawn()) << qPrintable(shown.state());

    const struct {
        int icon;
        QString tip;
    } cases[] = {{0, f.texts.ReadString(1405)},
                 {1, f.texts.ReadString(1404) + QStringLiteral(" - Formation")},
                 {2, f.texts.ReadString(1439)},
                 {3, f.texts.ReadString(1406)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        QLabel* tip = test::hoverTip(pointer, *window.ImgEtat(c.icon), agent::tipText(c.tip));
        ASSERT_NE(tip, nullptr) << "no tooltip over icon " << c.icon;
        EXPECT_FALSE(window.isActiveWindow());
        if (c.icon != 1)
            continue;
        // The reason's tooltip as the agent reads it, under the bar.
        test::DrawnWindows drawn({&window, tip});
        ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
        const QRect barPlace = test::DrawnWindows::placeOnScreen(&window);
        const QRect tipPlace = test::DrawnWindows::placeOnScreen(tip);
        test::saveScreenshot(drawn.screen().copy(barPlace.united(tipPlace).adjusted(-4, -4, 4, 4)),
                             QStringLiteral("status-bar-tooltip"));
        EXPECT_TRUE(tip->text().contains(QStringLiteral("Formation")));
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(tipPlace));
        const QImage picture = drawn.picture(tip);
        EXPECT_TRUE(test::inkIn(picture, picture.rect(), tip->palette().color(QPalette::ToolTipText).rgb(), 48, 20))
            << "the tooltip's text is not drawn";
    }
}

} // namespace
