#pragma once
// Settings keys of the agent subsystem (per-user file, section SOFTWARE\Velmor\VYL).
#include <QString>

namespace dalvora::agent::keys {

// Destination of the forwarding of all calls while the agent is away (PBX 102).
inline const QString kRenvoiVYLALL = QStringLiteral("RenvoiVYLALL");

} // namespace dalvora::agent::keys
