/*
 * Converts numbers, points, sizes and rectangles between twips and pixels, with the one factor of
 * twipsPerPixel() and a single rounding per number.
 */
#include "twips.h"

#include <cmath>

namespace dalvora::platform {

namespace {

int rounded(double value) { return int(std::lround(value)); }

} // namespace

double twipsPerPixel(double logicalDpi)
{
    // At 120 dpi the factor is 12; at 0 it is 1440 / 96 = 15, so nothing divides by zero.
    return kTwipsPerInch / (logicalDpi > 0 ? logicalDpi : kDpiReference);
}

int twipsToPixels(int twips, double logicalDpi) { return rounded(twips / twipsPerPixel(logicalDpi)); }

int pixelsToTwips(int pixels, double logicalDpi) { return rounded(pixels * twipsPerPixel(logicalDpi)); }

QPoint twipsToPixels(QPoint twips, double logicalDpi)
{
    return {twipsToPixels(twips.x(), logicalDpi), twipsToPixels(twips.y(), logicalDpi)};
}

QPoint pixelsToTwips(QPoint pixels, double logicalDpi)
{
    return {pixelsToTwips(pixels.x(), logicalDpi), pixelsToTwips(pixels.y(), logicalDpi)};
}

QPoint pixelsToTwips(QPointF pixels, double logicalDpi)
{
    // Rounds after the multiplication, so parts of a pixel count: 10.2 pixels at 96 dpi give 153
    // twips, not 150.
    return {rounded(pixels.x() * twipsPerPixel(logicalDpi)), rounded(pixels.y() * twipsPerPixel(logicalDpi))};
}

QSize twipsToPixels(QSize twips, double logicalDpi)
{
    return {twipsToPixels(twips.width(), logicalDpi), twipsToPixels(twips.height(), logicalDpi)};
}

QSize pixelsToTwips(QSize pixels, double logicalDpi)
{
    return {pixelsToTwips(pixels.width(), logicalDpi), pixelsToTwips(pixels.height(), logicalDpi)};
}

QRect twipsToPixels(const QRect& twips, double logicalDpi)
{
    return {twipsToPixels(twips.topLeft(), logicalDpi), twipsToPixels(twips.size(), logicalDpi)};
}

} // namespace dalvora::platform
