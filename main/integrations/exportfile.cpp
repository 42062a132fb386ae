#include "integrations/exportfile.h"

#include "foundation/logs.h"
#include "platform/cp1252.h"

#include <QFile>
#include <QSaveFile>

namespace dalvora::integrations {

QByteArray ExportFile::fileBytes(const QString& content)
{
    // The reader counts eight lines of quoted values: a line break or a quote from the
    // server would shift or cut them.
    QString fieldValue = content;
    fieldValue.remove(u'\r').remove(u'\n').remove(u'"');
    const QString values[] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("C1"),
                               fieldValue, fieldValue, QStringLiteral("0tronq_code"), QStringLiteral("00")};
    QByteArray out;
    for (int i = 0; i < 8; ++i)
        out += platform::toCp1252(QStringLiteral("file2[%1]=\"").arg(i) + values[i] + QStringLiteral("\"\r\n"));
    return out;
}

QString ExportFile::localPath() const
{
    return m_appPath + QStringLiteral("/insee.txt");
}

void ExportFile::FichierInsee_Q7N(const QString& targetPath, const QString& content) const
{
    const QString local = localPath();
    QFile::remove(local);
    QFile file(local);
    if (file.open(QIODevice::WriteOnly))
        file.write(fileBytes(content));
    file.close();

    const QString place = QStringLiteral("FichierInsee_Q7N : ") + targetPath;
    QFile source(local);
    if (!source.open(QIODevice::ReadOnly)) {
        m_logs.EcrireErrLog(place, QStringLiteral("Dalvora"), source.errorString(), source.errorString());
        return;
    }
    // The copy replaces the target whole: its reader never sees a half-written file.
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit()) {
        m_logs.EcrireErrLog(place, QStringLiteral("Dalvora"), target.errorString(), target.errorString());
        return;
    }
    m_logs.TraceInfo(QStringLiteral("FichierInsee_Q7N : ") + content);
}

} // namespace dalvora::integrations
