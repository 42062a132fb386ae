/*
 * Loads a window's rectangle from its settings section and saves it back, keeping the last
 * rectangle read or written to skip needless writes.
 */
#include "queues/windowgeometry.h"

#include "foundation/settings.h"
#include "platform/numbers.h"
#include "queues/queuesettings.h"

namespace dalvora::queues {

QRect SavedGeometry::load()
{
    const auto read = [this](const QString& key, int current) {
        return platform::toInt32(m_settings.LireParam(m_section, key)).value_or(current);
    };
    const int top = read(keys::kTop, m_geometry.y());
    const int left = read(keys::kLeft, m_geometry.x());
    const int width = read(keys::kWidth, m_geometry.width());
    const int height = read(keys::kHeight, m_geometry.height());
    m_geometry = QRect(left, top, width, height);
    // Values that fell back to the current ones count as written too, so they reach the settings
    // only once the rectangle changes.
    m_written = m_geometry;
    return m_geometry;
}

void SavedGeometry::save(const QRect& twips)
{
    m_geometry = twips;
    // Before a first load or save m_written is empty and equals nothing, so that save writes.
    if (m_written == twips)
        return;
    m_written = twips;
    m_settings.EcrireParam(m_section, keys::kTop, QString::number(twips.y()));
    m_settings.EcrireParam(m_section, keys::kLeft, QString::number(twips.x()));
    m_settings.EcrireParam(m_section, keys::kWidth, QString::number(twips.width()));
    m_settings.EcrireParam(m_section, keys::kHeight, QString::number(twips.height()));
}

} // namespace dalvora::queues
