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
    const auto read = [this](const QString& key) {
        return int(platform::valInteger(m_settings.LireParam(sections::kRenvoi, key)));
    };
    const int top = read(keys::kTop);
    if (top > 0 && top < screen.height())
        return QRect(read(keys::kLeft), top, read(keys::kWidth), read(keys::kHeight));
    return QRect(screen.width() - (current.width() + kCornerMargin), screen.height() - (current.height() + kCornerMargin),
                 current.width(), current.height());
}

} // namespace dalvora::features
