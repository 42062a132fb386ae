// The caller notice window: plain text, shown without taking the focus at the bottom right of
// the screen, and on a real X server its screenshot and its OK button clicked with the
// server's own pointer.
#include "calls/windows/formaffappel.h"
#include "platform/twips.h"
#include "tests/support/eventwait.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/xpointer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class CallerNoticeTest : public ::testing::Test {
protected:
    // Where the load puts the window: its right edge on the screen's, its bottom 500 twips
    // above the screen's.
    static QPoint bottomRight(const QWidget& w)
    {
        const QScreen* s = QGuiApplication::primaryScreen();
        const int margin = platform::twipsToPixels(500, s->logicalDotsPerInchY());
        return {s->geometry().right() + 1 - w.width(), s->geometry().bottom() + 1 - w.height() - margin};
    }

    test::FoundationFixture f{{{10, QStringLiteral("OK")}}};
};

class CallerNotice : public CallerNoticeTest {};
class CallerNoticeScreen : public CallerNoticeTest {};

TEST_F(CallerNotice, ShowsOutsideTextAsPlainTextAndReplacesIt)
{
    calls::FormaffAppel w(f.texts);
    EXPECT_EQ(w.pos(), bottomRight(w));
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

TEST_F(CallerNoticeScreen, TheNoticeIsDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    calls::FormaffAppel w(f.texts);
    w.move(30, 30);
    w.showFor(QStringLiteral("Appel 0102030405 Appel Martin Anne"));
    const QImage shot = test::takeScreenshot(&w, QStringLiteral("caller-notice"), {30, 30});
    ASSERT_FALSE(shot.isNull());
    // The whole line in black on the notice's pale yellow, the OK button at its right.
    EXPECT_TRUE(test::showsText(shot, w.LabAffAppel(), QStringLiteral("Appel 0102030405 Appel Martin Anne")));
    EXPECT_TRUE(test::showsText(shot, w.CdeOk(), QStringLiteral("OK")));
    EXPECT_LT(test::placeIn(w.LabAffAppel()).right(), test::placeIn(w.CdeOk()).left());
    EXPECT_EQ(test::colourAt(shot, {4, shot.height() / 2}), qRgb(0xff, 0xff, 0xe1));
    EXPECT_TRUE(test::inkIn(shot, test::placeIn(w.LabAffAppel()), qRgb(0, 0, 0), 16, 20));
}

// Opened by a request, the notice stands at the bottom right, clear of the status bar's
// top-left corner; the agent's click on OK hides it, and the next request shows it again there.
TEST_F(CallerNoticeScreen, OpensAtTheBottomRightAndItsOkHidesIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::XPointer pointer;
    ASSERT_TRUE(pointer.available()) << "the X server has no XTEST";
    calls::FormaffAppel w(f.texts);
    const QPoint place = bottomRight(w);
    for (const QString& text : {QStringLiteral("Appel 0102030405"), QStringLiteral("Appel 0611111111")}) {
        SCOPED_TRACE(qPrintable(text));
        w.showFor(text);
        test::DrawnWindows drawn({&w});
        ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
        EXPECT_EQ(test::DrawnWindows::placeOnScreen(&w).topLeft(), place);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(test::DrawnWindows::placeOnScreen(&w)));
        pointer.click(QRect(w.CdeOk()->mapToGlobal(QPoint(0, 0)), w.CdeOk()->size()));
        EXPECT_TRUE(test::runEventsUntil([&] { return !w.isVisible(); }, 5000)) << "OK leaves the notice shown";
    }
}

} // namespace
