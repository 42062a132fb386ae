#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <unistd.h>

namespace dalvora::platform {
namespace {

QString fromEnv(const char* name)
{
    return QDir::cleanPath(qEnvironmentVariable(name));
}

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString programFolder()
{
    if (!qEnvironmentVariableIsEmpty("DALVORA_HOME"))
        return withoutTrailingSeparator(fromEnv("DALVORA_HOME"));
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return withoutTrailingSeparator(QDir::cleanPath(data) + QStringLiteral("/dalvora"));
}

QString windowsFolder()
{
    QString folder;
    if (!qEnvironmentVariableIsEmpty("DALVORA_RUNTIME_DIR")) {
        folder = fromEnv("DALVORA_RUNTIME_DIR");
    } else if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        folder = fromEnv("XDG_RUNTIME_DIR") + QStringLiteral("/dalvora");
    } else {
        folder = QDir::tempPath() + QStringLiteral("/dalvora-") + QString::number(getuid());
    }
    folder = withoutTrailingSeparator(folder);
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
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
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return withoutTrailingSeparator(base) + QLatin1Char('/') + relative;
}

QString computerName()
{
    QString name = QSysInfo::machineHostName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return name.left(20);
}

} // namespace dalvora::platform
