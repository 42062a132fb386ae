/*
 * Shows the waiting-call list as lines of three labels, time, line label and caller, with a
 * draggable splitter between the last two columns. The first line is the model for the columns:
 * layoutContent(), placeCursor() and dragCursor() change only its labels, and placeLines() then
 * copies their x and width to the other lines. The list's signals drive the texts and the
 * geometry, and the window returns its size, the splitter position and double-clicks to the list.
 * Anything that touches the labels has to wait until build() has made them.
 */
#include "queues/windows/formallattente.h"

#include "queues/waitingcalllist.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace dalvora::queues {

namespace {
constexpr int kLineTop = 24;
constexpr int kLineHeight = 15;
constexpr int kTimeLeft = 22;
constexpr int kTimeWidth = 37;   // 555 twips
constexpr int kLabelWidth = 135; // 2025 twips
constexpr int kCallerWidth = 133; // 1995 twips
constexpr int kGap = 5;
constexpr int kCursorSize = 16;
constexpr int kCursorTop = 14;
// The splitter's limits, pixels: 600 twips right of the line label's left edge, 1000 twips
// left of the right edge piece (1100 once met).
constexpr int kLeftLimit = 40;
// The test and the correction differ, so a splitter caught at the right limit is put clear of it.
// With the edge piece at 300, anything beyond 233 goes back to 227.
constexpr int kRightTest = 67;
constexpr int kRightLimit = 73;

QPixmap cursorPicture()
{
    QPixmap pixmap(kCursorSize, kCursorSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xff, 0xd0, 0x60));
    p.setPen(QPen(QColor(0x1f, 0x3b, 0x5e), 1));
    p.drawPolygon(QPolygonF({QPointF(2, 4), QPointF(14, 4), QPointF(8, 13)}));
    return pixmap;
}
} // namespace

FormAllAttente::FormAllAttente(WaitingCallList& list, const platform::Clock& clock,
                               const foundation::Durations& durations, QWidget* parent)
    : BuiltWhenShown(clock, durations, kListMinWidthTwips, parent), m_list(list)
{
    setObjectName(QStringLiteral("FormAllAttente"));
    setWindowTitle(QStringLiteral("Liste des attentes"));
    connect(&m_list, &WaitingCallList::loaded, this, &FormAllAttente::load);
    connect(&m_list, &WaitingCallList::linesChanged, this, &FormAllAttente::refill);
    connect(&m_list, &WaitingCallList::linesUpdated, this, &FormAllAttente::refill);
    connect(&m_list, &WaitingCallList::shownChanged, this, &WallboardWindow::showTopmost);
    connect(this, &WallboardWindow::closeClicked, &m_list, &WaitingCallList::hide);
}

void FormAllAttente::build()
{
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lab_form"));
    m_title->setText(QStringLiteral("Liste des attentes"));
    m_title->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // With tracking on, the title gets moves with no button held, which the pointer reset in
    // eventFilter() relies on.
    m_title->setMouseTracking(true);
    m_title->installEventFilter(this);
    addContent(m_title);
    m_cursor = new QLabel(this);
    m_cursor->setObjectName(QStringLiteral("Curseur_img"));
    m_cursor->setPixmap(cursorPicture());
    m_cursor->setCursor(Qt::SplitHCursor);
    m_cursor->installEventFilter(this);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    for (int i = 0; i < WaitingCallList::kLines; ++i) {
        const auto make = [&](const QString& name) {
            auto* label = new QLabel(this);
            label->setObjectName(name.arg(i + 1));
            label->setTextFormat(Qt::PlainText);
            label->setFont(font);
            label->installEventFilter(this);
            label->hide();
            addContent(label);
            return label;
        };
        m_times.push_back(make(QStringLiteral("GC_NbAtt_%1")));
        m_labels.push_back(make(QStringLiteral("GC_Name_%1")));
        m_callers.push_back(make(QStringLiteral("GC_Att_%1")));
        const int top = kLineTop + i * kLineHeight;
        m_times.back()->setGeometry(kTimeLeft, top, kTimeWidth, kLineHeight);
        m_labels.back()->setGeometry(kTimeLeft + kTimeWidth + kGap, top, kLabelWidth, kLineHeight);
        // The columns start at 22, 64 and 204 pixels here; layoutContent() later moves the label
        // column to 60.
        m_callers.back()->setGeometry(kTimeLeft + kTimeWidth + kGap + kLabelWidth + kGap, top, kCallerWidth,
                                      kLineHeight);
    }
    addContent(m_cursor);
    // The labels take the texts and places they would have had all along; the geometry the
    // list saved is already its own.
    if (m_list.isLoaded())
        placeCursor();
    // By now the caller column stands at the saved splitter, if there is one; the layout below
    // measures the label column from it.
    setTexts();
    // Building the labels is no change of size by the user, so layoutContent() must not save
    // during this layout.
    m_building = true;
    relayout();
    m_building = false;
}

void FormAllAttente::load()
{
    // The geometry applies even before the labels exist. The splitter needs them, so build()
    // places it when the list was loaded earlier.
    setGeometryTwips(m_list.geometryTwips());
    if (isBuilt())
        placeCursor();
    relayout();
}

// The splitter where the list saved it, the caller column from it.
void FormAllAttente::placeCursor()
{
    // Zero or less means no saved position, and the caller column then stays where it is.
    if (m_list.cursorX() > 0) {
        m_cursor->move(m_list.cursorX(), kCursorTop);
        m_callers[0]->move(m_list.cursorX() + kCursorSize / 2, m_callers[0]->y());
    }
    // The caller column starts at the middle of the splitter: a caller column at 204 puts the
    // splitter at 196, and a saved 196 puts the column at 204.
    m_cursor->setGeometry(m_callers[0]->x() - kCursorSize / 2, kCursorTop, kCursorSize, kCursorSize);
}

void FormAllAttente::setTexts()
{
    const std::vector<WaitingLine>& lines = m_list.lines();
    // Bounded by both sizes: lines beyond the labels are dropped, and labels beyond the lines keep
    // old texts but are hidden by placeLines().
    for (std::size_t i = 0; i < lines.size() && i < m_times.size(); ++i) {
        m_times[i]->setText(lines[i].time);
        m_labels[i]->setText(lines[i].label);
        m_callers[i]->setText(lines[i].caller);
    }
}

void FormAllAttente::refill()
{
    setTexts();
    relayout();
}

void FormAllAttente::layoutContent()
{
    // This also runs before build(), when there is no first line to measure; the geometry is still
    // saved below.
    if (isBuilt()) {
        const int rightMid = frame().piece(FramePiece::RightMid).left();
        m_title->setGeometry(frame().piece(FramePiece::MidTop).adjusted(4, 6, -30, -10));
        // The order matters: the label column is fitted between the time and caller columns, and
        // placeLines() copies the result. With callers at 204 the label runs from 60 and is 204 -
        // 60 - 1 = 143 wide.
        m_callers[0]->resize(rightMid - m_callers[0]->x() + 10, kLineHeight);
        m_labels[0]->move(m_times[0]->x() + m_times[0]->width() + 1, m_labels[0]->y());
        m_labels[0]->resize(m_callers[0]->x() - m_labels[0]->x() - 1, kLineHeight);
        placeLines();
    }
    if (m_list.isLoaded() && !m_building)
        m_list.saveGeometry(geometryTwips());
}

void FormAllAttente::placeLines()
{
    const std::size_t assigned = m_list.lines().size();
    for (std::size_t i = 0; i < m_times.size(); ++i) {
        // At an inner height of 100 the limit is 91. The lines end at 39, 54, 69, 84 and 99, so
        // four are shown.
        const bool shown = i < assigned && m_times[i]->geometry().bottom() + 1 < frame().bottomLimit;
        m_times[i]->setVisible(shown);
        m_labels[i]->setVisible(shown);
        m_callers[i]->setVisible(shown);
        // Each line keeps its own y from build() and takes x and width from the first.
        m_labels[i]->setGeometry(m_labels[0]->x(), m_labels[i]->y(), m_labels[0]->width(), kLineHeight);
        m_callers[i]->setGeometry(m_callers[0]->x(), m_callers[i]->y(), m_callers[0]->width(), kLineHeight);
    }
}

void FormAllAttente::dragCursor(int x)
{
    int left = m_cursor->x();
    // The limits are tested on the splitter's position before this move. With the label at 60 the
    // least is 100: a splitter at 97 is set to 100 and the drag ends, so further moves do nothing
    // until a new press.
    if (m_labels[0]->x() + kLeftLimit > left) {
        left = m_labels[0]->x() + kLeftLimit;
        m_cursorDrag = false;
    }
    const int rightMid = frame().piece(FramePiece::RightMid).left();
    if (rightMid - kRightTest < left) {
        left = rightMid - kRightLimit;
        m_cursorDrag = false;
    }
    // x is relative to the splitter, which follows the mouse, so the difference from the grab
    // point is the step still to make: grabbed at 5 and now at 9 moves it 4 pixels right.
    left += x - m_cursorGrabX;
    m_cursor->move(left, kCursorTop);
    // Saved at each step of the drag, not on release.
    m_list.saveCursor(left);
    m_callers[0]->move(left + kCursorSize / 2, m_callers[0]->y());
    m_labels[0]->resize(m_callers[0]->x() - m_labels[0]->x() - 1, kLineHeight);
    m_callers[0]->resize(rightMid - m_callers[0]->x() + 10, kLineHeight);
    placeLines();
}

bool FormAllAttente::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cursor) {
        // Only the mouse events below read it: the others are of other classes.
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_cursorDrag = true;
            // The grab point is kept in the splitter's own coordinates, as dragCursor() expects.
            m_cursorGrabX = mouse->position().toPoint().x();
            return true;
        case QEvent::MouseButtonRelease: m_cursorDrag = false; return true;
        // Moves are swallowed even when the drag has ended at a limit with the button still down.
        case QEvent::MouseMove:
            if (m_cursorDrag)
                dragCursor(mouse->position().toPoint().x());
            return true;
        default: break;
        }
    }
    // Clears a pointer shape set on the window; the event then goes on to the base class.
    if (watched == m_title && event->type() == QEvent::MouseMove)
        unsetCursor();
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (std::size_t i = 0; i < m_times.size(); ++i) {
            if (watched == m_times[i] || watched == m_labels[i] || watched == m_callers[i]) {
                // A double-click on any of the three labels counts for the whole line, and lines
                // are numbered from 1.
                m_list.priorityRequested(int(i) + 1);
                return true;
            }
        }
    }
    return WallboardWindow::eventFilter(watched, event);
}

} // namespace dalvora::queues
