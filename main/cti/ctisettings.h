#pragma once
// Settings keys of the call subsystem (per-user file, section SOFTWARE\Velmor\VYL).
#include <QString>

namespace dalvora::cti::keys {

// Destinations of the program's own forwarding of internal and external calls.
inline const QString kRenvoiVYLInt = QStringLiteral("RenvoiVYLInt");
inline const QString kRenvoiVYLExt = QStringLiteral("RenvoiVYLExt");

} // namespace dalvora::cti::keys
