#pragma once
// Settings keys of the call subsystem (per-user file, section SOFTWARE\Velmor\VYL); the
// program's own forwarding destinations and RenvoiAdministratif are the foundation's.
#include <QString>

namespace dalvora::cti::keys {

// Anything but "Non": the end of the PBX's forwarding makes the agent ready.
inline const QString kFreeFinRenvoi = QStringLiteral("FreeFinRenvoi");

} // namespace dalvora::cti::keys
