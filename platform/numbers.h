#pragma once
// Number conversions with the semantics the program's texts rely on.
#include <QString>
#include <optional>
#include <span>

namespace dalvora::platform {

// Leading-number reading: blanks are skipped, then an optional sign, digits, a decimal
// point and an exponent are read as far as they go; "12ab" is 12, "ab" is 0.
double val(QStringView text);
// val() truncated to a 64-bit integer (0 when out of range).
qint64 valInteger(QStringView text);

// Failing conversions: the whole text (blanks around it allowed) must be a number;
// decimals round half to even; out of range or not a number gives no value.
std::optional<qint16> toInt16(QStringView text);
std::optional<qint32> toInt32(QStringView text);
std::optional<double> toDouble(QStringView text);

// Decimal text of n, as QString::number(n) writes it, for the numbers every event turns
// into text (references, record indexes) without the general conversion's cost.
// writeDecimal() fills the end of buffer and gives the view of the digits, for a lookup
// that needs no text of its own.
QStringView writeDecimal(qint64 n, std::span<char16_t, 20> buffer);
QString decimal(qint64 n);

} // namespace dalvora::platform
