#pragma once
// Settings keys that only the session reads (per-user file unless said otherwise); the keys
// it shares with other subsystems are the foundation's (foundation/settingskeys.h).
#include <QString>

namespace dalvora::session::acdkeys {

inline const QString kTimeInactivite = QStringLiteral("Time_Inactivite");
// Section SOFTWARE\Velmor\VYL: "Oui" beeps on an identified call, and loads the softphone.
inline const QString kBeep = QStringLiteral("Beep");
inline const QString kZoiper = QStringLiteral("Zoiper");
// Station file, section CONNEXION: the PBX site sent at the first connection.
inline const QString kSitePabx = QStringLiteral("SitePabx");

} // namespace dalvora::session::acdkeys
