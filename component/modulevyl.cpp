/*
 * Keeps the state shared by the component's objects and appends trace lines to the file set by
 * TraceFileDebug.
 */
#include "modulevyl.h"

#include "apivyl.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

namespace dalvora::component {

// Left to the QObject destructor, these children would be deleted only after this object's members
// are gone.
ModuleVYL::~ModuleVYL()
{
    // The callbacks still registered go first, while the flag they clear is alive.
    qDeleteAll(findChildren<ClassVYL*>(Qt::FindDirectChildrenOnly));
}

bool ModuleVYL::TraceFileDebug(const QString& file)
{
    m_fileDebug = file;
    return true;
}

void ModuleVYL::WriteFileDebug(const QString& text) const
{
    // Only the test ignores blanks around the path; the file is opened under the path as it was
    // given.
    if (m_fileDebug.trimmed().isEmpty())
        return;
    QFile f(m_fileDebug);
    if (!f.open(QIODevice::Append | QIODevice::WriteOnly))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString line = QLocale::system().toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
                         now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("  ") + text + u'\n';
    f.write(line.toLocal8Bit());
}

} // namespace dalvora::component
