#include "numbers.h"

#include <cmath>
#include <limits>
#include <string>

namespace dalvora::platform {
namespace {

bool isSkippedBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads the longest number at the start of text (blanks inside are skipped, as the old
// leading-number reading did). Returns the characters consumed, 0 when there is no number.
qsizetype scanNumber(QStringView text, std::string& out)
{
    qsizetype i = 0;
    auto skip = [&] { while (i < text.size() && isSkippedBlank(text[i])) ++i; };
    skip();
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        out += char(text[i].unicode());
        ++i;
        skip();
    }
    bool digits = false;
    while (i < text.size() && (isDigit(text[i]) || isSkippedBlank(text[i]))) {
        if (isDigit(text[i])) {
            out += char(text[i].unicode());
            digits = true;
        }
        ++i;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        out += '.';
        ++i;
        while (i < text.size() && (isDigit(text[i]) || isSkippedBlank(text[i]))) {
            if (isDigit(text[i])) {
                out += char(text[i].unicode());
                digits = true;
            }
            ++i;
        }
    }
    if (!digits)
        return 0;
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            exp += char(text[j++].unicode());
        bool expDigits = false;
        while (j < text.size() && isDigit(text[j])) {
            exp += char(text[j++].unicode());
            expDigits = true;
        }
        if (expDigits) {
            out += exp;
            i = j;
        }
    }
    return i;
}

// A plain integer of up to nine digits, the usual case, is exact without the general reading
// (whose conversion through text and strtod costs far more than the digits).
std::optional<qint32> plainInteger(QStringView t)
{
    qsizetype i = 0;
    const bool negative = !t.isEmpty() && t[0] == QLatin1Char('-');
    if (!t.isEmpty() && (negative || t[0] == QLatin1Char('+')))
        ++i;
    const qsizetype digits = t.size() - i;
    if (digits < 1 || digits > 9)
        return std::nullopt;
    qint32 n = 0;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i]))
            return std::nullopt;
        n = n * 10 + (t[i].unicode() - u'0');
    }
    return negative ? -n : n;
}

template <typename T>
std::optional<T> toInteger(QStringView text)
{
    const QStringView t = text.trimmed();
    // An empty field is the commonest text that is no number: spared the general reading.
    if (t.isEmpty())
        return std::nullopt;
    if (const std::optional<qint32> n = plainInteger(t)) {
        if (*n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
            return std::nullopt;
        return T(*n);
    }
    const std::optional<double> d = toDouble(t);
    if (!d)
        return std::nullopt;
    const double r = std::nearbyint(*d); // the default rounding mode: half to even
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(r);
}

} // namespace

double val(QStringView text)
{
    std::string number;
    if (scanNumber(text, number) == 0)
        return 0.0;
    const double d = std::strtod(number.c_str(), nullptr);
    return std::isfinite(d) ? d : 0.0;
}

qint64 valInteger(QStringView text)
{
    const double d = std::trunc(val(text));
    if (d < -9.2e18 || d > 9.2e18)
        return 0;
    return qint64(d);
}

std::optional<double> toDouble(QStringView text)
{
    const QStringView t = text.trimmed();
    std::string number;
    const qsizetype used = scanNumber(t, number);
    if (used == 0 || used != t.size())
        return std::nullopt;
    const double d = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<qint16> toInt16(QStringView text) { return toInteger<qint16>(text); }
std::optional<qint32> toInt32(QStringView text) { return toInteger<qint32>(text); }

QStringView writeDecimal(qint64 n, std::span<char16_t, 20> buffer)
{
    // Counted down as unsigned so that the most negative number has its digits too.
    quint64 rest = n < 0 ? 0 - quint64(n) : quint64(n);
    std::size_t start = buffer.size();
    do {
        buffer[--start] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (n < 0)
        buffer[--start] = u'-';
    return QStringView(buffer.data() + start, qsizetype(buffer.size() - start));
}

QString decimal(qint64 n)
{
    char16_t buffer[20];
    return writeDecimal(n, buffer).toString();
}

} // namespace dalvora::platform
