/*
 * Strips DDE delimiters from a copy of the value, so (01)'23' becomes 0123.
 */
#include "integrations/crmtrace.h"

#include <QRegularExpression>

namespace dalvora::integrations {

QString ddeValue(const QString& fieldValue)
{
    QString r = fieldValue;
    r.remove(QRegularExpression(QStringLiteral("[\"'\\[\\]()]")));
    return r;
}

} // namespace dalvora::integrations
