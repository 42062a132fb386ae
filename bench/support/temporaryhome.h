#pragma once
// A benchmark's settings, databases and logs go under a HOME of its own, removed at exit, so
// that a run neither reads nor changes the user's files.
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace dalvora::bench {

class TemporaryHome {
public:
    TemporaryHome()
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace dalvora::bench
