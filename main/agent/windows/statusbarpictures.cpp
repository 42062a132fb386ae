#include "statusbarpictures.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace dalvora::agent {

QString nomImageEtat(int index, ImageEtat image)
{
    static const char* const bases[] = {"pause", "reunion", "wrapup", "ready"};
    const int suffixe = image == ImageEtat::Off ? 0 : image == ImageEtat::Lit ? 1 : 2;
    return QStringLiteral("%1%2.jpg").arg(QLatin1String(bases[index & 3])).arg(suffixe);
}

QPixmap imageEtat(const QString& appPath, int index, ImageEtat image, int size)
{
    QImageReader reader(QDir(appPath).filePath(QStringLiteral("jpg/") + nomImageEtat(index, image)));
    const QImage lue = reader.read();
    if (lue.isNull())
        return dessinEtat(index, image, size);
    return QPixmap::fromImage(lue.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPixmap dessinEtat(int index, ImageEtat image, int size)
{
    static const QColor couleurs[] = {QColor(200, 120, 0), QColor(130, 0, 160), QColor(0, 80, 220),
                                      QColor(0, 160, 0)};
    const QColor vive = couleurs[index & 3];
    const bool allume = image != ImageEtat::Off;
    QPixmap pixmap(size, size);
    pixmap.fill(allume ? vive.lighter(170) : QColor(235, 235, 235));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor trait = allume ? vive : QColor(150, 150, 150);
    p.setPen(QPen(trait, size / 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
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
    if (image == ImageEtat::WrapUp2) {
        // Asked for during the call: a clock mark in the corner.
        p.setPen(QPen(Qt::red, size / 16.0));
        p.drawEllipse(QPointF(7.8 * u, 2.2 * u), 1.4 * u, 1.4 * u);
        p.drawLine(QPointF(7.8 * u, 2.2 * u), QPointF(7.8 * u, 1.3 * u));
    }
    return pixmap;
}

} // namespace dalvora::agent
