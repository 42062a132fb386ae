/*
 * Paints a telephone picture and turns a left press and release on it into clicked(). The colour
 * is worked out afresh in paintEvent() from the line's Etat, with no copy kept here, so a new
 * state shows at the next repaint. For a line that estTelephone() refuses, the colour is fixed and
 * the mouse is ignored.
 */
#include "kittelephone.h"

#include "appinterface/kitdata.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace dalvora::appinterface {

KitTelephone::KitTelephone(const KitData& data, int ligne, QWidget* parent)
    : QWidget(parent), m_data(data), m_ligne(ligne)
{
    if (KitData::estTelephone(ligne))
        setCursor(Qt::PointingHandCursor);
}

QColor KitTelephone::couleur() const
{
    if (!KitData::estTelephone(m_ligne))
        return QColor(70, 90, 120);
    // States without a case of their own share the green of the default.
    switch (m_data.ligne(m_ligne).Etat) {
    case etatkit::kSonne:
        return QColor(230, 140, 30);
    case etatkit::kLibre:
        return QColor(120, 120, 120);
    case etatkit::kConference:
        return QColor(60, 110, 200);
    default:
        return QColor(40, 150, 70);
    }
}

void KitTelephone::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    const QColor c = couleur();
    // The base of the set, then the handset lying on it.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.45, r.width() * 0.7,
                             r.height() * 0.5),
                      4, 4);
    QPainterPath combine;
    combine.moveTo(r.left(), r.top() + r.height() * 0.35);
    combine.quadTo(r.center().x(), r.top() - r.height() * 0.1, r.right(), r.top() + r.height() * 0.35);
    p.setPen(QPen(c.darker(130), r.height() * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(combine);
    p.setPen(QPen(Qt::white, 1.5));
    // Nine keypad dots: columns at 35, 50 and 65 % of the width, rows at 58, 70 and 82 % of the
    // height.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawPoint(QPointF(r.left() + r.width() * (0.35 + 0.15 * j), r.top() + r.height() * (0.58 + 0.12 * i)));
    if (m_enfonce) {
        p.setPen(QPen(Qt::black, 1));
        // The half-pixel inset centres the one-pixel line on the outermost pixels, so it is not
        // cut off.
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void KitTelephone::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !KitData::estTelephone(m_ligne))
        return;
    m_enfonce = true;
    update();
}

void KitTelephone::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_enfonce || event->button() != Qt::LeftButton)
        return;
    // Reset even when the release falls outside, so the border does not stay drawn.
    m_enfonce = false;
    update();
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace dalvora::appinterface
