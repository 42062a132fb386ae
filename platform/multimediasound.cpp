// The sound output on Qt Multimedia, built as a module of its own: the media libraries and
// their codecs are loaded with it, at the first sound the program makes, not at its start.
#include "sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>
#include <cmath>
#include <numbers>
#include <utility>

namespace dalvora::platform {

namespace {

constexpr int kSampleRate = 22050;
constexpr double kAmplitude = 0.4 * 32767;

QByteArray tone(int frequency, int ms)
{
    const int samples = kSampleRate * ms / 1000;
    QByteArray pcm(samples * int(sizeof(qint16)), Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kSampleRate;
        out[i] = qToLittleEndian(qint16(kAmplitude * std::sin(2 * std::numbers::pi * frequency * t)));
    }
    return pcm;
}

} // namespace

// Qt Multimedia on the default audio output.
class MultimediaSound final : public Sound {
public:
    MultimediaSound();
    ~MultimediaSound() override;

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

// The tones asked for: those playing, and those that follow once they have played.
struct MultimediaSound::Tones {
    QByteArray playing;
    QByteArray pending;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;
};

MultimediaSound::MultimediaSound() : m_tones(std::make_unique<Tones>()) {}
MultimediaSound::~MultimediaSound() = default;

bool MultimediaSound::playWav(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (m_effect->status() == QSoundEffect::Error)
        return false;
    // Played as soon as it is loaded, if it is still loading.
    m_effect->play();
    return true;
}

int MultimediaSound::audioOutputCount() const { return int(QMediaDevices::audioOutputs().size()); }

void MultimediaSound::beep(int frequency, int ms)
{
    if (frequency <= 0 || ms <= 0)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    Tones& t = *m_tones;
    t.pending += tone(frequency, ms);
    if (!t.sink) {
        t.sink = std::make_unique<QAudioSink>(device, format);
        // Queued: the next tones start outside the sink's own signal.
        QObject::connect(
            t.sink.get(), &QAudioSink::stateChanged, t.sink.get(),
            [this](QAudio::State state) {
                if (state == QAudio::IdleState)
                    playNextTones();
            },
            Qt::QueuedConnection);
    }
    if (t.sink->state() != QAudio::ActiveState)
        playNextTones();
}

void MultimediaSound::playNextTones()
{
    Tones& t = *m_tones;
    t.sink->stop();
    t.buffer.close();
    if (t.pending.isEmpty())
        return;
    t.playing = std::exchange(t.pending, QByteArray());
    t.buffer.setBuffer(&t.playing);
    t.buffer.open(QIODevice::ReadOnly);
    t.sink->start(&t.buffer);
}

} // namespace dalvora::platform

extern "C" Q_DECL_EXPORT dalvora::platform::Sound* dalvoraCreateSound()
{
    return new dalvora::platform::MultimediaSound;
}
