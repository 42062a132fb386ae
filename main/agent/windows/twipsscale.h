#pragma once
// Twips at the widget boundary: the logic keeps positions and sizes in twips (15 per
// pixel at 96 dpi), the windows convert with the logical dpi of their screen.
#include <QPoint>
#include <QScreen>
#include <QWidget>

namespace dalvora::agent {

inline double twipsParPixel(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

inline int versPixels(int twips, double tpp) { return int(twips / tpp + (twips >= 0 ? 0.5 : -0.5)); }
inline int versTwips(double pixels, double tpp) { return int(pixels * tpp + (pixels >= 0 ? 0.5 : -0.5)); }
inline QPoint versPixels(QPoint twips, double tpp) { return {versPixels(twips.x(), tpp), versPixels(twips.y(), tpp)}; }
inline QPoint versTwips(QPointF pixels, double tpp) { return {versTwips(pixels.x(), tpp), versTwips(pixels.y(), tpp)}; }

} // namespace dalvora::agent
