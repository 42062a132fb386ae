#pragma once
// The display form of a number, shared by the call handling and the directory look-up.
#include <QString>

namespace dalvora::common {

// FormaterAffichageTel: from 7 characters on, pairs from the right joined by single
// blanks ("1234567" gives "1 23 45 67"); shorter numbers unchanged.
QString FormaterAffichageTel(const QString& numero);

} // namespace dalvora::common
