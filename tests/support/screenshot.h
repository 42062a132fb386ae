#pragma once
// Windows on a real X server. A window counts as drawn once it is exposed, has been painted
// since the watch began and the screen shows at its place what the window renders itself; it
// is then grabbed from the screen, checked at the places its layout gives and saved as
// build/screenshots/<name>.png.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>

class QAbstractItemView;
class QHeaderView;
class QModelIndex;
class QWidget;

namespace dalvora::foundation { class Texts; }

// Sizes and places read in a failure's message.
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace dalvora::test {

class TempProgramFolder;

// build/screenshots, next to the programs' folder.
QString screenshotFolder();

// The windows as the agent sees them: the program folder gets the dictionary the program
// ships, and the texts are read again from it.
void loadShippedTexts(TempProgramFolder& folder, foundation::Texts& texts);
// The French texts of the shipped dictionary, by number.
std::map<int, QString> shippedTexts();

// Watches top-level windows from its construction on: build it before the windows are shown,
// or, for windows already shown, it asks them to paint again. Lives on the windows' thread.
class DrawnWindows {
public:
    // The windows from the bottom of the stack up: a window is compared where those after it
    // leave it uncovered.
    explicit DrawnWindows(QList<QWidget*> windows);
    ~DrawnWindows();
    DrawnWindows(const DrawnWindows&) = delete;
    DrawnWindows& operator=(const DrawnWindows&) = delete;

    // One look, without waiting: every window exposed, painted, and the screen's pixels at its
    // place those of its own rendering (but for a blinking caret).
    bool drawn();
    // Runs the events until drawn() holds; false after timeoutMs, with the screen's and the
    // window's pictures of the last mismatch saved as <window>-undrawn-screen.png and
    // <window>-undrawn-rendered.png.
    bool waitDrawn(int timeoutMs = 5000);
    // What the last look saw, for a failure's message.
    QString state() const { return m_state; }
    // The screen of the last look that found the windows drawn.
    const QImage& screen() const { return m_screen; }
    // A window's client area on the screen, in screen pixels.
    static QRect placeOnScreen(const QWidget* window);
    // A window's client area as the last look grabbed it: pixel (x, y) is the window's own (x, y).
    QImage picture(const QWidget* window) const;

private:
    class PaintWatch;
    QList<QWidget*> m_windows;
    std::unique_ptr<PaintWatch> m_watch;
    QImage m_screen;
    QString m_state;
    struct {
        QString window;
        QImage screen;
        QImage rendered;
    } m_mismatch;
};

// Shows the window on top at `at` (a negative x leaves it where it stands), waits until it is
// drawn, and returns its client area as the screen shows it; a null picture and a failure
// when it is not drawn within 5 s.
QImage shootWindow(QWidget& window, QPoint at = {40, 40});
// shootWindow, then the picture saved as <name>.png; the window stays shown for the checks.
QImage takeScreenshot(QWidget* window, const QString& name, QPoint at = {40, 40});
// Saves a picture as build/screenshots/<name>.png.
void saveScreenshot(const QImage& picture, const QString& name);

// Checks on a window's picture, in its client area's pixels.

// The window's widget of that object name; null, and a failure, when it has none.
QWidget* named(const QWidget& window, const char* name);
// The window's label, button or frame that reads `text`; null, and a failure, when it has none.
QWidget* readingText(const QWidget& window, const QString& text);
// Twips to pixels at 96 dpi, the layout's reference (15 twips a pixel), or at a window's own
// logical dpi for the windows laid out at their screen's.
int px(int twips, double dpi = 96.0);
QRect twipsRect(int left, int top, int width, int height, double dpi = 96.0);
double screenDpi(const QWidget* window);
// A control's rectangle in the coordinates of one of its ancestors (its window by default).
QRect placeIn(const QWidget* control, const QWidget* ancestor = nullptr);
// The control stands at `expected` in the ancestor's coordinates, each edge within `slack`
// pixels.
::testing::AssertionResult placedAt(const QWidget* control, const QRect& expected, const QWidget* ancestor = nullptr,
                                    int slack = 0);
// The named children of a window at their places in twips, left, top, width and height in the
// window's client area, each edge within a pixel of the rounding.
struct Placement {
    const char* name;
    QRect twips;
};
::testing::AssertionResult laidOut(const QWidget* window, std::initializer_list<Placement> placements,
                                   double dpi = 96.0);
// The control is shown, its text (text or title property) is `text`, the text fits in the
// control and nothing covers or clips it, and the picture shows ink of the control's text
// colour there.
::testing::AssertionResult showsText(const QImage& picture, const QWidget* control, const QString& text);
// The same for the text the control holds, which must not be empty.
::testing::AssertionResult showsText(const QImage& picture, const QWidget* control);
// Each named control of the window shows its dictionary text.
struct Caption {
    const char* name;
    int text;
};
void expectCaptions(const QImage& picture, const QWidget& window, const foundation::Texts& texts,
                    std::initializer_list<Caption> captions);
// A cell of a list or grid, and a section of a header, in their window's coordinates.
QRect cellPlace(const QAbstractItemView* view, const QModelIndex& index);
QRect headerPlace(const QHeaderView* header, int section);
// The cell's text stands whole in the cell, the cell whole in the view's visible area, and the
// picture shows ink of the cell's text colour there.
::testing::AssertionResult showsCell(const QImage& picture, const QAbstractItemView* view, const QModelIndex& index);
// The same for a section of a header.
::testing::AssertionResult showsSection(const QImage& picture, const QHeaderView* header, int section);
// Some pixels of `ink` (each channel within `spread`) in that part of the picture.
::testing::AssertionResult inkIn(const QImage& picture, const QRect& area, QRgb ink, int spread = 48,
                                 int atLeast = 3);
// The smallest rectangle holding the pixels of `ink` (each channel within `spread`) in that
// part of the picture; empty when there are none.
QRect inkBounds(const QImage& picture, const QRect& area, QRgb ink, int spread = 48);
// The colour at a point of the picture, opaque, as qRgb() gives it.
QRgb colourAt(const QImage& picture, QPoint at);
// A row of a list or grid, all its shown columns, in its window's coordinates.
QRect rowPlace(const QAbstractItemView* view, int row);
// The texts of a column of a list or grid, from the top row down.
QStringList columnTexts(const QAbstractItemView* view, int column);
// Each row of a list or grid as the picture shows it, by the text of its key column; only the
// cell of drawnColumn when it is given (a grid that keeps its current cell in place as its rows
// move, for one).
std::map<QString, QImage> drawnRows(const QImage& picture, const QAbstractItemView* view, int keyColumn,
                                    int drawnColumn = -1);
// The rows are drawn from the top in that order of their key texts: at each place the picture
// shows the very row that `before` showed for that text, wherever it stood then (each pixel
// within a few steps: the focus frame's smoothed corners vary with its height on the screen).
::testing::AssertionResult drawnInOrder(const QImage& picture, const std::map<QString, QImage>& before,
                                        const QAbstractItemView* view, int keyColumn, const QStringList& order,
                                        int drawnColumn = -1);
// The pixels of exactly one colour in a part of the picture.
int pixelsOf(const QImage& picture, const QRect& area, QRgb colour);
// The colours found in a part of the picture, without alpha.
QSet<QRgb> coloursIn(const QImage& picture, const QRect& area);

} // namespace dalvora::test
