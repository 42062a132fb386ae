#pragma once
// The display form of a number, shared by the call handling and the directory look-up, and
// the international form that the automation classes accept.
#include <QString>

namespace dalvora::common {

// FormaterAffichageTel: from 7 characters on, pairs from the right joined by single
// blanks ("1234567" gives "1 23 45 67"); shorter numbers unchanged.
QString FormaterAffichageTel(const QString& numberValue);

// "+<country> <number>": the number alone for the own country, "00" before the whole text
// ("00+44 20...") for another; any other text unchanged.
QString internationalNumber(const QString& numberValue, const QString& countryPrefix);

} // namespace dalvora::common
