#pragma once
// JouerSonAppelEntrant: the ring of an incoming or queued call, when the agent wants one:
// the agent's wave file where it exists and an audio output can play it, two tones
// otherwise.
namespace dalvora::foundation {
class Settings;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::platform { class Sound; }

namespace dalvora::cti {

class IncomingRing {
public:
    static constexpr int kHighFrequency = 4100;
    static constexpr int kLowFrequency = 2100;

    IncomingRing(const foundation::Settings& settings, platform::Sound& sound,
                 const foundation::Durations& durations);

    // SonAppelEntrant "Oui" (exactly) rings. No file set: high then low tone; a file that is
    // missing, no audio output or a playback that does not start: low then high.
    void JouerSonAppelEntrant();

private:
    void twoTones(int first, int second);

    const foundation::Settings& m_settings;
    platform::Sound& m_sound;
    const foundation::Durations& m_durations;
};

} // namespace dalvora::cti
