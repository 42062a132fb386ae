/*
 * Points DALVORA_HOME at a temporary folder for the object's lifetime, then puts the earlier value
 * back.
 */
#include "tempprogramfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dalvora::test {

// The old value is saved in the initialisers, before the body overwrites it. m_hadHome tells a
// variable that was unset from one set to an empty text, which qgetenv alone cannot.
TempProgramFolder::TempProgramFolder(const QByteArray& gestion)
    : m_previousHome(qgetenv("DALVORA_HOME")), m_hadHome(qEnvironmentVariableIsSet("DALVORA_HOME"))
{
    QDir(m_dir.path()).mkpath(QStringLiteral("file"));
    if (!gestion.isEmpty())
        write(QStringLiteral("file/gestion.txt"), gestion);
    qputenv("DALVORA_HOME", QFile::encodeName(m_dir.path()));
}

TempProgramFolder::~TempProgramFolder()
{
    if (m_hadHome)
        qputenv("DALVORA_HOME", m_previousHome);
    else
        qunsetenv("DALVORA_HOME");
}

QByteArray TempProgramFolder::read(const QString& relative) const
{
    QFile f(filePath(relative));
    // A file that cannot be opened reads as empty, just like an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempProgramFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString full = filePath(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace dalvora::test
