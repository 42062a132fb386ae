#pragma once
// Settings keys of the number display, the ring and the action buttons (per-user file).
#include <QString>

namespace dalvora::cti::displaykeys {

// Section SOFTWARE\Velmor\VYL.
inline const QString kAffAppel = QStringLiteral("AffAppel");                       // name the called number
inline const QString kSonAppelEntrant = QStringLiteral("SonAppelEntrant");         // ring on an incoming call
inline const QString kFileSonAppelEntrant = QStringLiteral("FileSonAppelEntrant"); // the ring's wave file

// Section TELEPHONE: the agent's extension.
inline const QString kTel = QStringLiteral("Tel");

inline const QString kOui = QStringLiteral("Oui");

} // namespace dalvora::cti::displaykeys
