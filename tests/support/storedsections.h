#pragma once
// Sections of the station and agent files, spelt as the files hold them: a test that reads a
// stored file through these names catches a section the program misspells.
#include <QString>

namespace dalvora::test {

inline const QString kVyl = QStringLiteral("SOFTWARE\\Velmor\\VYL");
inline const QString kPreredirect = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Preredirect");
inline const QString kRenvoi = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Renvoi");
inline const QString kTelephone = QStringLiteral("TELEPHONE");
inline const QString kConnexion = QStringLiteral("CONNEXION");
inline const QString kWinCom = QStringLiteral("VYL_WINCOM");
inline const QString kSectionOutlook = QStringLiteral("OUTLOOK");
inline const QString kConfigAttente = QStringLiteral("Config_Attente");

} // namespace dalvora::test
