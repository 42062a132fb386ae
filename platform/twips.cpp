#include "twips.h"

#include <cmath>

namespace dalvora::platform {

namespace {

int arrondi(double value) { return int(std::lround(value)); }

} // namespace

double twipsParPixel(double logicalDpi)
{
    return kTwipsParPouce / (logicalDpi > 0 ? logicalDpi : kDpiReference);
}

int twipsVersPixels(int twips, double logicalDpi) { return arrondi(twips / twipsParPixel(logicalDpi)); }

int pixelsVersTwips(int pixels, double logicalDpi) { return arrondi(pixels * twipsParPixel(logicalDpi)); }

QPoint twipsVersPixels(QPoint twips, double logicalDpi)
{
    return {twipsVersPixels(twips.x(), logicalDpi), twipsVersPixels(twips.y(), logicalDpi)};
}

QPoint pixelsVersTwips(QPoint pixels, double logicalDpi)
{
    return {pixelsVersTwips(pixels.x(), logicalDpi), pixelsVersTwips(pixels.y(), logicalDpi)};
}

QPoint pixelsVersTwips(QPointF pixels, double logicalDpi)
{
    return {arrondi(pixels.x() * twipsParPixel(logicalDpi)), arrondi(pixels.y() * twipsParPixel(logicalDpi))};
}

QSize twipsVersPixels(QSize twips, double logicalDpi)
{
    return {twipsVersPixels(twips.width(), logicalDpi), twipsVersPixels(twips.height(), logicalDpi)};
}

QSize pixelsVersTwips(QSize pixels, double logicalDpi)
{
    return {pixelsVersTwips(pixels.width(), logicalDpi), pixelsVersTwips(pixels.height(), logicalDpi)};
}

QRect twipsVersPixels(const QRect& twips, double logicalDpi)
{
    return {twipsVersPixels(twips.topLeft(), logicalDpi), twipsVersPixels(twips.size(), logicalDpi)};
}

} // namespace dalvora::platform
