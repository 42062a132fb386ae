/*
 * Finds the wait declarations in a header's text with one regular expression, without compiling
 * it.
 */
#include "waitregistry.h"

#include <QRegularExpression>

namespace dalvora::test::waitregistry {

QList<Declared> declared(const QByteArray& header)
{
    static const QRegularExpression site(QStringLiteral(
        R"re(\bWaitSite\s+k(\w+)\s*\{\s*"(\w+)"\s*(?:,\s*"((?:[^"\\]|\\.)*)"\s*)?\}\s*;)re"));
    const QString text = QString::fromUtf8(header);
    QList<Declared> found;
    for (auto it = site.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.append({m.captured(1), m.captured(2), m.captured(3), int(text.left(m.capturedStart()).count(u'\n')) + 1});
    }
    return found;
}

} // namespace dalvora::test::waitregistry
