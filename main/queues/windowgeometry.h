#pragma once
// A window's saved geometry in twips: read from its settings section, and written back only
// when it changed, since every relayout of the wallboards saves it.
#include <QRect>
#include <QString>
#include <optional>

namespace dalvora::foundation { class Settings; }

namespace dalvora::queues {

class SavedGeometry {
public:
    SavedGeometry(const foundation::Settings& settings, QString section, QRect design)
        : m_settings(settings), m_section(std::move(section)), m_geometry(design)
    {
    }
    // Top, Left, Width and Height from the section; a value that is not a number keeps the
    // current one.
    QRect load();
    // Top, Left, Width and Height, in that order, when they changed.
    void save(const QRect& twips);
    const QRect& geometry() const { return m_geometry; }

private:
    const foundation::Settings& m_settings;
    QString m_section;
    QRect m_geometry;
    std::optional<QRect> m_written;
};

} // namespace dalvora::queues
