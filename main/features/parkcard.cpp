/*
 * Keeps the state the park cards share: loaded or not, size, and a place that survives from one
 * showing to the next. load() takes the place from the settings and unload() writes it back before
 * calling the derived card's reset().
 */
#include "features/parkcard.h"

#include "foundation/logs.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

namespace dalvora::features {

namespace {
constexpr int kRightMargin = 1000;
}

QString commentOnOneLine(const QString& text)
{
    QString s = text;
    // The pair goes first so that it becomes one blank; the single replacements alone would turn
    // it into two.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

ParkCard::ParkCard(const ParkServices& services, QString section, QSize boxSize)
    : m_s(services), m_section(std::move(section)), m_initialSize(boxSize), m_size(boxSize)
{
}

void ParkCard::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // A derived card may have changed its height while it was last open, so the built size is
    // restored.
    m_size = m_initialSize;
    if (m_section.isEmpty())
        return;
    const foundation::Settings& settings = m_s.settings;
    const auto top = platform::toInt32(settings.LireParam(m_section, foundation::keys::kTop).trimmed());
    const auto left = platform::toInt32(settings.LireParam(m_section, foundation::keys::kLeft).trimmed());
    // Both values must be numbers; one missing or unreadable value discards the other too.
    if (top && left) {
        m_position = {*left, *top};
        return;
    }
    // On a screen 15360 wide, a box of 6360 gets 15360 - (6360 + 1000) = 8000.
    const int x = m_s.context.screenWidthTwips() - (m_size.width() + kRightMargin);
    settings.EcrireParam(m_section, foundation::keys::kTop, QStringLiteral("0"));
    settings.EcrireParam(m_section, foundation::keys::kLeft, QString::number(x));
    m_position = {x, 0};
}

void ParkCard::unload()
{
    if (!m_loaded)
        return;
    if (!m_section.isEmpty()) {
        m_s.settings.EcrireParam(m_section, foundation::keys::kTop, QString::number(m_position.y()));
        m_s.settings.EcrireParam(m_section, foundation::keys::kLeft, QString::number(m_position.x()));
    }
    m_loaded = false;
    // Runs with m_loaded already false, so whoever answers changed() sees an unloaded card with
    // its fields cleared.
    reset();
    Q_EMIT changed();
}

void ParkCard::display()
{
    if (m_loaded)
        Q_EMIT shown();
}

void ParkCard::trace(const QString& text) const { m_s.logs.TraceInfo(text); }

} // namespace dalvora::features
