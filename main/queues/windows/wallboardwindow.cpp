/*
 * Provides the frameless, topmost window on which a wallboard places its content. Each resize
 * recomputes the frame layout, moves the frame pieces if they exist, and then lets the derived
 * class lay out its content. The pieces and close button are built late, and their mouse events
 * come back through the event filter, which turns them into moves, a close signal or hover input.
 * Hovering reveals the background by switching its colour; the background's own mouse handlers
 * then resize or move the window.
 */
#include "queues/windows/wallboardwindow.h"

#include "foundation/windows/windowhelpers.h"
#include "queues/windows/queueartwork.h"
#include "platform/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <utility>

namespace dalvora::queues {

WallboardWindow::WallboardWindow(const platform::Clock& clock, const foundation::Durations& durations,
                                 int minWidthTwips, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_hover(clock, durations, this)
{
    foundation::showWithoutFocus(*this);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setMinimumSize(minWidthTwips / kTwipsPerPixel, kMinHeightTwips / kTwipsPerPixel);
    setBackground(false);
    foundation::MakeWindowTransparent(*this, kSeeThroughColour, 255, false);
    connect(&m_hover, &FrameHover::revealedChanged, this, &WallboardWindow::setBackground);
}

void WallboardWindow::ensureFrame() const
{
    // The close button doubles as the mark that the frame exists: buildFrame makes it after all
    // nine pieces, so once it is set the pieces can be used too. The const accessors rely on this,
    // hence the cast.
    if (!m_close)
        const_cast<WallboardWindow*>(this)->buildFrame();
}

void WallboardWindow::buildFrame()
{
    // Names are paired with pieces by index, so this order must be that of FramePiece.
    static const char* const names[] = {"left_top", "mid_top",   "right_top", "left_mid",  "mid_mid",
                                        "right_mid", "left_down", "mid_down",  "right_down"};
    for (int i = 0; i < kFramePieces; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(names[i]));
        label->setPixmap(framePiecePicture(FramePiece(i)));
        label->setScaledContents(true);
        // Without tracking, a label gets move events only while a button is held, and hovering
        // would go unnoticed.
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_pieces[std::size_t(i)] = label;
    }
    m_close = new QLabel(this);
    m_close->setObjectName(QStringLiteral("BtnClose"));
    m_close->setPixmap(frameClosePicture());
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->installEventFilter(this);
    m_close->raise();
    // The pieces take the places the frame's layout gave them all along.
    placeFrame();
    foundation::refreshColourKey(*this);
}

void WallboardWindow::setVisible(bool visible)
{
    // The frame must exist before the window appears; setVisible is the point that both show and
    // hide pass through.
    if (visible)
        ensureFrame();
    QWidget::setVisible(visible);
}

void WallboardWindow::addContent(QWidget* widget)
{
    // A frame built after the content would be stacked above it and cover it. The close button is
    // then raised again, to stay reachable over the new widget.
    ensureFrame();
    widget->raise();
    m_close->raise();
}

void WallboardWindow::setBackground(bool revealed)
{
    QPalette p = palette();
    // Hidden means painted in the very colour given to MakeWindowTransparent in the constructor;
    // revealing swaps in another one.
    p.setColor(backgroundRole(), foundation::windowsColour(revealed ? kRevealColour : kSeeThroughColour));
    setPalette(p);
    foundation::refreshColourKey(*this);
}

void WallboardWindow::showTopmost(bool shown)
{
    if (!shown) {
        hide();
        return;
    }
    show();
    raise();
}

void WallboardWindow::setGeometryTwips(const QRect& twips)
{
    // Both forms are noted before setGeometry, because the resize it causes can run layoutContent,
    // which may already ask for geometryTwips.
    m_placedTwips = twips;
    m_placedPixels = platform::twipsToPixels(twips, platform::kDpiReference);
    setGeometry(m_placedPixels);
}

QRect WallboardWindow::geometryTwips() const
{
    const QRect g = geometry();
    // Unmoved since placed: the twips as given, not their rounding through pixels.
    if (g == m_placedPixels)
        return m_placedTwips;
    return QRect(platform::pixelsToTwips(g.topLeft(), platform::kDpiReference),
                 platform::pixelsToTwips(g.size(), platform::kDpiReference));
}

void WallboardWindow::relayout()
{
    // The new layout comes first, since the content is laid out against it. Before the frame is
    // built only the numbers are updated, and buildFrame applies them later.
    m_layout = frameLayout(size());
    if (m_close)
        placeFrame();
    layoutContent();
    foundation::refreshColourKey(*this);
}

void WallboardWindow::placeFrame()
{
    m_close->setGeometry(m_layout.close);
    for (int i = 0; i < kFramePieces; ++i)
        m_pieces[std::size_t(i)]->setGeometry(m_layout.pieces[std::size_t(i)]);
}

void WallboardWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool WallboardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_close) {
        if (event->type() == QEvent::MouseButtonRelease) {
            Q_EMIT closeClicked();
            return true;
        }
        // The press is swallowed so that it does not reach the window behind the button; other
        // events go on to the label.
        return event->type() == QEvent::MouseButtonPress;
    }
    const auto it = std::find(m_pieces.begin(), m_pieces.end(), watched);
    if (it == m_pieces.end())
        return QWidget::eventFilter(watched, event);
    // The position in the array is the piece's number, as buildFrame stored them.
    const auto piece = FramePiece(it - m_pieces.begin());
    if (event->type() == QEvent::MouseButtonPress) {
        foundation::startWindowMove(*this);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        return true;
    // The position is relative to the piece, not the window, and is scaled to twips for the hover
    // logic. The middle piece takes no part in it.
    if (event->type() == QEvent::MouseMove && piece != FramePiece::MidMid) {
        const QPoint px = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (m_hover.hover(piece, px * kTwipsPerPixel))
            unsetCursor();
    }
    return QWidget::eventFilter(watched, event);
}

// Only the background's own presses and releases move the window: a press or release on a
// piece, tile or label that the child lets through is not one of them, and neither is a press
// that the system sizes the window from, whose release ends the sizing where the pointer is.
void WallboardWindow::mousePressEvent(QMouseEvent* event)
{
    // The sizing check runs only when no child lies under the pointer.
    m_backgroundPress = !childAt(event->position().toPoint())
                        && !foundation::ResizeWinMouseDown(*this, event->buttons(), event->position());
    if (!m_backgroundPress)
        return;
    m_grabOffset = event->position().toPoint();
    setCursor(Qt::SizeAllCursor);
}

void WallboardWindow::mouseMoveEvent(QMouseEvent* event)
{
    foundation::ResizeWinMouseMove(*this, event->position());
}

void WallboardWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is read and cleared in one step, so a release without a background press before it
    // moves nothing.
    if (!std::exchange(m_backgroundPress, false))
        return;
    foundation::ResizeWinMouseMove(*this, event->position());
    // The window stays put during the drag and jumps at the release. Pressed at (10, 10) and
    // released at (50, 30), it moves by (40, 20).
    move(pos() + event->position().toPoint() - m_grabOffset);
    unsetCursor();
}

} // namespace dalvora::queues
