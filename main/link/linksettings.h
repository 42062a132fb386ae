#pragma once
// Settings keys of the CTI link (section CONNEXION).
#include <QString>

namespace dalvora::link::keys {

inline const QString kNameServeur = QStringLiteral("NAMESERVEUR"); // station file
inline const QString kNumSocket = QStringLiteral("NUMSOCKET");     // station file
inline const QString kDebug = QStringLiteral("Debug");             // per-user file, "Oui" shows the window
inline constexpr quint16 kDefaultPort = 4242;
inline const QString kOui = QStringLiteral("Oui");

} // namespace dalvora::link::keys
