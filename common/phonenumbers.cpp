/*
 * Splits a number into pairs for display and rewrites a "+<country> <number>" text for dialling;
 * both work on the text alone.
 */
#include "phonenumbers.h"

namespace dalvora::common {

namespace {
constexpr qsizetype kMinDisplay = 7;
} // namespace

QString FormaterAffichageTel(const QString& numberValue)
{
    if (numberValue.size() < kMinDisplay)
        return numberValue;
    QString out;
    qsizetype end = numberValue.size();
    while (end > 0) {
        // The last piece may be a single character: for "1234567", end goes 7, 5, 3, 1, and the
        // final step takes "1" with no blank before it.
        const qsizetype start = qMax<qsizetype>(0, end - 2);
        out.prepend(numberValue.mid(start, end - start));
        if (start > 0)
            out.prepend(QLatin1Char(' '));
        end = start;
    }
    return out;
}

QString internationalNumber(const QString& numberValue, const QString& countryPrefix)
{
    const qsizetype white = numberValue.indexOf(u' ');
    if (!numberValue.startsWith(u'+') || white <= 0)
        return numberValue;
    if (numberValue.mid(1, white - 1) == countryPrefix)
        return numberValue.mid(white + 1);
    return QStringLiteral("00") + numberValue;
}

} // namespace dalvora::common
