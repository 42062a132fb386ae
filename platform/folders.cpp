/*
 * Works out the program's folders from environment variables, the shared hand-off header and the
 * executable's place, and turns Windows-style relative paths into local ones. Nothing is cached:
 * each call computes its result again.
 */
#include "folders.h"

#include "common/dialhandoff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace dalvora::platform {
namespace {

QString fromEnv(const char* name)
{
    return QDir::cleanPath(qEnvironmentVariable(name));
}

QString withoutTrailingSeparator(QString path)
{
    // The size test keeps the root folder "/" from becoming an empty path.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString programFolder()
{
    return QDir::cleanPath(QFile::decodeName(handoff::programFolder().c_str()));
}

// The telephony provider computes the same folder with the same header.
QString windowsFolder()
{
    return QFile::decodeName(handoff::windowsFolder().c_str());
}

QString shippedDataFolder()
{
    if (!qEnvironmentVariableIsEmpty("DALVORA_SHARE"))
        return withoutTrailingSeparator(fromEnv("DALVORA_SHARE"));
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/dalvora"));
}

QString joinWindowsPath(const QString& base, const QString& windowsRelative)
{
    QString relative = windowsRelative;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // All leading separators go, so "\file\a.txt" under "/srv/d/" gives "/srv/d/file/a.txt".
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return withoutTrailingSeparator(base) + QLatin1Char('/') + relative;
}

QString computerName()
{
    QString name = QSysInfo::machineHostName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // A dot in first place does not cut, as that would leave an empty name.
    if (dot > 0)
        name.truncate(dot);
    return name.left(20);
}

} // namespace dalvora::platform
