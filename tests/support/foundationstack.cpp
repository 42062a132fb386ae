/*
 * Reads test files back, builds the foundation objects in member order, since later ones take
 * earlier ones, and renders recorded messages as frames.
 */
#include "foundationstack.h"

#include "platform/cp1252.h"

#include <QFile>

namespace dalvora::test {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList readLines(const QString& path)
{
    return platform::fromCp1252(readAll(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

FoundationStack::FoundationStack(const QByteArray& gestion, const QString& protectionFile)
    : folder(gestion),
      logs(folder.path(), identity),
      registry(folder.filePath(QStringLiteral("registry.ini"))),
      protection(folder.filePath(protectionFile)),
      settings(folder.path(), logs, identity, registry, protection),
      texts(logs, settings)
{
}

QStringList RecordingSender::frames() const
{
    QStringList out;
    // The length counts Windows-1252 bytes: opcode 12 with "été" gives "0012000003été". The text
    // goes in last, so a "%1" inside it stays as it is.
    for (const auto& [opcode, text] : m_sent)
        out << QStringLiteral("%1%2%3")
                   .arg(opcode, 4, 10, QLatin1Char('0'))
                   .arg(platform::toCp1252(text).size(), 6, 10, QLatin1Char('0'))
                   .arg(text);
    return out;
}

} // namespace dalvora::test
