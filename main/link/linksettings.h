#pragma once
// Settings keys of the CTI link (section CONNEXION).
#include <QString>

namespace dalvora::link::keys {

// NAMESERVEUR and NUMSOCKET, in the station file, are the foundation's.
inline const QString kDebug = QStringLiteral("Debug"); // per-user file, "Oui" shows the window
inline constexpr quint16 kDefaultPort = 4242;

} // namespace dalvora::link::keys
