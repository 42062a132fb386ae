#pragma once
// Field conversions of the event texts as the component reads them.
#include <QString>
#include <optional>

namespace dalvora::component {

// The value the field begins with, blanks skipped ("12ab" is 12, "ab" is 0).
double valeurEnTete(QStringView champ);
// valeurEnTete rounded to the nearest whole number (halves to even) of that width in bits;
// 0 when it does not fit.
qint64 nombre(QStringView champ, int bits);
// The whole field (blanks around it allowed) as a decimal number rounded to 32 bits; none
// when empty, not a number or out of range.
std::optional<qint32> nombreExact(QStringView champ);
// valeurEnTete written back as decimal text: "0042" is "42", "" is "0".
QString nombreEnTexte(QStringView champ);

} // namespace dalvora::component
