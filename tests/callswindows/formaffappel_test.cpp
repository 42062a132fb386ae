// The caller notice window: plain text, shown without taking the focus, and its screenshot
// on a real X server.
#include "calls/windows/formaffappel.h"
#include "tests/support/screenshot.h"

#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace dalvora;

TEST(CallerNotice, ShowsOutsideTextAsPlainTextAndReplacesIt)
{
    calls::FormaffAppel w;
    w.showFor(QStringLiteral("Appel <b>0102</b>"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.LabAffAppel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.LabAffAppel()->text(), QStringLiteral("Appel <b>0102</b>"));
    EXPECT_TRUE(w.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    w.move(40, 50);
    w.showFor(QStringLiteral("Appel pour Martin Anne"));
    EXPECT_EQ(w.LabAffAppel()->text(), QStringLiteral("Appel pour Martin Anne"));
    EXPECT_EQ(w.pos(), QPoint(40, 50)) << "shown where it stands";
}

TEST(CallerNoticeScreen, TheNoticeIsDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    calls::FormaffAppel w;
    w.move(30, 30);
    w.showFor(QStringLiteral("Appel 0102030405 Appel Martin Anne"));
    const QImage shot = test::takeScreenshot(&w, QStringLiteral("caller-notice"), {30, 30});
    ASSERT_FALSE(shot.isNull());
    // The whole line, in black on the notice's pale yellow, the label filling the window.
    EXPECT_TRUE(test::showsText(shot, w.LabAffAppel(), QStringLiteral("Appel 0102030405 Appel Martin Anne")));
    EXPECT_EQ(test::placeIn(w.LabAffAppel()), w.rect());
    EXPECT_EQ(test::colourAt(shot, {4, shot.height() / 2}), qRgb(0xff, 0xff, 0xe1));
    EXPECT_TRUE(test::inkIn(shot, shot.rect(), qRgb(0, 0, 0), 16, 20));
}
