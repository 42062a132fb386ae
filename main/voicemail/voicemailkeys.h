#pragma once
// The settings keys and sections the voice-mail windows read and write; the ones other
// subsystems share are the foundation's.
#include "foundation/settingskeys.h"

#include <QString>

namespace dalvora::voicemail::keys {
using foundation::keys::kTel;                                     // TELEPHONE: the agent's extension
using foundation::keys::kConfig;                                  // CONNEXION, station file: "Oui" once set up
inline const QString kVylAccueil = QStringLiteral("VYL_Accueil"); // names of greetings 3 to 9
using foundation::keys::kInit;                                    // first-use marker of those names
using foundation::keys::kAvertir;                                 // SOFTWARE\Velmor\VYL: "Non" silences the notice
using foundation::values::kNon;
using foundation::values::kOui;
} // namespace dalvora::voicemail::keys
