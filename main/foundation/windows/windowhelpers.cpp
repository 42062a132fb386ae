/*
 * Finds where the pointer lies on a borderless window's edges and hands moves and sizing to the
 * window system, shapes or fades windows, restores saved places and paints a banded grey
 * background. The calculations sit in functions that take plain points, sizes and rectangles;
 * those that take a QWidget feed them the window's values and apply the result. What must outlast
 * a call, the colour key and the last twips given with their pixels, is kept in dynamic properties
 * of the window, and so goes with it.
 */
#include "foundation/windows/windowhelpers.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVariant>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace dalvora::foundation {

namespace {
constexpr double kBorder = 5.0;
constexpr double kMoveStripBottom = 15.0;
const char* const kColourKeyProperty = "dalvoraColourKey";
const char* const kPlacedTwipsProperty = "dalvoraPlacedTwips";
const char* const kPlacedPixelsProperty = "dalvoraPlacedPixels";
const char* const kSizedTwipsProperty = "dalvoraSizedTwips";
const char* const kSizedPixelsProperty = "dalvoraSizedPixels";
} // namespace

BorderZones borderZones(QPointF pos, QSizeF inner)
{
    return {pos.x() < kBorder, pos.y() < kBorder, pos.x() > inner.width() - kBorder,
            pos.y() > inner.height() - kBorder};
}

int resizeHitCode(Qt::MouseButtons buttons, QPointF pos, QSizeF inner)
{
    // The whole set of buttons is compared: a left press with the right button also held gives 0.
    if (buttons != Qt::MouseButtons(Qt::LeftButton))
        return 0;
    const BorderZones z = borderZones(pos, inner);
    // Each line that holds sets the code: the last one wins.
    int code = 0;
    if (z.left && !z.top && !z.bottom)
        code = 10;
    if (z.top && !z.left && !z.right)
        code = 12;
    // In a window under 10 units wide the two side zones overlap. With a width of 8, x = 4 is in
    // both (4 < 5 and 4 > 3), so this line replaces the 10 set above with 11.
    if (z.right && !z.top && !z.bottom)
        code = 11;
    if (z.bottom && !z.left && !z.right)
        code = 15;
    if (z.top && z.left)
        code = 13;
    if (z.bottom && z.left)
        code = 16;
    if (z.top && z.right)
        code = 14;
    if (z.bottom && z.right)
        code = 17;
    return code;
}

Qt::Edges resizeEdges(int hitCode)
{
    switch (hitCode) {
    case 10: return Qt::LeftEdge;
    case 11: return Qt::RightEdge;
    case 12: return Qt::TopEdge;
    case 13: return Qt::TopEdge | Qt::LeftEdge;
    case 14: return Qt::TopEdge | Qt::RightEdge;
    case 15: return Qt::BottomEdge;
    case 16: return Qt::BottomEdge | Qt::LeftEdge;
    case 17: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

std::optional<Qt::CursorShape> resizePointer(QPointF pos, QSizeF inner)
{
    const BorderZones z = borderZones(pos, inner);
    std::optional<Qt::CursorShape> shape;
    if ((z.left || z.right) && !z.top && !z.bottom)
        shape = Qt::SizeHorCursor;
    if ((z.top || z.bottom) && !z.left && !z.right)
        shape = Qt::SizeVerCursor;
    if ((z.top && z.left) || (z.bottom && z.right))
        shape = Qt::SizeFDiagCursor;
    if ((z.bottom && z.left) || (z.top && z.right))
        shape = Qt::SizeBDiagCursor;
    // The bounds are strict on both sides: x = 5 is in neither the left border (not below 5) nor
    // the strip (not above 5), and keeps the default pointer.
    if (pos.x() > kBorder && pos.x() < inner.width() - kBorder && pos.y() > kBorder && pos.y() < kMoveStripBottom)
        shape = Qt::SizeAllCursor;
    return shape;
}

void showWithoutFocus(QWidget& window, bool on)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating, on);
    window.setAttribute(Qt::WA_AlwaysShowToolTips, on);
}

void startWindowMove(QWidget& window)
{
    // The handle exists only once the window has been created in the window system; before that
    // the call does nothing.
    if (QWindow* handle = window.windowHandle())
        handle->startSystemMove();
}

bool ResizeWinMouseDown(QWidget& window, Qt::MouseButtons buttons, QPointF pos)
{
    const Qt::Edges edges = resizeEdges(resizeHitCode(buttons, pos, window.size()));
    // Off the edges, or with other buttons, the press stays with the caller, which can use it for
    // a move.
    if (edges == Qt::Edges())
        return false;
    QWindow* handle = window.windowHandle();
    return handle && handle->startSystemResize(edges);
}

void ResizeWinMouseMove(QWidget& window, QPointF pos)
{
    if (const std::optional<Qt::CursorShape> shape = resizePointer(pos, window.size()))
        window.setCursor(*shape);
    else if (window.cursor().shape() != Qt::ArrowCursor)
        window.unsetCursor();
}

QColor windowsColour(quint32 bgr)
{
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
    // ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

bool MakeWindowTransparent(QWidget& window, quint32 colourKey, int alpha, bool alphaMode)
{
    if (alphaMode) {
        // Values outside the range are brought to its ends: 300 counts as 255 and gives full
        // opacity, -5 gives 0.
        window.setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
        return true;
    }
    // The key is stored before the refresh, which reads it from the property; later refreshes find
    // it there too.
    window.setProperty(kColourKeyProperty, QVariant::fromValue(windowsColour(colourKey)));
    refreshColourKey(window);
    return true;
}

void refreshColourKey(QWidget& window)
{
    const QVariant key = window.property(kColourKeyProperty);
    // A window that was given no key keeps the mask it has, so this can be called for any window.
    if (!key.isValid())
        return;
    if (window.palette().color(window.backgroundRole()) != key.value<QColor>()) {
        window.clearMask();
        return;
    }
    QRegion shown;
    for (QObject* child : window.children()) {
        const auto* widget = qobject_cast<QWidget*>(child);
        // isVisibleTo() answers as if the window itself were shown, so the shape can be worked out
        // before its first show. Children that are windows of their own have their own place on
        // the screen and are left out.
        if (widget != nullptr && !widget->isWindow() && widget->isVisibleTo(&window))
            shown += widget->geometry();
    }
    // An empty mask would show the whole window: keep one transparent pixel instead.
    window.setMask(shown.isEmpty() ? QRegion(0, 0, 1, 1) : shown);
}

QPoint positionOnAScreen(QRect frame, const QList<QRect>& screens)
{
    // A sliver of a few pixels cannot be grabbed: it counts as off the screen.
    constexpr int kGrip = 20;
    for (const QRect& screen : screens) {
        const QRect shown = frame.intersected(screen);
        // The part on one screen must reach 20 pixels each way, or the whole frame if it is
        // smaller. On a screen 1920 wide, a frame 300 wide at x = 1910 shows 10 and is not
        // accepted there. Parts on several screens are not added up.
        if (shown.width() >= std::min(kGrip, frame.width()) && shown.height() >= std::min(kGrip, frame.height()))
            return frame.topLeft();
    }
    return screens.isEmpty() ? frame.topLeft() : screens.front().topLeft();
}

void moveOntoAScreen(QWidget& window, QPoint saved)
{
    QList<QRect> screens;
    // The primary screen goes first because positionOnAScreen() falls back to the first of the
    // list.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    }
    window.move(positionOnAScreen(QRect(saved, window.frameGeometry().size()), screens));
}

namespace {

// A measure in twips given to the window, kept with its pixels under two properties.
template <typename Twips>
Twips remember(QWidget& window, Twips twips, double dpi, const char* twipsKey, const char* pixelsKey)
{
    const Twips pixels = platform::twipsToPixels(twips, dpi);
    // Both values are stored before the caller moves or sizes the window. If the window then ends
    // up elsewhere, its pixels differ from these and recall() converts the real ones.
    window.setProperty(twipsKey, twips);
    window.setProperty(pixelsKey, pixels);
    return pixels;
}

// The twips given while the window still has their pixels; the pixels converted otherwise.
template <typename Twips>
Twips recall(const QWidget& window, Twips now, double dpi, const char* twipsKey, const char* pixelsKey)
{
    const QVariant pixels = window.property(pixelsKey);
    // Equal pixels mean the window has not changed since remember(), so the exact twips are
    // returned. At 96 dpi a pixel is 15 twips: a conversion back would give a multiple of 15, and
    // 100 would be lost.
    if (pixels.isValid() && pixels.value<Twips>() == now)
        return window.property(twipsKey).value<Twips>();
    return platform::pixelsToTwips(now, dpi);
}

} // namespace

void placeFrame(QWidget& window, QPoint twips, double dpi)
{
    // move() places the frame of a top-level window, as pos() reads it.
    window.move(remember(window, twips, dpi, kPlacedTwipsProperty, kPlacedPixelsProperty));
}

QPoint framePlace(const QWidget& window, double dpi)
{
    return recall(window, window.pos(), dpi, kPlacedTwipsProperty, kPlacedPixelsProperty);
}

void sizeWindow(QWidget& window, QSize twips, double dpi)
{
    window.resize(remember(window, twips, dpi, kSizedTwipsProperty, kSizedPixelsProperty));
}

QSize windowSize(const QWidget& window, double dpi)
{
    return recall(window, window.size(), dpi, kSizedTwipsProperty, kSizedPixelsProperty);
}

std::vector<GreyBand> greyBands(QSize size, double start, double step, double divisor)
{
    std::vector<GreyBand> bands;
    if (divisor <= 0)
        return bands;
    const int b = int(std::nearbyint(size.height() / divisor));
    // A height of 200 with a divisor of 500 gives 0.4, rounded to 0; the loop below would then
    // stay at the same y for ever.
    if (b <= 0)
        return bands;
    double g = start;
    // The level drops before the first band, and the end is included. With a height of 4500, start
    // 250, step 0.08 and divisor 500, bands are 9 high: 501 of them, from 249.92 (level 250) to
    // 209.92 (level 210). The last begins at 4500, just outside the area.
    for (int y = 0; y <= size.height(); y += b) {
        g -= step;
        bands.push_back({QRect(0, y, size.width(), b), int(std::nearbyint(g))});
    }
    return bands;
}

void paintGreyBands(QPainter& painter, QSize size, double start, double step, double divisor)
{
    for (const GreyBand& band : greyBands(size, start, step, divisor))
        painter.fillRect(band.rect, QColor(band.level, band.level, band.level));
}

void paintGreyBandBackground(QWidget& window, double start, double step, double divisor)
{
    const double k = platform::twipsPerPixel(window.logicalDpiY());
    QPainter painter(&window);
    // The painter is scaled so that one unit is a twip. At 96 dpi a window 200 pixels high counts
    // as 3000 and gets bands of 6; counted in pixels, with the same divisor of 500, it would get
    // none.
    painter.scale(1.0 / k, 1.0 / k);
    paintGreyBands(painter, platform::pixelsToTwips(window.size(), window.logicalDpiY()), start, step, divisor);
}

} // namespace dalvora::foundation
