#include "tests/support/screenshot.h"
#include "tests/support/screenshots.h"

#include "foundation/texts.h"
#include "tests/support/foundationstack.h"
#include "tests/support/tempprogramfolder.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace dalvora::test {

void loadShippedTexts(TempProgramFolder& folder, foundation::Texts& texts)
{
    const QByteArray shipped = readAll(shareDir() + QStringLiteral("/VYL.lg"));
    ASSERT_FALSE(shipped.isEmpty());
    folder.write(QStringLiteral("VYL.lg"), shipped);
    texts.loadAtStart();
}

void takeScreenshot(QWidget* w, const QString& name, QPoint at)
{
    if (at.x() >= 0)
        w->move(at);
    w->show();
    w->raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QImage shot;
    QRect zone;
    for (int waited = 0; waited <= 5000; waited += 100) {
        QTest::qWait(100);
        QScreen* screen = w->screen();
        const qreal ratio = screen->devicePixelRatio();
        const QRect g = w->frameGeometry().translated(-screen->geometry().topLeft());
        zone = QRect(g.topLeft() * ratio, g.size() * ratio);
        shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        if (distinctColours(shot, zone) >= 8)
            break;
    }
    EXPECT_GE(distinctColours(shot, zone), 8) << qPrintable(name);
    const QString folder = screenshotFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(shot.copy(zone).save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    w->hide();
}

} // namespace dalvora::test
