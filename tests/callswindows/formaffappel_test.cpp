// The caller notice window: plain text, shown without taking the focus, and its screenshot
// on a real X server.
#include "calls/windows/formaffappel.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

QString screenshotFolder()
{
    const QString bin = qEnvironmentVariable("DALVORA_BIN_DIR");
    return QDir::cleanPath((bin.isEmpty() ? QDir::currentPath() : bin) + QStringLiteral("/../screenshots"));
}

} // namespace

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
    QImage shot;
    int colours = 0;
    for (int waited = 0; waited <= 5000 && colours < 3; waited += 100) {
        QApplication::processEvents();
        QThread::msleep(100);
        if (!w.windowHandle() || !w.windowHandle()->isExposed())
            continue;
        QScreen* screen = w.screen();
        const qreal ratio = screen->devicePixelRatio();
        const QRect g = w.frameGeometry().translated(-screen->geometry().topLeft());
        shot = screen->grabWindow(0).toImage().copy(QRect(g.topLeft() * ratio, g.size() * ratio));
        QSet<QRgb> seen;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                seen.insert(shot.pixel(x, y));
        colours = int(seen.size());
    }
    EXPECT_GE(colours, 3) << "the notice's background, border and text";
    ASSERT_TRUE(QDir().mkpath(screenshotFolder()));
    EXPECT_TRUE(shot.save(screenshotFolder() + QStringLiteral("/caller-notice.png")));
}
