#pragma once
// The helpers of the small borderless windows: showing without the focus, a see-through
// background (colour key) or a translucent window, resizing from the edges with the system's
// own sizing loop, the pointer shapes over those edges and over the move strip, and the grey
// band background.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace dalvora::foundation {

// A window that shows without taking the focus (or again like any other, with `on` false). Qt
// shows tooltips only over the active window: such a window asks for them at all times, or
// its tips would wait for a click that makes it active.
void showWithoutFocus(QWidget& window, bool on = true);

// The border of a window: 5 units along each edge, every comparison strict.
struct BorderZones {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};
BorderZones borderZones(QPointF pos, QSizeF inner);

// The sizing hit-test code of a press: 10 left, 11 right, 12 top, 13 top-left, 14 top-right,
// 15 bottom, 16 bottom-left, 17 bottom-right, 0 nowhere; only for the left button alone.
int resizeHitCode(Qt::MouseButtons buttons, QPointF pos, QSizeF inner);
// The edges the system sizes from for that code; none for 0.
Qt::Edges resizeEdges(int hitCode);
// The pointer over that point: a sizing arrow over the edges, the four-way arrow over the
// move strip along the top, nothing (the default pointer) elsewhere.
std::optional<Qt::CursorShape> resizePointer(QPointF pos, QSizeF inner);

// A press on a borderless window's surface or labels moves it, as a press on a caption bar
// would: the system's own move loop.
void startWindowMove(QWidget& window);

// ResizeWinMouseDown: a left press on an edge or corner starts the system's sizing from there.
// True when the system took it: the press and its release are then the system's.
bool ResizeWinMouseDown(QWidget& window, Qt::MouseButtons buttons, QPointF pos);
// ResizeWinMouseMove: the window's pointer for that position.
void ResizeWinMouseMove(QWidget& window, QPointF pos);

// MakeWindowTransparent. Alpha mode: the whole window at that opacity (0 to 255). Colour-key
// mode: only what is not the key colour shows and takes the pointer; the key colour is a
// Windows colour value (0x00BBGGRR). True when the window system took the attributes.
bool MakeWindowTransparent(QWidget& window, quint32 colourKey, int alpha, bool alphaMode);
// A colour-keyed window after its content moved: its shape follows its visible children
// (the pictures and labels), or covers it whole while its background is not the key colour.
void refreshColourKey(QWidget& window);
// A Windows colour value (0x00BBGGRR) as a colour.
QColor windowsColour(quint32 bgr);

// A saved position restored: a window that would show on no screen at all (a screen since
// removed, a hand-edited setting) goes to the top-left corner of the first screen; one that
// shows at least partly on a screen keeps its place.
QPoint positionOnAScreen(QRect frame, const QList<QRect>& screens);
// Moves the window to that saved position, brought onto the screens of the desktop.
void moveOntoAScreen(QWidget& window, QPoint saved);

// A saved place, in twips, restored and read back in one measure: the top-left corner of the
// window's frame. A window put at a saved place and closed unmoved gives back the very twips
// it was given, which its pixels could not always hold (100 twips are 6.67 pixels at 96 dpi).
void placeFrame(QWidget& window, QPoint twips, double dpi);
QPoint framePlace(const QWidget& window, double dpi);
// The same for a saved size, that of the window's inside.
void sizeWindow(QWidget& window, QSize twips, double dpi);
QSize windowSize(const QWidget& window, double dpi);

// The grey band background: bands of height round(height / divisor), each a step darker.
struct GreyBand {
    QRect rect;
    int level = 0;
};
std::vector<GreyBand> greyBands(QSize size, double start, double step, double divisor);
void paintGreyBands(QPainter& painter, QSize size, double start, double step, double divisor);
// The window's own background, from its paint event: the bands counted in twips, the unit the
// constants were chosen for, so that a window of ordinary size gets its gradient.
void paintGreyBandBackground(QWidget& window, double start, double step, double divisor);

} // namespace dalvora::foundation
