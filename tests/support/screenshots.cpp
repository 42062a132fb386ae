/*
 * Grabs a window's rectangle off the real screen and counts the different pixel values in an
 * image, so that a test can tell a drawn window from a blank one.
 */
#include "screenshots.h"

#include "testpaths.h"

#include <QDir>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace dalvora::test {

QString screenshotFolder()
{
    const QString bin = binDir();
    return QDir::cleanPath((bin.isEmpty() ? QDir::currentPath() : bin) + QStringLiteral("/../screenshots"));
}

QImage shootWindow(QWidget& w)
{
    w.show();
    w.raise();
    // At most 100 rounds of 20 ms, about 2 s; a window still unexposed then is grabbed all the
    // same.
    for (int i = 0; i < 100 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        QTest::qWait(20);
    QTest::qWait(200);
    const QRect g = w.frameGeometry();
    return w.screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
}

int distinctColours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

int distinctColours(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    // Clipping keeps pixel() within the image; an area wholly outside leaves nothing to loop over
    // and gives 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(image.pixel(x, y) & 0xffffffu);
    return int(colours.size());
}

} // namespace dalvora::test
