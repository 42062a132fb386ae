/*
 * Paints the queue displays' pictures in code, so no image files are needed. Each function fills a
 * fresh pixmap, paints over it in order, later shapes covering earlier ones, and returns it by
 * value; nothing is kept between calls. The frame pieces share one palette and the band gradient,
 * which lets neighbouring pieces join without a visible step.
 */
#include "queues/windows/queueartwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dalvora::queues {

namespace {
const QColor kBandDark(0x1f, 0x3b, 0x5e);
const QColor kBandLight(0x3f, 0x6c, 0x9f);
const QColor kEdge(0x35, 0x5d, 0x8a);
const QColor kPanel(0xf3, 0xf6, 0xfa);
// The title band's share of the top pieces' pictures (35 pixels high): its lower part is the
// panel, where the first row of the lists sits (24 pixels down a 30-pixel piece at 4).
constexpr int kTitleBandHeight = 23;

// The three pieces of a row have nearly the same height and those of a column the same width, so
// the full frame is 19 + 377 + 17 = 413 pixels wide as designed. The final return serves a value
// outside the enumeration.
QSize designSize(FramePiece piece)
{
    switch (piece) {
    case FramePiece::LeftTop: return {19, 35};
    case FramePiece::MidTop: return {377, 35};
    case FramePiece::RightTop: return {17, 35};
    case FramePiece::LeftMid: return {19, 12};
    case FramePiece::MidMid: return {377, 13};
    case FramePiece::RightMid: return {17, 12};
    case FramePiece::LeftDown: return {19, 41};
    case FramePiece::MidDown: return {377, 40};
    case FramePiece::RightDown: return {17, 41};
    }
    return {1, 1};
}

// The gradient runs down the rectangle's own height, light at the top and dark at the bottom, so
// bands of equal height match side by side whatever their widths.
void band(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kBandLight);
    g.setColorAt(1, kBandDark);
    p.fillRect(r, g);
}
} // namespace

QPixmap framePiecePicture(FramePiece piece)
{
    const QSize size = designSize(piece);
    QPixmap pixmap(size);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(kPanel);
    QPainter p(&pixmap);
    const QRect all(QPoint(0, 0), size);
    switch (piece) {
    case FramePiece::LeftTop:
    case FramePiece::MidTop:
    case FramePiece::RightTop:
        band(p, QRect(0, 0, size.width(), kTitleBandHeight));
        // Below the 23-pixel band the two corners carry the edge colour in their last 12 rows,
        // continuing the side pieces; the middle piece keeps the panel colour from the fill.
        if (piece != FramePiece::MidTop)
            p.fillRect(QRect(0, kTitleBandHeight, size.width(), size.height() - kTitleBandHeight), kEdge);
        break;
    case FramePiece::LeftDown:
    case FramePiece::MidDown:
    case FramePiece::RightDown:
        p.fillRect(all, kPanel);
        // The bottom band takes the last 12 rows: in a corner 41 high it starts at row 29, in the
        // middle piece, 40 high, at row 28.
        band(p, QRect(0, size.height() - 12, size.width(), 12));
        break;
    case FramePiece::LeftMid:
    case FramePiece::RightMid: p.fillRect(all, kEdge); break;
    case FramePiece::MidMid: p.fillRect(all, kPanel); break;
    }
    // Painted after the band, so the outer edge runs unbroken to the bottom. The strip is 6 pixels
    // wide, at x 0 on the left and at 17 - 6 = 11 on the right.
    if (piece == FramePiece::LeftDown || piece == FramePiece::RightDown) {
        const int x = piece == FramePiece::LeftDown ? 0 : size.width() - 6;
        p.fillRect(QRect(x, 0, 6, size.height()), kEdge);
    }
    return pixmap;
}

QPixmap frameClosePicture()
{
    QPixmap pixmap(12, 12);
    pixmap.fill(kBandDark);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xc8, 0x3a, 0x3a));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(3.5, 3.5), QPointF(8.5, 8.5));
    p.drawLine(QPointF(8.5, 3.5), QPointF(3.5, 8.5));
    return pixmap;
}

QPixmap counterPicture(QSize size)
{
    // Square corners: the colour key cuts the window to its pictures' rectangles.
    QPixmap pixmap(size);
    pixmap.fill(kBandDark);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, kBandLight);
    g.setColorAt(1, kBandDark);
    p.setBrush(g);
    p.setPen(QPen(kBandDark, 1));
    // The half-pixel offset centres the 1-pixel outline on whole pixels; with antialiasing on, an
    // outline on whole coordinates would blur over two.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    // Three waiting figures on the left.
    p.setBrush(QColor(0xff, 0xd0, 0x60));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // Heads start at x 7, 14 and 21. The bodies are 7 wide and start one pixel earlier, so
        // they stand shoulder to shoulder from 6 to 27. The height is taken from the middle: at 40
        // pixels the heads lie at 12 to 17 and the bodies at 18 to 27.
        const qreal x = 7 + i * 7;
        p.drawEllipse(QRectF(x, size.height() / 2.0 - 8, 5, 5));
        p.drawRoundedRect(QRectF(x - 1, size.height() / 2.0 - 2, 7, 9), 2, 2);
    }
    return pixmap;
}

QPixmap queueWindowPicture(bool open)
{
    const QSize size(open ? 291 : 109, 82);
    QPixmap pixmap(size);
    pixmap.fill(kPanel);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The blue panel, the dark title strip with its round close mark, the arrow strip.
    p.fillRect(QRect(0, 0, size.width(), size.height()), QColor(0x2d, 0x6c, 0xb4));
    band(p, QRect(0, 0, size.width(), 21));
    // Both faces keep the close mark 23 pixels from the right edge: 291 - 268 and 109 - 86.
    const int markX = open ? 268 : 86;
    p.setBrush(QColor(0xc8, 0x3a, 0x3a));
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(QRect(markX, 3, 14, 14));
    p.drawLine(markX + 4, 7, markX + 10, 13);
    p.drawLine(markX + 10, 7, markX + 4, 13);
    const int stripX = size.width() - 18;
    p.fillRect(QRect(stripX, 21, 18, size.height() - 21), kBandDark);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    // The arrow is centred in the part below the title strip: 21 + 61 / 2 gives 51 in whole
    // numbers.
    const int cy = 21 + (size.height() - 21) / 2;
    QPainterPath arrow;
    // The open face's arrow points left, its tip at stripX + 5; the closed face's points right,
    // its tip at stripX + 12.
    if (open) {
        arrow.moveTo(stripX + 12, cy - 6);
        arrow.lineTo(stripX + 5, cy);
        arrow.lineTo(stripX + 12, cy + 6);
    } else {
        arrow.moveTo(stripX + 5, cy - 6);
        arrow.lineTo(stripX + 12, cy);
        arrow.lineTo(stripX + 5, cy + 6);
    }
    arrow.closeSubpath();
    p.drawPath(arrow);
    // The dotted divider belongs to the wide face only and stays 5 or 6 pixels clear of the title
    // strip and the bottom.
    if (open) {
        p.setPen(QPen(QColor(0xd0, 0xe0, 0xf0), 1, Qt::DotLine));
        p.drawLine(67, 26, 67, size.height() - 6);
    }
    return pixmap;
}

} // namespace dalvora::queues
