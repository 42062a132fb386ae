#pragma once
// Settings keys of the call subsystem (per-user file, section SOFTWARE\Velmor\VYL).
#include <QString>

namespace dalvora::cti::keys {

// Destinations of the program's own forwarding of internal and external calls.
inline const QString kRenvoiVYLInt = QStringLiteral("RenvoiVYLInt");
inline const QString kRenvoiVYLExt = QStringLiteral("RenvoiVYLExt");
// "Oui": the PBX's forwarding and do-not-disturb put the agent in wrap-up rather than pause.
inline const QString kRenvoiAdministratif = QStringLiteral("RenvoiAdministratif");
// Anything but "Non": the end of the PBX's forwarding makes the agent ready.
inline const QString kFreeFinRenvoi = QStringLiteral("FreeFinRenvoi");

} // namespace dalvora::cti::keys
