/*
 * Turns a status index and an image state into a pixmap for the bar. stateImage tries the JPEG
 * first and hands over to drawState when there is no usable one. drawState looks in QPixmapCache
 * and calls paintState only on a miss, so a drawn picture is shared between callers while a JPEG
 * is read and scaled at each call.
 */
#include "statusbarpictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace dalvora::agent {

QString stateImageName(int index, StateImage image)
{
    // The order is shared with the colours and the switch of paintState: a state moved here must
    // move there too, or the drawn picture shows another state than the file.
    static const char* const bases[] = {"pause", "reunion", "wrapup", "ready"};
    // Index 1 with Lit gives "reunion1.jpg"; index 2 with WrapUp2 gives "wrapup2.jpg".
    const int suffix = image == StateImage::Off ? 0 : image == StateImage::Lit ? 1 : 2;
    return QStringLiteral("%1%2.jpg").arg(QLatin1String(bases[index & 3])).arg(suffix);
}

QPixmap stateImage(const QString& appPath, int index, StateImage image, int size)
{
    const QString path = QDir(appPath).filePath(QStringLiteral("jpg/") + stateImageName(index, image));
    // Without its picture the reader would load every image plugin only to find nothing.
    if (!QFileInfo::exists(path))
        return drawState(index, image, size);
    QImageReader reader(path);
    const QImage loaded = reader.read();
    // A file that exists but cannot be decoded ends here with a null image.
    if (loaded.isNull())
        return drawState(index, image, size);
    // The proportions are kept, so a 200 x 100 file asked for at size 50 comes back as 50 x 25.
    return QPixmap::fromImage(loaded.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

namespace {

QPixmap paintState(int index, StateImage image, int size)
{
    static const QColor colors[] = {QColor(200, 120, 0), QColor(130, 0, 160), QColor(0, 80, 220),
                                      QColor(0, 160, 0)};
    const QColor bright = colors[index & 3];
    const bool lit = image != StateImage::Off;
    QPixmap pixmap(size, size);
    pixmap.fill(lit ? bright.lighter(170) : QColor(235, 235, 235));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor stroke = lit ? bright : QColor(150, 150, 150);
    p.setPen(QPen(stroke, size / 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Shapes are laid out on a grid of ten units a side: at size 40 a unit is 4 pixels, and the
    // pause bars stand at x 14 and 26, from y 10 to 30.
    const qreal u = size / 10.0;
    QPainterPath path;
    switch (index) {
    case 0: // pause: two bars
        path.moveTo(3.5 * u, 2.5 * u); path.lineTo(3.5 * u, 7.5 * u);
        path.moveTo(6.5 * u, 2.5 * u); path.lineTo(6.5 * u, 7.5 * u);
        break;
    case 1: // meeting: two heads
        path.addEllipse(QPointF(3.5 * u, 4 * u), 1.2 * u, 1.2 * u);
        path.addEllipse(QPointF(6.5 * u, 4 * u), 1.2 * u, 1.2 * u);
        path.moveTo(2 * u, 7.5 * u); path.lineTo(8 * u, 7.5 * u);
        break;
    case 2: // wrap-up: a page with lines
        path.addRect(QRectF(3 * u, 2 * u, 4 * u, 6 * u));
        path.moveTo(4 * u, 4 * u); path.lineTo(6 * u, 4 * u);
        path.moveTo(4 * u, 5.5 * u); path.lineTo(6 * u, 5.5 * u);
        break;
    default: // ready: a tick
        path.moveTo(2.5 * u, 5.5 * u); path.lineTo(4.5 * u, 7.5 * u); path.lineTo(7.5 * u, 2.5 * u);
        break;
    }
    p.drawPath(path);
    if (image == StateImage::WrapUp2) {
        // Asked for during the call: a clock mark in the corner.
        p.setPen(QPen(Qt::red, size / 16.0));
        p.drawEllipse(QPointF(7.8 * u, 2.2 * u), 1.4 * u, 1.4 * u);
        p.drawLine(QPointF(7.8 * u, 2.2 * u), QPointF(7.8 * u, 1.3 * u));
    }
    return pixmap;
}

} // namespace

QPixmap drawState(int index, StateImage image, int size)
{
    // Each picture is drawn once: the bar applies its icons at every move and every raise.
    const QString key = QStringLiteral("dalvora-state-%1-%2-%3").arg(index).arg(int(image)).arg(size);
    // The key holds the three values that the drawing depends on. Another parameter of paintState
    // must join it, or the cache would give back the wrong picture.
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = paintState(index, image, size);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace dalvora::agent
