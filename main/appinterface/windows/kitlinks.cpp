#include "kitlinks.h"

#include "appinterface/kitview.h"

#include <QPainter>
#include <QPolygon>
#include <vector>

namespace dalvora::appinterface {

namespace {

struct Segment {
    int telephone;
    int number;
    QPolygon trace;
};

// Phone 1's segments 1-3 lead to the agent's phone, 2-4 to phone 3: segments 2 and 3, the
// two paths' common part, leave phone 1; segment 1 goes on to the agent, segment 4 down to
// phone 3, so either path shown alone is whole and shows nothing of the other.
const std::vector<Segment>& segments()
{
    static const std::vector<Segment> kSegments = {
        {1, 2, QPolygon({QPoint(190, 64), QPoint(208, 64)})},
        {1, 3, QPolygon({QPoint(208, 64), QPoint(225, 64)})},
        {1, 1, QPolygon({QPoint(225, 64), QPoint(260, 64), QPoint(260, 206), QPoint(414, 206)})},
        {1, 4, QPolygon({QPoint(225, 64), QPoint(225, 372), QPoint(190, 372)})},
        {2, 1, QPolygon({QPoint(190, 214), QPoint(290, 214)})},
        {2, 2, QPolygon({QPoint(290, 214), QPoint(350, 214)})},
        {2, 3, QPolygon({QPoint(350, 214), QPoint(414, 214)})},
        {3, 1, QPolygon({QPoint(190, 364), QPoint(340, 364)})},
        {3, 2, QPolygon({QPoint(340, 364), QPoint(340, 222)})},
        {3, 3, QPolygon({QPoint(340, 222), QPoint(414, 222)})},
    };
    return kSegments;
}

QColor colour(int telephone)
{
    switch (telephone) {
    case 1:
        return Qt::red;
    case 2:
        return QColor(0, 160, 0);
    default:
        return Qt::blue;
    }
}

} // namespace

KitLinks::KitLinks(const KitView& view, QWidget* parent) : QWidget(parent), m_view(view)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 240, 246));
    setPalette(pal);
}

void KitLinks::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Segment& s : segments()) {
        if (!m_view.segmentVisible(s.telephone, s.number))
            continue;
        p.setPen(QPen(colour(s.telephone), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(s.trace);
    }
}

} // namespace dalvora::appinterface
