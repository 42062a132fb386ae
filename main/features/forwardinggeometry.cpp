#include "features/forwardinggeometry.h"

#include "features/featuresettings.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

namespace dalvora::features {

void ForwardingGeometry::SaveFormPositions(const QRect& twips) const
{
    m_settings.EcrireParam(sections::kRenvoi, keys::kLeft, QString::number(twips.x()));
    m_settings.EcrireParam(sections::kRenvoi, keys::kTop, QString::number(twips.y()));
    m_settings.EcrireParam(sections::kRenvoi, keys::kWidth, QString::number(twips.width()));
    m_settings.EcrireParam(sections::kRenvoi, keys::kHeight, QString::number(twips.height()));
}

QRect ForwardingGeometry::RestoreFormPositions(const QRect& current, const QSize& screen) const
{
    const auto lire = [this](const QString& key) {
        return int(platform::valInteger(m_settings.LireParam(sections::kRenvoi, key)));
    };
    const int top = lire(keys::kTop);
    if (top > 0 && top < screen.height())
        return QRect(lire(keys::kLeft), top, lire(keys::kWidth), lire(keys::kHeight));
    return QRect(screen.width() - (current.width() + kMargeCoin), screen.height() - (current.height() + kMargeCoin),
                 current.width(), current.height());
}

} // namespace dalvora::features
