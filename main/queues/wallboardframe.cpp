/*
 * Computes where the skinned frame's pieces lie in a window and decides when pointer moves uncover
 * its background. The two size functions are pure, while FrameHover keeps a move count, the time
 * of the last move and one timer. hover() feeds that state and restarts or stops the timer, and
 * the timer's tick() ends the reveal. Both change visibility through setRevealed().
 */
#include "queues/wallboardframe.h"

#include "foundation/durations.h"
#include "platform/clock.h"

#include <limits>

namespace dalvora::queues {

namespace {
// Designed sizes of the pieces, pixels.
constexpr int kLeftWidth = 19;
constexpr int kRightWidth = 17;
constexpr int kTopHeight = 30;
constexpr int kCornerDownHeight = 41;
constexpr int kMidDownHeight = 40;
constexpr int kMargin = 4;
constexpr int kCloseSize = 12;

struct HoverZone {
    bool (*inner)(QPoint);
    qint64 revealGapMs; // a move reveals only this long after the previous one
    bool quick;          // a non-revealing move arms the short wait
};

// Tests are in twips from the piece's own corner. LeftTop is inner only when both coordinates
// reach 200, so (100, 250) still counts as its outer part.
HoverZone zone(FramePiece piece)
{
    switch (piece) {
    case FramePiece::LeftTop: return {[](QPoint p) { return p.x() >= 200 && p.y() >= 200; }, 80, false};
    case FramePiece::MidTop: return {[](QPoint p) { return p.y() >= 200; }, 10, true};
    case FramePiece::RightTop: return {[](QPoint p) { return p.x() <= 50; }, 80, false};
    case FramePiece::LeftMid: return {[](QPoint p) { return p.x() >= 200; }, 80, false};
    case FramePiece::RightMid: return {[](QPoint p) { return p.x() <= 50; }, 80, false};
    case FramePiece::LeftDown: return {[](QPoint p) { return p.x() >= 200; }, 10, false};
    case FramePiece::MidDown: return {[](QPoint p) { return p.y() <= 500; }, 10, false};
    case FramePiece::RightDown: return {[](QPoint p) { return p.x() <= 50 && p.y() <= 600; }, 10, false};
    case FramePiece::MidMid: break;
    }
    return {[](QPoint) { return true; }, 0, false};
}
} // namespace

FrameLayout frameLayout(QSize inner)
{
    const int sw = inner.width();
    const int sh = inner.height();
    FrameLayout l;
    auto& p = l.pieces;
    const auto at = [&p](FramePiece piece) -> QRect& { return p[std::size_t(piece)]; };
    l.close = QRect(sw - 30, 7, kCloseSize, kCloseSize);
    at(FramePiece::LeftTop) = QRect(kMargin, kMargin, kLeftWidth, kTopHeight);
    at(FramePiece::LeftDown) = QRect(kMargin, sh - (kCornerDownHeight + kMargin), kLeftWidth, kCornerDownHeight);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: 4 + 30 - 1 = 33, so the
    // side pieces start at 34.
    const int midTop = at(FramePiece::LeftTop).bottom() + 1;
    at(FramePiece::LeftMid) = QRect(kMargin, midTop, kLeftWidth, at(FramePiece::LeftDown).top() - midTop);
    const int rightLeft = sw - (kRightWidth + kMargin);
    at(FramePiece::RightTop) = QRect(rightLeft, kMargin, kRightWidth, kTopHeight);
    at(FramePiece::RightDown) = QRect(rightLeft, sh - (kCornerDownHeight + kMargin), kRightWidth, kCornerDownHeight);
    at(FramePiece::RightMid) = QRect(rightLeft, midTop, kRightWidth, at(FramePiece::RightDown).top() - midTop);
    const int midLeft = kMargin + kLeftWidth;
    const int midWidth = rightLeft - midLeft;
    at(FramePiece::MidTop) = QRect(midLeft, kMargin, midWidth, kTopHeight);
    at(FramePiece::MidDown) = QRect(midLeft, sh - (kMidDownHeight + kMargin), midWidth, kMidDownHeight);
    const int centreTop = kMargin + kTopHeight;
    at(FramePiece::MidMid) = QRect(midLeft, centreTop, midWidth, at(FramePiece::MidDown).top() - centreTop);
    // For an inner height of 200, MidDown starts at 156 and the limit is 156 + 40 - 5 = 191.
    l.bottomLimit = at(FramePiece::MidDown).top() + kMidDownHeight - 5;
    return l;
}

QSize frameMinimumSize(QSize twips, int minWidthTwips)
{
    return QSize(std::max(twips.width(), minWidthTwips), std::max(twips.height(), kMinHeightTwips));
}

FrameHover::FrameHover(const platform::Clock& clock, const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_clock(clock), m_durations(durations)
{
    connect(&m_timer, &QTimer::timeout, this, &FrameHover::tick);
}

bool FrameHover::hover(FramePiece piece, QPoint twips)
{
    const HoverZone z = zone(piece);
    const qint64 now = m_clock.nowMs();
    if (z.inner(twips)) {
        setRevealed(false);
        m_timer.stop();
        m_hoverCount = 0;
    } else {
        ++m_hoverCount;
        // No earlier move: as long ago as could be.
        const qint64 elapsed = m_lastHover ? now - *m_lastHover : std::numeric_limits<qint64>::max();
        // Outer moves on LeftTop at 0, 100 and 200 ms reveal on the third, since its gap of 100
        // exceeds 80. Gaps of 50 ms would count but not reveal.
        if (m_hoverCount >= 3 && elapsed > z.revealGapMs) {
            setRevealed(true);
            m_timer.start(m_durations.wallboardReveal);
        } else {
            // A gap under 10 ms starts the count again, so a quick sweep does not reveal. The
            // timer restarts here too, which prolongs a reveal already showing.
            if (elapsed < 10)
                m_hoverCount = 0;
            m_timer.start(z.quick ? m_durations.wallboardRevealQuick : m_durations.wallboardReveal);
        }
    }
    // Inner moves are timed too, so the first outer move after one is measured from it.
    m_lastHover = now;
    return piece != FramePiece::RightMid;
}

void FrameHover::tick()
{
    // With the count back at 0, three more outer moves are needed for the next reveal.
    setRevealed(false);
    m_hoverCount = 0;
}

void FrameHover::setRevealed(bool revealed)
{
    // Repeated ticks and inner moves call this with false again, and the signal must fire only on
    // a change.
    if (m_revealed == revealed)
        return;
    m_revealed = revealed;
    Q_EMIT revealedChanged(revealed);
}

} // namespace dalvora::queues
