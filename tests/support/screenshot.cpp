/*
 * Shows test windows on a real screen, waits until the screen holds what they render, and judges
 * the grabbed pictures for layout, text and colour. A DrawnWindows watch is built first, then the
 * windows are shown, waitDrawn() polls drawn(), and picture() cuts a window out of the grab that
 * passed; shootWindow() runs that sequence for one window. The checks then take the picture
 * together with the live widget: its geometry, font and palette say where ink must be and in which
 * colour, the picture says whether it is there. So a window must stay alive, in place and
 * unchanged between the grab and its checks.
 */
#include "tests/support/screenshot.h"

#include "foundation/texts.h"
#include "platform/cp1252.h"
#include "platform/twips.h"
#include "tests/support/foundationstack.h"
#include "tests/support/tempprogramfolder.h"
#include "tests/support/testpaths.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace dalvora::test {

namespace {

// Words a rectangle as the header's PrintTo does, for messages put together as strings.
QString describe(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Goes through the property system, so labels, buttons and line edits need no cast. A class
// without a "text" property gives an invalid variant, and "title" is tried instead, which serves
// QGroupBox; a widget with neither reads as empty.
QString textOf(const QWidget* control)
{
    const QVariant text = control->property("text");
    return text.isValid() ? text.toString() : control->property("title").toString();
}

} // namespace

QString screenshotFolder()
{
    const QString bin = binDir();
    // cleanPath folds the "..", so /x/build/bin gives /x/build/screenshots whether or not that
    // folder exists; saveScreenshot() creates it.
    return QDir::cleanPath((bin.isEmpty() ? QDir::currentPath() : bin) + QStringLiteral("/../screenshots"));
}

void loadShippedTexts(TempProgramFolder& folder, foundation::Texts& texts)
{
    const QByteArray shipped = readAll(shareDir() + QStringLiteral("/VYL.lg"));
    // ASSERT_FALSE leaves this function alone: the caller runs on, with the texts not read again.
    ASSERT_FALSE(shipped.isEmpty());
    // The file must be in the folder before loadAtStart() reads it.
    folder.write(QStringLiteral("VYL.lg"), shipped);
    texts.loadAtStart();
}

// Parses the dictionary here, without foundation::Texts, so that the expected texts do not come
// from the class that serves them. An unreadable file gives an empty map.
std::map<int, QString> shippedTexts()
{
    std::map<int, QString> texts;
    QFile f(shareDir() + QStringLiteral("/VYL.lg"));
    if (!f.open(QIODevice::ReadOnly))
        return texts;
    for (const QString& line : platform::fromCp1252(f.readAll()).split(QLatin1Char('\n'))) {
        // A line "#12<tab>Bonjour<tab>Hello" gives texts[12] = "Bonjour"; trimmed() also drops the
        // carriage return when the second field ends the line. Lines without '#' or without a tab
        // are passed over, and a number met twice keeps its last text.
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() > 1 && parts[0].startsWith(QLatin1Char('#')))
            texts[parts[0].mid(1).toInt()] = parts[1].trimmed();
    }
    return texts;
}

// Notes the windows painted by the backing store: a paint of the window or of any widget in it,
// for a window whose children cover it whole gets none of its own.
class DrawnWindows::PaintWatch final : public QObject {
public:
    // A filter on the application sees the events of the widgets before they do, children
    // included, so nothing has to be installed on the windows or on children created later.
    explicit PaintWatch(const QList<QWidget*>& windows) : m_windows(windows) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted(const QWidget* window) const { return m_painted.contains(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The application's filter also gets events of objects that are not widgets;
        // isWidgetType() is what makes the cast valid. window() then credits a child's paint to
        // its top-level window.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (m_windows.contains(window))
                m_painted.insert(window);
        }
        // False lets the event go on to its widget; true would keep the windows from painting.
        return false;
    }

private:
    QList<QWidget*> m_windows;
    // Windows are added and not taken out, so one paint counts for the life of the watch. A grab()
    // sends paint events through this filter too, which is why drawn() renders the windows only
    // after all of them have passed the painted test.
    QSet<const QWidget*> m_painted;
};

// m_windows is declared before m_watch and so is initialised first: the watch copies the list
// already moved into the member, not the emptied parameter.
DrawnWindows::DrawnWindows(QList<QWidget*> windows)
    : m_windows(std::move(windows)), m_watch(std::make_unique<PaintWatch>(m_windows))
{
    // A window's update() leaves alone the children that cover it: each widget asks on its own.
    for (QWidget* w : m_windows) {
        // On a window not yet shown this does nothing; its first showing brings the paint.
        w->update();
        for (QWidget* child : w->findChildren<QWidget*>())
            child->update();
    }
}

// Defined here because the unique_ptr needs the whole PaintWatch to delete it, and the header only
// declares that class.
DrawnWindows::~DrawnWindows() = default;

// Takes the client area's origin relative to its own screen, then scales to device pixels. A
// window at global x 1960 on a screen that begins at 1920 stands at 40; with a ratio of 2 that
// becomes 80, and a width of 400 becomes 800.
QRect DrawnWindows::placeOnScreen(const QWidget* window)
{
    const QScreen* screen = window->screen();
    const qreal ratio = screen->devicePixelRatio();
    const QRect g(window->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft(), window->size());
    return QRect(g.topLeft() * ratio, g.size() * ratio);
}

namespace {

// The pixels where the screen and the window's own premultiplied rendering differ, in the part
// of it that shows: inside its mask if any, and not under a window above it.
int differences(const QImage& screen, const QRect& place, const QImage& rendered, const QRegion& shown)
{
    // The caller must have checked that `place` lies on the screen and that `rendered` has its
    // size: the scan line is indexed without a bounds check. It is read raw because pixel() would
    // undo the premultiplication: half-transparent white is stored as about 128 a channel, which
    // is what it shows over black, while pixel() would give 255.
    int different = 0;
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            if (shown.contains(QPoint(x, y))
                && (screen.pixel(place.left() + x, place.top() + y) & 0xffffffu)
                       != (reinterpret_cast<const QRgb*>(rendered.constScanLine(y))[x] & 0xffffffu))
                ++different;
    return different;
}

} // namespace

// Runs the tests that need no picture first and stops at the first failure, leaving the reason in
// m_state. A failed look does not touch m_screen, which still holds the last look that passed.
bool DrawnWindows::drawn()
{
    for (const QWidget* w : m_windows) {
        // windowHandle() is null until the native window exists, so it is tested before
        // isExposed().
        if (!w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed()) {
            m_state = w->objectName() + QStringLiteral(" not exposed");
            return false;
        }
        if (!m_watch->painted(w)) {
            m_state = w->objectName() + QStringLiteral(" not painted");
            return false;
        }
    }
    // One grab serves all the windows, so they are compared at the same moment. It shows the first
    // window's screen: the list must not be empty, and the other windows belong on that screen
    // too.
    const QImage screen =
        m_windows.first()->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    for (qsizetype i = 0; i < m_windows.size(); ++i) {
        QWidget* w = m_windows.at(i);
        const QRect place = placeOnScreen(w);
        // Pixels beyond the grab cannot be read, so a window partly off the screen fails here
        // instead of being compared in part.
        if (!screen.rect().contains(place)) {
            m_state = w->objectName() + QStringLiteral(" off the screen");
            return false;
        }
        // Pixels the window paints partly transparent show on the screen over black.
        const QImage rendered = w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Keeps differences() within both images, as it walks the rendering's size over the place
        // on the screen.
        if (rendered.size() != place.size()) {
            m_state = w->objectName() + QStringLiteral(" rendered at another size");
            return false;
        }
        // An empty mask() means that no mask is set, so the whole rectangle shows.
        QRegion shown = w->mask().isEmpty() ? QRegion(w->rect()) : w->mask();
        // Later windows in the list lie above this one and are cut out in its own coordinates: one
        // at (100, 100) over a window at (40, 40) is taken away from (60, 60) on. A list in the
        // wrong order would compare pixels that are covered.
        for (qsizetype above = i + 1; above < m_windows.size(); ++above)
            shown -= placeOnScreen(m_windows.at(above)).translated(-place.topLeft());
        // A caret blinks between the two pictures: a few pixels may differ.
        const int different = differences(screen, place, rendered, shown);
        // The allowance grows with the area: a 400 x 300 window may differ in 64 + 120000 / 500 =
        // 304 pixels.
        if (different > 64 + rendered.width() * rendered.height() / 500) {
            m_state = QStringLiteral("%1: %2 of %3 pixels on the screen differ from its rendering")
                          .arg(w->objectName())
                          .arg(different)
                          .arg(rendered.width() * rendered.height());
            // The class name stands in for a missing object name, since waitDrawn() takes an empty
            // window name to mean that no mismatch was recorded.
            const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->objectName();
            m_mismatch = {name, screen.copy(place), rendered};
            // A frequent cause of a mismatch is another window of this program that was left out
            // of the list; those that overlap are named in the message. Windows of other programs
            // are not known here.
            for (QWidget* other : QApplication::topLevelWidgets()) {
                if (other->isVisible() && !m_windows.contains(other) && placeOnScreen(other).intersects(place))
                    m_state += QStringLiteral(", ") + other->objectName() + QStringLiteral(" overlaps it");
            }
            return false;
        }
    }
    // Kept only after every window passed, so screen() and picture() come from one complete look.
    m_screen = screen;
    m_state = QStringLiteral("drawn");
    return true;
}

bool DrawnWindows::waitDrawn(int timeoutMs)
{
    // qWaitFor() processes events between the looks, which is how the expose and paint events that
    // drawn() waits for get delivered.
    if (QTest::qWaitFor([this] { return drawn(); }, timeoutMs))
        return true;
    // The two pictures of the last mismatch, to look at.
    if (!m_mismatch.window.isNull()) {
        // The mismatch is that of the latest look that got as far as comparing pixels; it can be
        // older than the failure state() tells of, if a later look stopped at an earlier test.
        saveScreenshot(m_mismatch.screen, m_mismatch.window + QStringLiteral("-undrawn-screen"));
        saveScreenshot(m_mismatch.rendered, m_mismatch.window + QStringLiteral("-undrawn-rendered"));
    }
    return false;
}

QImage DrawnWindows::picture(const QWidget* window) const
{
    // Cuts at the window's present place, so a window moved since the last look gives the wrong
    // part of the screen. Before any look has passed, m_screen is null and so is the result.
    return m_screen.copy(placeOnScreen(window));
}

QImage shootWindow(QWidget& window, QPoint at)
{
    // Built before show(), so that the first paint is already noted.
    DrawnWindows watch({&window});
    if (at.x() >= 0)
        window.move(at);
    window.show();
    window.raise();
    const bool drawn = watch.waitDrawn();
    // A failure that does not end the test: the caller goes on and must be ready for a null
    // picture.
    EXPECT_TRUE(drawn) << qPrintable(window.objectName()) << ": " << qPrintable(watch.state());
    return drawn ? watch.picture(&window) : QImage();
}

void saveScreenshot(const QImage& picture, const QString& name)
{
    const QString folder = screenshotFolder();
    // mkpath() also succeeds when the folder is already there. On failure the assertion leaves
    // this function only.
    ASSERT_TRUE(QDir().mkpath(folder)) << qPrintable(folder);
    EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << qPrintable(name);
}

QImage takeScreenshot(QWidget* window, const QString& name, QPoint at)
{
    const QImage picture = shootWindow(*window, at);
    // For a null picture shootWindow() has already recorded the failure, and there is nothing to
    // save.
    if (!picture.isNull())
        saveScreenshot(picture, name);
    return picture;
}

QWidget* named(const QWidget& window, const char* name)
{
    // Searches children at any depth. A miss is recorded but not fatal, so callers test the
    // pointer before using it, as expectCaptions() does.
    auto* w = window.findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << qPrintable(window.objectName()) << " has no " << name;
    return w;
}

QWidget* readingText(const QWidget& window, const QString& text)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Line edits are left out, so one that happens to hold the same text is not returned. The
        // comparison is with the raw text, a button's '&' marks included, and the first match
        // wins.
        const bool holdsText = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w);
        if (holdsText && textOf(w) == text)
            return w;
    }
    ADD_FAILURE() << qPrintable(window.objectName()) << " has nothing that reads \"" << qPrintable(text) << '"';
    return nullptr;
}

// An inch has 1440 twips: 1200 of them make 80 pixels at 96 dpi and 100 at 120 dpi.
int px(int twips, double dpi)
{
    return platform::twipsToPixels(twips, dpi);
}

QRect twipsRect(int left, int top, int width, int height, double dpi)
{
    // Position and size are converted each on its own, so the right edge can fall a pixel away
    // from the converted sum of left and width; laidOut() allows for that.
    return QRect(px(left, dpi), px(top, dpi), px(width, dpi), px(height, dpi));
}

double screenDpi(const QWidget* window)
{
    return window->screen()->logicalDotsPerInch();
}

QRect placeIn(const QWidget* control, const QWidget* ancestor)
{
    // mapTo() needs a real ancestor of the control; any other widget breaks its precondition.
    const QWidget* in = ancestor ? ancestor : control->window();
    return QRect(control->mapTo(in, QPoint(0, 0)), control->size());
}


::testing::AssertionResult placedAt(const QWidget* control, const QRect& expected, const QWidget* ancestor, int slack)
{
    const QRect at = placeIn(control, ancestor);
    // Edges are compared, not sizes: with a slack of 1, a left edge one pixel early and a right
    // edge one late still pass, though the control is two pixels wider. right() is left + width -
    // 1 on both sides, so that offset cancels out.
    const bool near = std::abs(at.left() - expected.left()) <= slack && std::abs(at.top() - expected.top()) <= slack
                      && std::abs(at.right() - expected.right()) <= slack
                      && std::abs(at.bottom() - expected.bottom()) <= slack;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(control->objectName()) << " stands at " << qPrintable(describe(at))
                                         << ", not " << qPrintable(describe(expected));
}

::testing::AssertionResult laidOut(const QWidget* window, std::initializer_list<Placement> placements, double dpi)
{
    // Faults are gathered, so one run names all the misplaced controls and not just the first.
    QStringList wrong;
    for (const Placement& p : placements) {
        // Finds nested controls as well; their places are still given in the window's coordinates,
        // not in those of the frame that holds them.
        const auto* control = window->findChild<const QWidget*>(QString::fromUtf8(p.name));
        if (!control) {
            wrong << QStringLiteral("no %1").arg(QString::fromUtf8(p.name));
            continue;
        }
        const QRect expected = twipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height(), dpi);
        if (const ::testing::AssertionResult placed = placedAt(control, expected, window, 1); !placed)
            wrong << QString::fromUtf8(placed.message());
    }
    if (wrong.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(wrong.join(QStringLiteral("; ")));
}

namespace {

// Compares channel by channel and ignores alpha: with black ink and a spread of 48, (48, 48, 48)
// still counts and (49, 0, 0) does not.
bool near(QRgb c, QRgb ink, int spread)
{
    return std::abs(qRed(c) - qRed(ink)) <= spread && std::abs(qGreen(c) - qGreen(ink)) <= spread
           && std::abs(qBlue(c) - qBlue(ink)) <= spread;
}

} // namespace

QRect inkBounds(const QImage& picture, const QRect& area, QRgb ink, int spread)
{
    // Clipping to the picture keeps pixel() within its range, whatever area the caller gives.
    const QRect r = area.intersected(picture.rect());
    // Starts null, and uniting a null rectangle with another gives the other, so the first pixel
    // found sets the bounds.
    QRect bounds;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (near(picture.pixel(x, y), ink, spread))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

::testing::AssertionResult inkIn(const QImage& picture, const QRect& area, QRgb ink, int spread, int atLeast)
{
    // An area wholly outside the picture leaves nothing to scan: none are found, and the check
    // fails for any positive atLeast.
    const QRect r = area.intersected(picture.rect());
    int found = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (near(picture.pixel(x, y), ink, spread))
                ++found;
    if (found >= atLeast)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << found << " pixels near #" << qPrintable(QString::number(ink & 0xffffffu, 16))
                                         << " in " << qPrintable(describe(r));
}

namespace {

// Where a control draws its text: the room it gives it and how it aligns it there.
struct TextRoom {
    // In the control's own coordinates, as are the text places worked out from it.
    QRect room;
    Qt::Alignment alignment;
    bool wrap = false;
};

// Asks the control's style for the same rectangles it uses in drawing, so the checks follow the
// style in use and hold no fixed offsets.
TextRoom textRoomOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return {label->contentsRect(), label->alignment(), label->wordWrap()};
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        // initFrom() fills in only what widgets have in common; the frame has to be told apart by
        // hand, or a frameless edit would lose room to a border it does not have.
        option.lineWidth = edit->hasFrame() ? 1 : 0;
        return {edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit), edit->alignment()};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        // The label's rectangle depends on the title, its alignment and the subcontrols present,
        // so they are all set before the style is asked. It already fits the title, hence the
        // centred alignment returned with it.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = box->alignment();
        return {box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box),
                Qt::AlignCenter};
    }
    // SE_CustomBase serves here as the mark for a control that is neither a check box nor a radio
    // button.
    const auto element = qobject_cast<const QCheckBox*>(control)      ? QStyle::SE_CheckBoxContents
                         : qobject_cast<const QRadioButton*>(control) ? QStyle::SE_RadioButtonContents
                                                                      : QStyle::SE_CustomBase;
    if (element != QStyle::SE_CustomBase) {
        QStyleOptionButton option;
        option.initFrom(control);
        return {control->style()->subElementRect(element, &option, control), Qt::AlignLeft | Qt::AlignVCenter};
    }
    // Other controls, push buttons among them, are taken to centre their text in their whole area.
    return {control->rect(), Qt::AlignCenter};
}

// The text as drawn: a button shows its mnemonic marks as underlines.
QString drawnText(const QWidget* control, QString text)
{
    if (!qobject_cast<const QAbstractButton*>(control))
        return text;
    // Doubled marks are set aside as \x01 first, or removing the single ones would take them too:
    // "Save && &Quit" becomes "Save & Quit".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(u'\x01', u'&');
}

// The pixels a line of text inks, drawn the way the control draws it, relative to the start of
// its baseline.
QRect inkOfLine(const QWidget* control, const QString& text)
{
    const QFontMetrics metrics(control->font());
    const int margin = metrics.height();
    // Leaves a line's height free on each side, so glyphs that reach beyond their advance or line
    // box are not cut off. With a height of 16 and an ascent of 13, the sheet is 48 high and the
    // baseline lies at 29.
    QImage sheet(metrics.horizontalAdvance(text) + 2 * margin, 3 * margin, QImage::Format_ARGB32_Premultiplied);
    // Fonts sized in points are scaled by the image's resolution, so the sheet takes the
    // control's: 96 dpi is 96 / 0.0254, rounded to 3780 dots a metre. Otherwise the ink could be
    // measured at another size than the control draws.
    sheet.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    sheet.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    sheet.fill(Qt::transparent);
    const QPoint origin(margin, margin + metrics.ascent());
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&sheet);
        painter.setFont(control->font());
        painter.setPen(Qt::black);
        painter.drawText(origin, text);
    }
    QRect ink;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (qAlpha(sheet.pixel(x, y)) >= 0x60) // fainter fringes of the antialiasing do not count
                ink |= QRect(x, y, 1, 1);
    // Relative to the baseline's start, ink above the baseline has a negative top, which
    // showsText() adds to the place of the baseline.
    return ink.translated(-origin);
}

} // namespace

::testing::AssertionResult showsText(const QImage& picture, const QWidget* control, const QString& text)
{
    // Goes from the widget to the picture: visible, right text, enough room, uncovered, and last
    // inked. The order makes the message name the cause, where a hidden or covered text would
    // otherwise just lack ink.
    const QString name = control->objectName();
    if (!control->isVisible())
        return ::testing::AssertionFailure() << qPrintable(name) << " is hidden";
    if (textOf(control) != text)
        return ::testing::AssertionFailure() << qPrintable(name) << " reads \"" << qPrintable(textOf(control))
                                             << "\", not \"" << qPrintable(text) << '"';
    const TextRoom where = textRoomOf(control);
    const QString drawn = drawnText(control, text);
    const QFontMetrics metrics(control->font());
    const bool lines = where.wrap || drawn.contains(QLatin1Char('\n'));
    // A single line is measured by its ink and not by the font's height: glyphs 11 pixels high fit
    // a room of 12 even if the line box is 16. Several lines are measured as a block by the font
    // metrics.
    const QRect lineInk = lines ? QRect() : inkOfLine(control, drawn);
    const QSize needed =
        lines ? metrics.boundingRect(where.room, where.wrap ? int(Qt::TextWordWrap) : 0, drawn).size() : lineInk.size();
    if (needed.width() > where.room.width() || needed.height() > where.room.height())
        return ::testing::AssertionFailure() << qPrintable(name) << "'s text needs " << needed.width() << " x "
                                             << needed.height() << " pixels, it has " << where.room.width() << " x "
                                             << where.room.height();
    // One line stands in its line box, its ink on the baseline; lines are placed as a block.
    const QRect textPlace =
        lines ? QStyle::alignedRect(control->layoutDirection(), where.alignment, needed, where.room)
              : lineInk.translated(QStyle::alignedRect(control->layoutDirection(), where.alignment,
                                                       QSize(metrics.horizontalAdvance(drawn), metrics.height()),
                                                       where.room)
                                       .topLeft()
                                   + QPoint(0, metrics.ascent()));
    // visibleRegion() leaves out what ancestors clip and what opaque widgets cover, so whatever
    // remains of the text's place is not seen.
    const QRegion hidden = QRegion(textPlace) - control->visibleRegion();
    if (!hidden.isEmpty())
        return ::testing::AssertionFailure() << qPrintable(name) << "'s text is covered or clipped at "
                                             << qPrintable(describe(hidden.boundingRect()));
    // The palette follows the control's state, so a disabled control is looked for in its disabled
    // text colour.
    const QRgb ink = control->palette().color(control->foregroundRole()).rgb();
    // Text places are in the control's coordinates and the picture in the window's; the two spare
    // pixels around absorb small differences in placing.
    const QRect inWindow(control->mapTo(control->window(), textPlace.topLeft()), textPlace.size());
    const ::testing::AssertionResult inked = inkIn(picture, inWindow.adjusted(-2, -2, 2, 2), ink);
    if (!inked)
        return ::testing::AssertionFailure() << qPrintable(name) << " shows no text: " << inked.message();
    return ::testing::AssertionSuccess();
}

void expectCaptions(const QImage& picture, const QWidget& window, const foundation::Texts& texts,
                    std::initializer_list<Caption> captions)
{
    for (const Caption& c : captions) {
        // A missing control was already recorded by named(), so the remaining captions are still
        // checked.
        if (const QWidget* control = named(window, c.name)) {
            EXPECT_TRUE(showsText(picture, control, texts.ReadString(c.text)));
        }
    }
}

QRect cellPlace(const QAbstractItemView* view, const QModelIndex& index)
{
    const QRect cell = view->visualRect(index);
    // visualRect() is relative to the viewport, which headers and frame shift within the window;
    // without mapping, the place in the picture would be off by that much.
    return QRect(view->viewport()->mapTo(view->window(), cell.topLeft()), cell.size());
}

QRect headerPlace(const QHeaderView* header, int section)
{
    // Takes scrolling and moved sections into account; `section` is the logical index, not the
    // position on the screen.
    const int at = header->sectionViewportPosition(section);
    const QRect shown = header->orientation() == Qt::Horizontal
                            ? QRect(at, 0, header->sectionSize(section), header->height())
                            : QRect(0, at, header->width(), header->sectionSize(section));
    return QRect(header->viewport()->mapTo(header->window(), shown.topLeft()), shown.size());
}

namespace {

// A text of `room` that needs `needed` (margins included), shown in `area` of the picture.
::testing::AssertionResult textInRoom(const QImage& picture, const QString& what, const QRect& room,
                                      const QSize& needed, const QRect& area, QRgb ink)
{
    // Room is tested before ink, because a text cut short or elided still leaves ink and would
    // pass the second test.
    if (needed.width() > room.width() || needed.height() > room.height())
        return ::testing::AssertionFailure() << qPrintable(what) << " needs " << needed.width() << " x "
                                             << needed.height() << " pixels, it has " << room.width() << " x "
                                             << room.height();
    const ::testing::AssertionResult inked = inkIn(picture, area, ink);
    if (!inked)
        return ::testing::AssertionFailure() << qPrintable(what) << " shows no text: " << inked.message();
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult showsCell(const QImage& picture, const QAbstractItemView* view, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString what = QStringLiteral("the cell (%1, %2) \"%3\"").arg(index.row()).arg(index.column()).arg(text);
    if (text.isEmpty())
        return ::testing::AssertionFailure() << qPrintable(what) << " holds no text";
    const QRect cell = view->visualRect(index);
    if (!view->viewport()->rect().contains(cell))
        return ::testing::AssertionFailure() << qPrintable(what) << " at " << qPrintable(describe(cell))
                                             << " is not whole in the visible " << qPrintable(describe(view->viewport()->rect()));
    // A font given by the model takes the place of the view's, as in the standard delegates;
    // measuring with the view's font would misjudge a bold cell.
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
    // Qt's styles keep this margin on each side of an item's text: a metric of 2 gives 3, so a
    // text 50 wide needs 56.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QVariant brush = index.data(Qt::ForegroundRole);
    // A selected cell without a brush of its own is looked for in the highlighted text colour.
    const bool selected = view->selectionModel() && view->selectionModel()->isSelected(index);
    const QRgb ink = brush.isValid() ? brush.value<QBrush>().color().rgb()
                                     : view->palette().color(selected ? QPalette::HighlightedText : QPalette::Text).rgb();
    return textInRoom(picture, what, cell, QSize(metrics.horizontalAdvance(text) + 2 * margin, metrics.height()),
                      cellPlace(view, index), ink);
}

::testing::AssertionResult showsSection(const QImage& picture, const QHeaderView* header, int section)
{
    const QString text = header->model()->headerData(section, header->orientation()).toString();
    const QString what = QStringLiteral("the header section %1 \"%2\"").arg(section).arg(text);
    if (header->isHidden() || header->isSectionHidden(section))
        return ::testing::AssertionFailure() << qPrintable(what) << " is hidden";
    const QRect place = headerPlace(header, section);
    // Brought into the window's coordinates because headerPlace() already gives the section there;
    // showsCell() makes the same test in the viewport's coordinates.
    const QRect shown(header->viewport()->mapTo(header->window(), QPoint(0, 0)), header->viewport()->size());
    if (!shown.contains(place))
        return ::testing::AssertionFailure() << qPrintable(what) << " at " << qPrintable(describe(place))
                                             << " is not whole in the visible " << qPrintable(describe(shown));
    const QFontMetrics metrics(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return textInRoom(picture, what, place, QSize(metrics.horizontalAdvance(text) + 2 * margin, metrics.height()),
                      place, header->palette().color(QPalette::ButtonText).rgb());
}

::testing::AssertionResult showsText(const QImage& picture, const QWidget* control)
{
    // The expected text comes from the control itself, so the comparison of texts cannot fail;
    // what is really tested is that it shows, fits, and is uncovered and inked.
    const QString text = textOf(control);
    if (text.trimmed().isEmpty())
        return ::testing::AssertionFailure() << qPrintable(control->objectName()) << " holds no text";
    return showsText(picture, control, text);
}

QRgb colourAt(const QImage& picture, QPoint at)
{
    // The point must lie inside the picture: it is not clipped as the areas of the other checks
    // are.
    return picture.pixel(at) | 0xff000000u;
}

// Exact match, without the spread of inkIn(). Alpha is masked on both sides, so a value from
// qRgb() and one from coloursIn() count the same.
int pixelsOf(const QImage& picture, const QRect& area, QRgb colour)
{
    const QRect r = area.intersected(picture.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += (picture.pixel(x, y) & 0xffffffu) == (colour & 0xffffffu) ? 1 : 0;
    return count;
}

QSet<QRgb> coloursIn(const QImage& picture, const QRect& area)
{
    QSet<QRgb> colours;
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(picture.pixel(x, y) & 0xffffffu);
    return colours;
}

QRect rowPlace(const QAbstractItemView* view, int row)
{
    QRect r;
    // Unites the cells of a top-level row; a null rectangle adds nothing to the union.
    for (int c = 0; c < view->model()->columnCount(); ++c)
        r |= cellPlace(view, view->model()->index(row, c));
    return r;
}

QStringList columnTexts(const QAbstractItemView* view, int column)
{
    QStringList out;
    // Reads the view's own model, so a sorting proxy set on the view is read in its sorted order.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        out << view->model()->index(row, column).data().toString();
    return out;
}

namespace {

QRect drawnPlace(const QAbstractItemView* view, int row, int drawnColumn)
{
    return drawnColumn < 0 ? rowPlace(view, row) : cellPlace(view, view->model()->index(row, drawnColumn));
}

bool sameDrawing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    // Allows 8 steps a channel: 200 against 208 is the same drawing, 200 against 209 is not, and
    // one such pixel is enough to refuse.
    constexpr int kSpread = 8;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kSpread || std::abs(qGreen(p) - qGreen(q)) > kSpread
                || std::abs(qBlue(p) - qBlue(q)) > kSpread)
                return false;
        }
    return true;
}

} // namespace

std::map<QString, QImage> drawnRows(const QImage& picture, const QAbstractItemView* view, int keyColumn,
                                    int drawnColumn)
{
    std::map<QString, QImage> out;
    // Keyed by text, so the key column must hold distinct texts: of two equal ones only the lower
    // row's picture is kept.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        out[view->model()->index(row, keyColumn).data().toString()] = picture.copy(drawnPlace(view, row, drawnColumn));
    return out;
}

::testing::AssertionResult drawnInOrder(const QImage& picture, const std::map<QString, QImage>& before,
                                        const QAbstractItemView* view, int keyColumn, const QStringList& order,
                                        int drawnColumn)
{
    // The model's order is checked first, then the pixels, since a model can be in order while the
    // view still shows the old rows. Equal lists also make each index in `order` a valid row.
    const QStringList texts = columnTexts(view, keyColumn);
    if (texts != order)
        return ::testing::AssertionFailure() << "the rows hold " << qPrintable(texts.join(u','));
    for (int row = 0; row < order.size(); ++row) {
        const auto drawn = before.find(order[row]);
        if (drawn == before.end())
            return ::testing::AssertionFailure() << qPrintable(order[row]) << " was not drawn before";
        // `before` must come from drawnRows() with the same drawnColumn, and the row sizes must
        // not have changed; pictures of different sizes never match.
        if (!sameDrawing(picture.copy(drawnPlace(view, row, drawnColumn)), drawn->second))
            return ::testing::AssertionFailure() << "row " << row << " does not show " << qPrintable(order[row]);
    }
    return ::testing::AssertionSuccess();
}

} // namespace dalvora::test
