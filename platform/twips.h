#pragma once
// Twips, the unit of the saved window positions and of the windows' layout rules, and the
// pixels of the screen: twips = pixels × 1440 / logical dpi (15 twips per pixel at 96 dpi).
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace dalvora::platform {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kDpiReference = 96.0;

// Twips per pixel at that logical dpi; a dpi that is not positive counts as 96.
double twipsPerPixel(double logicalDpi);

// Conversions rounded to the nearest whole unit, halves away from zero.
int twipsToPixels(int twips, double logicalDpi);
int pixelsToTwips(int pixels, double logicalDpi);
QPoint twipsToPixels(QPoint twips, double logicalDpi);
QPoint pixelsToTwips(QPoint pixels, double logicalDpi);
QPoint pixelsToTwips(QPointF pixels, double logicalDpi);
QSize twipsToPixels(QSize twips, double logicalDpi);
QSize pixelsToTwips(QSize pixels, double logicalDpi);
QRect twipsToPixels(const QRect& twips, double logicalDpi);

} // namespace dalvora::platform
