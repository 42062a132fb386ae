#include "fieldnumbers.h"

#include <cmath>

namespace dalvora::component {

namespace {

// The index past the sign at i, if there is one.
qsizetype skipSign(QStringView s, qsizetype i)
{
    return i < s.size() && (s[i] == u'+' || s[i] == u'-') ? i + 1 : i;
}

// The index past the ASCII digits from i.
qsizetype skipDigits(QStringView s, qsizetype i)
{
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
        ++i;
    return i;
}

// Length of the number at the start of s (after the blanks at `start`), 0 when none.
qsizetype numberLength(QStringView s, qsizetype start)
{
    const qsizetype integer = skipSign(s, start);
    qsizetype i = skipDigits(s, integer);
    qsizetype digits = i - integer;
    if (i < s.size() && s[i] == u'.') {
        const qsizetype fraction = i + 1;
        i = skipDigits(s, fraction);
        digits += i - fraction;
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        const qsizetype exponent = skipSign(s, i + 1);
        const qsizetype end = skipDigits(s, exponent);
        if (end > exponent)
            i = end;
    }
    return i - start;
}

qsizetype skipBlanks(QStringView s, qsizetype i = 0)
{
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    return i;
}

bool roundedFits(double v, int bits, qint64& out)
{
    const double r = std::nearbyint(v); // the default rounding mode rounds halves to even
    const double bound = std::ldexp(1.0, bits - 1);
    if (!std::isfinite(r) || r < -bound || r >= bound)
        return false;
    out = qint64(r);
    return true;
}

} // namespace

double leadingValue(QStringView field)
{
    const qsizetype start = skipBlanks(field);
    const qsizetype n = numberLength(field, start);
    if (n == 0)
        return 0.0;
    return field.mid(start, n).toString().toDouble();
}

qint64 leadingInteger(QStringView field, int bits)
{
    qint64 v = 0;
    return roundedFits(leadingValue(field), bits, v) ? v : 0;
}

std::optional<qint32> exactInteger(QStringView field)
{
    const qsizetype start = skipBlanks(field);
    const qsizetype n = numberLength(field, start);
    if (n == 0 || skipBlanks(field, start + n) != field.size())
        return std::nullopt;
    qint64 v = 0;
    if (!roundedFits(field.mid(start, n).toString().toDouble(), 32, v))
        return std::nullopt;
    return qint32(v);
}

QString leadingValueText(QStringView field)
{
    return QString::number(leadingValue(field), 'g', 15);
}

} // namespace dalvora::component
