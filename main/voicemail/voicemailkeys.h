#pragma once
// The settings keys and sections the voice-mail windows read and write.
#include <QString>

namespace dalvora::voicemail::keys {
inline const QString kTel = QStringLiteral("Tel");                   // TELEPHONE: the agent's extension
inline const QString kConfig = QStringLiteral("Config");             // CONNEXION, station file: "Oui" once set up
inline const QString kVylAccueil = QStringLiteral("VYL_Accueil"); // names of greetings 3 to 9
inline const QString kInit = QStringLiteral("Init");                 // first-use marker of those names
inline const QString kAvertir = QStringLiteral("Avertir");           // SOFTWARE\Velmor\VYL: "Non" silences the notice
inline const QString kOui = QStringLiteral("Oui");
inline const QString kNon = QStringLiteral("Non");
} // namespace dalvora::voicemail::keys
