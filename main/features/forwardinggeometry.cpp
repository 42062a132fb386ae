/*
 * Stores a forwarding window's rectangle in the settings and reads it back, falling back to the
 * bottom-right corner of the screen when the stored Top is unusable.
 */
#include "features/forwardinggeometry.h"

#include "foundation/settings.h"
#include "platform/numbers.h"

namespace dalvora::features {

namespace {
using foundation::sections::kRenvoi;
namespace fkeys = foundation::keys;
} // namespace

void ForwardingGeometry::SaveFormPositions(const QRect& twips) const
{
    m_settings.EcrireParam(kRenvoi, fkeys::kLeft, QString::number(twips.x()));
    m_settings.EcrireParam(kRenvoi, fkeys::kTop, QString::number(twips.y()));
    m_settings.EcrireParam(kRenvoi, fkeys::kWidth, QString::number(twips.width()));
    m_settings.EcrireParam(kRenvoi, fkeys::kHeight, QString::number(twips.height()));
}

QRect ForwardingGeometry::RestoreFormPositions(const QRect& current, const QSize& screen) const
{
    const auto read = [this](const QString& key) {
        return int(platform::valInteger(m_settings.LireParam(kRenvoi, key)));
    };
    const int top = read(fkeys::kTop);
    // Top alone decides: a stored 0 counts as no place, and the other three values are taken as
    // they are.
    if (top > 0 && top < screen.height())
        return QRect(read(fkeys::kLeft), top, read(fkeys::kWidth), read(fkeys::kHeight));
    // On a screen 15000 wide, a window 5000 wide gets Left 15000 - (5000 + 500) = 9500.
    return QRect(screen.width() - (current.width() + kCornerMargin), screen.height() - (current.height() + kCornerMargin),
                 current.width(), current.height());
}

} // namespace dalvora::features
