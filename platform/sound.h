#pragma once
// Sound output: the ring's wave file, the count of audio outputs and the fall-back tones.
// Logic uses the interface; tests hand it a recording fake.
#include <QLibrary>
#include <QString>
#include <memory>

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

// Qt Multimedia on the default audio output. Its module (dalvora_sound, in ../lib/dalvora from
// the program's folder) is loaded at the first sound asked for, so that a start loads none of the media libraries.
// Without the module the machine counts no audio output and plays nothing.
class QtSound final : public Sound {
public:
    QtSound();
    ~QtSound() override;

    bool playWav(const QString& path) override;
    int audioOutputCount() const override;
    void beep(int frequency, int ms) override;

private:
    Sound* output() const;

    mutable QLibrary m_module;
    mutable std::unique_ptr<Sound> m_output;
    mutable bool m_tried = false;
};

} // namespace dalvora::platform
