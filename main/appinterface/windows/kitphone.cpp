/*
 * Draws a telephone whose colour is read from the kit's data at each paint, so a caller only has
 * to call update() after a state change. A click is a left press followed by a release over the
 * picture; m_pressed links the two and also draws the border. Lines that are not phones get a
 * fixed colour and no clicks.
 */
#include "kitphone.h"

#include "appinterface/kitdata.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace dalvora::appinterface {

KitPhone::KitPhone(const KitData& kit, int line, QWidget* parent)
    : QWidget(parent), m_data(kit), m_line(line)
{
    if (KitData::isPhone(line))
        setCursor(Qt::PointingHandCursor);
}

QColor KitPhone::colour() const
{
    // Tested first, so the line's state is not looked up for a number that is no phone.
    if (!KitData::isPhone(m_line))
        return QColor(70, 90, 120);
    switch (m_data.line(m_line).Etat) {
    case kitstate::kRinging:
        return QColor(230, 140, 30);
    case kitstate::kIdle:
        return QColor(120, 120, 120);
    case kitstate::kConference:
        return QColor(60, 110, 200);
    default:
        return QColor(40, 150, 70);
    }
}

void KitPhone::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    const QColor c = colour();
    // The base of the set, then the handset lying on it.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.45, r.width() * 0.7,
                             r.height() * 0.5),
                      4, 4);
    QPainterPath combine;
    combine.moveTo(r.left(), r.top() + r.height() * 0.35);
    // With a 48-pixel widget the ends lie at y = 18 and the control point at y = 0, so the arc
    // peaks at y = 9.
    combine.quadTo(r.center().x(), r.top() - r.height() * 0.1, r.right(), r.top() + r.height() * 0.35);
    p.setPen(QPen(c.darker(130), r.height() * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(combine);
    p.setPen(QPen(Qt::white, 1.5));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawPoint(QPointF(r.left() + r.width() * (0.35 + 0.15 * j), r.top() + r.height() * (0.58 + 0.12 * i)));
    if (m_pressed) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void KitPhone::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !KitData::isPhone(m_line))
        return;
    m_pressed = true;
    update();
}

void KitPhone::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    update();
    // A release outside the picture cancels the click.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace dalvora::appinterface
