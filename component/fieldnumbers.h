#pragma once
// Field conversions of the event texts as the component reads them.
#include <QString>
#include <optional>

namespace dalvora::component {

// The value the field begins with, blanks skipped ("12ab" is 12, "ab" is 0).
double leadingValue(QStringView field);
// leadingValue rounded to the nearest whole number (halves to even) of that width in bits;
// 0 when it does not fit.
qint64 leadingInteger(QStringView field, int bits);
// The whole field (blanks around it allowed) as a decimal number rounded to 32 bits; none
// when empty, not a number or out of range.
std::optional<qint32> exactInteger(QStringView field);
// leadingValue written back as decimal text: "0042" is "42", "" is "0".
QString leadingValueText(QStringView field);

} // namespace dalvora::component
