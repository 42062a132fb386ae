/*
 * Finds examples in the README by how they begin, reading the file anew at each call; a README
 * that cannot be opened gives empty results.
 */
#include "tests/support/readmetext.h"

#include "tests/support/testpaths.h"

#include <QFile>
#include <QRegularExpression>

namespace dalvora::test {

namespace {

QString readme()
{
    QFile file(sourceDir() + QStringLiteral("/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString readmeCode(const QString& beginning)
{
    // The beginning is escaped, so its dots or brackets match literally. The code may run over a
    // line end, and the first match wins.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("`(") + QRegularExpression::escape(beginning) + QStringLiteral("[^`]*)`"))
            .match(readme());
    return m.captured(1);
}

QStringList readmeBlock(const QString& firstLine)
{
    QStringList block;
    QString indent;
    for (const QString& line : readme().split(u'\n')) {
        if (block.isEmpty()) {
            qsizetype depth = 0;
            while (depth < line.size() && line[depth] == u' ')
                ++depth;
            // Four spaces at least make a block; the first line's depth is then removed from the
            // rest, and deeper lines keep their surplus.
            if (depth >= 4 && line.mid(depth).startsWith(firstLine)) {
                indent = QString(depth, u' ');
                block.append(line.mid(depth));
            }
        } else if (line.startsWith(indent)) {
            block.append(line.mid(indent.size()));
        } else {
            // A line with less indentation ends the block, an empty one included.
            break;
        }
    }
    return block;
}

} // namespace dalvora::test
