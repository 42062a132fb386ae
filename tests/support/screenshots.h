#pragma once
// What the screenshot tests share: the folder the pictures go to (build/screenshots, beside
// the binaries), and how many colours a part of a grabbed screen holds, which tells a drawn
// window from an empty one.
#include <QDir>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>

namespace dalvora::test {

inline QString screenshotFolder()
{
    const QString bin = qEnvironmentVariable("DALVORA_BIN_DIR");
    return QDir::cleanPath((bin.isEmpty() ? QDir::currentPath() : bin) + QStringLiteral("/../screenshots"));
}

inline int distinctColours(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(image.pixel(x, y) & 0xffffffu);
    return int(colours.size());
}

} // namespace dalvora::test
