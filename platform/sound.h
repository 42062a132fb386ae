#pragma once
// Sound output: the ring's wave file, the count of audio outputs and the fall-back tones.
// Logic uses the interface; tests hand it a recording fake.
#include <QString>
#include <memory>

class QSoundEffect;

namespace dalvora::platform {

class Sound {
public:
    virtual ~Sound() = default;
    // Starts playing a wave file in the background; false when playback could not start.
    virtual bool playWav(const QString& path) = 0;
    // The number of audio output devices of the machine.
    virtual int audioOutputCount() const = 0;
    // A tone of that frequency (Hz) for ms milliseconds, played after the tones asked for
    // before it. Returns at once, without running events: a caller in the middle of a
    // message must not see other messages handled meanwhile. Silent when the machine has
    // no audio output.
    virtual void beep(int frequency, int ms) = 0;
};

// Qt Multimedia on the default audio output.
class QtSound final : public Sound {
public:
    QtSound();
    ~QtSound() override;

    bool playWav(const QString& path) override;
    int audioOutputCount() const override;
    void beep(int frequency, int ms) override;

private:
    struct Tones;
    void playNextTones();

    // Kept alive while it plays; the next ring replaces it.
    std::unique_ptr<QSoundEffect> m_effect;
    std::unique_ptr<Tones> m_tones;
};

} // namespace dalvora::platform
