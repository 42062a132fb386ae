#pragma once
// The window geometry that the three forwarding dialogs share, in twips, in the per-user
// section SOFTWARE\Velmor\VYL\Renvoi.
#include <QRect>
#include <QSize>

namespace dalvora::foundation { class Settings; }

namespace dalvora::features {

class ForwardingGeometry {
public:
    // The distance from the screen's bottom-right corner of a window that has no stored place.
    static constexpr int kCornerMargin = 500;

    explicit ForwardingGeometry(foundation::Settings& settings) : m_settings(settings) {}

    // Left, Top, Width and Height, in that order.
    void SaveFormPositions(const QRect& twips) const;
    // The stored geometry when its Top lies on the screen (above 0, below its height);
    // otherwise the window, at its current size, in the bottom-right corner.
    QRect RestoreFormPositions(const QRect& current, const QSize& screen) const;

private:
    foundation::Settings& m_settings;
};

} // namespace dalvora::features
