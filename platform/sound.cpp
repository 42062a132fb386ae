#include "sound.h"

#include "clock.h"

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

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

bool QtSound::playWav(const QString& path)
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

int QtSound::audioOutputCount() const { return int(QMediaDevices::audioOutputs().size()); }

void QtSound::beep(int frequency, int ms)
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
    QByteArray pcm = tone(frequency, ms);
    QBuffer buffer(&pcm);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    sink.start(&buffer);
    pumpEvents(ms);
    sink.stop();
}

} // namespace dalvora::platform
