/*
 * Paints a small pixmap for an agent state with plain shapes. statePicture picks the drawing and
 * uses person or light where several states share a shape and differ in colour. Coordinates are
 * fractions of the side length, so the drawings scale to the size asked for.
 */
#include "supervision/windows/statepictures.h"

#include <QPainter>
#include <QPainterPath>

namespace dalvora::supervision {

namespace {

// Draws the head, then the body. With s = 20 the head is 7.2 wide from x = 6.4, which centres it
// at 10.
void person(QPainter& p, int s, const QColor& shirt)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xc8, 0xa0));
    p.drawEllipse(QRectF(s * 0.32, s * 0.05, s * 0.36, s * 0.36));
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(s * 0.18, s * 0.45, s * 0.64, s * 0.5), s * 0.15, s * 0.15);
}

// A light of the agent window: a dark housing with one lit disc.
void light(QPainter& p, int s, const QColor& lit)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(QRectF(s * 0.15, s * 0.05, s * 0.7, s * 0.9), s * 0.15, s * 0.15);
    p.setBrush(lit);
    p.drawEllipse(QRectF(s * 0.27, s * 0.27, s * 0.46, s * 0.46));
}

} // namespace

// Each call paints afresh; nothing is cached. None gives a null pixmap, whatever the size.
QPixmap statePicture(StatePicture picture, int s)
{
    if (picture == StatePicture::None)
        return {};
    QPixmap pixmap(s, s);
    // A new pixmap's contents are undefined, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case StatePicture::None: break;
    case StatePicture::Logout:
        person(p, s, QColor(0x80, 0x80, 0x80));
        // The cross comes after the person so that it lies on top.
        p.setPen(QPen(QColor(0xd0, 0, 0), s * 0.14));
        p.drawLine(QPointF(s * 0.15, s * 0.15), QPointF(s * 0.85, s * 0.85));
        p.drawLine(QPointF(s * 0.85, s * 0.15), QPointF(s * 0.15, s * 0.85));
        break;
    case StatePicture::Connected: person(p, s, QColor(0x20, 0xa0, 0x30)); break;
    case StatePicture::Available:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.drawRoundedRect(QRectF(s * 0.3, 0, s * 0.4, s), s * 0.1, s * 0.1);
        p.setBrush(QColor(0x50, 0x10, 0x10));
        p.drawEllipse(QRectF(s * 0.38, s * 0.06, s * 0.24, s * 0.24));
        p.setBrush(QColor(0x50, 0x40, 0x10));
        p.drawEllipse(QRectF(s * 0.38, s * 0.38, s * 0.24, s * 0.24));
        // Only the lowest disc is bright; the two above are dimmed.
        p.setBrush(QColor(0x20, 0xe0, 0x20));
        p.drawEllipse(QRectF(s * 0.38, s * 0.70, s * 0.24, s * 0.24));
        break;
    case StatePicture::Communication: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xc8, 0xa0));
        p.drawRoundedRect(QRectF(s * 0.25, s * 0.45, s * 0.5, s * 0.5), s * 0.15, s * 0.15);
        QPainterPath handset;
        handset.moveTo(s * 0.1, s * 0.35);
        // The control point on the top edge bends the line, whose highest point is at 0.175 s,
        // halfway between 0.35 and 0.
        handset.quadTo(s * 0.5, s * 0.0, s * 0.9, s * 0.35);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), s * 0.18, Qt::SolidLine, Qt::RoundCap));
        // Without this the open curve would be filled with the body's brush.
        p.setBrush(Qt::NoBrush);
        p.drawPath(handset);
        break;
    }
    case StatePicture::WrapUp: light(p, s, QColor(0x20, 0x60, 0xff)); break;
    case StatePicture::PersonalPause: light(p, s, QColor(0x8b, 0x50, 0x20)); break;
    case StatePicture::AdministrativePause: light(p, s, QColor(0x00, 0xd0, 0xd0)); break;
    case StatePicture::Busy: light(p, s, QColor(0xff, 0x90, 0x00)); break;
    }
    return pixmap;
}

} // namespace dalvora::supervision
