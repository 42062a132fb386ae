/*
 * Forwards sound requests to an object created by a library that output() loads on demand, and
 * answers false, zero or silence when there is none.
 */
#include "sound.h"

#include <QCoreApplication>
#include <QDir>

namespace dalvora::platform {

QtSound::QtSound() = default;

// The output goes before its module.
QtSound::~QtSound() { m_output.reset(); }

Sound* QtSound::output() const
{
    if (!m_tried) {
        // Set before the attempt, so that a failed load is not tried again at every sound.
        m_tried = true;
        m_module.setFileName(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/dalvora/dalvora_sound")));
        using Create = Sound* (*)();
        if (const auto create = reinterpret_cast<Create>(m_module.resolve("dalvoraCreateSound")))
            m_output.reset(create());
    }
    return m_output.get();
}

bool QtSound::playWav(const QString& path)
{
    Sound* s = output();
    return s && s->playWav(path);
}

int QtSound::audioOutputCount() const
{
    const Sound* s = output();
    return s ? s->audioOutputCount() : 0;
}

void QtSound::beep(int frequency, int ms)
{
    if (Sound* s = output())
        s->beep(frequency, ms);
}

} // namespace dalvora::platform
