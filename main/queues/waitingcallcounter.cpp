/*
 * Holds the text, visibility and position of the floating total, reading the saved position on
 * first use. Updates from the queues pass through ensureLoaded and end in setShown, whose
 * changed() announces text and visibility together. A drag writes the new position straight to the
 * settings.
 */
#include "queues/waitingcallcounter.h"

#include "foundation/settings.h"
#include "platform/numbers.h"
#include "queues/queuesettings.h"

namespace dalvora::queues {

WaitingCallCounter::WaitingCallCounter(const foundation::Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
}

void WaitingCallCounter::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before loaded() goes out, so a slot that calls back in does not load again.
    m_loaded = true;
    const auto read = [this](const QString& key) {
        return int(platform::valInteger(m_settings.LireParam(sections::kFormAttNombre, key)));
    };
    m_position = QPoint(read(keys::kLeft), read(keys::kTop));
    Q_EMIT loaded();
}

void WaitingCallCounter::SetAttente(qint32 total)
{
    ensureLoaded();
    m_text = QString::number(total);
    // Read at every call: a changed setting takes effect at the next change in the queues.
    setShown(m_settings.LireParam(sections::kConfigAttente, keys::kAffichageAttNombre) != values::kNon);
}

void WaitingCallCounter::RazAttente(qint32)
{
    ensureLoaded();
    setShown(false);
}

void WaitingCallCounter::close() { setShown(false); }

void WaitingCallCounter::savePosition(QPoint twips)
{
    m_position = twips;
    m_settings.EcrireParam(sections::kFormAttNombre, keys::kTop, QString::number(twips.y()));
    m_settings.EcrireParam(sections::kFormAttNombre, keys::kLeft, QString::number(twips.x()));
}

void WaitingCallCounter::NbAttTxt_DblClick() { Q_EMIT wallboardRequested(); }

void WaitingCallCounter::setShown(bool shown)
{
    // An unchanged state is not filtered out: a total going from 3 to 4 while shown must still
    // emit changed().
    m_shown = shown;
    Q_EMIT changed();
}

} // namespace dalvora::queues
