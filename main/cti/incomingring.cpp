/*
 * Rings for an incoming call according to the agent's settings, read afresh at each ring, so a
 * change applies from the next call. A wave file is tried first when one is set, and a pair of
 * tones stands in when it cannot be played.
 */
#include "incomingring.h"

#include "cti/numberroutines.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "platform/sound.h"

#include <QFileInfo>

namespace dalvora::cti {

IncomingRing::IncomingRing(const foundation::Settings& settings, platform::Sound& sound,
                           const foundation::Durations& durations)
    : m_settings(settings), m_sound(sound), m_durations(durations)
{
}

void IncomingRing::JouerSonAppelEntrant()
{
    using foundation::sections::kVyl;
    if (m_settings.LireParam(kVyl, foundation::keys::kSonAppelEntrant) != foundation::values::kOui)
        return;
    const QString file = m_settings.LireParam(kVyl, foundation::keys::kFileSonAppelEntrant);
    if (trimBlanks(file).isEmpty()) {
        twoTones(kHighFrequency, kLowFrequency);
        return;
    }
    // Evaluated left to right: playback is attempted only for an existing file with an output
    // present.
    const bool played = QFileInfo(file).isFile() && m_sound.audioOutputCount() > 0 && m_sound.playWav(file);
    if (!played)
        twoTones(kLowFrequency, kHighFrequency);
}

void IncomingRing::twoTones(int first, int second)
{
    m_sound.beep(first, m_durations.ringBeep);
    m_sound.beep(second, m_durations.ringBeep);
}

} // namespace dalvora::cti
