#pragma once
// Settings of the call features in the agent's per-user file. The program's own forwarding
// destinations RenvoiVYLInt and RenvoiVYLExt are the call subsystem's (cti/ctisettings.h).
#include <QString>

namespace dalvora::features {

namespace sections {
// The window geometry that the three forwarding dialogs share.
inline const QString kRenvoi = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Renvoi");
// The five preset redirection numbers.
inline const QString kPreredirect = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Preredirect");
} // namespace sections

namespace keys {
// Section SOFTWARE\Velmor\VYL.
inline const QString kRenvoiVYLALL = QStringLiteral("RenvoiVYLALL");
inline const QString kRenvoiAdministratif = QStringLiteral("RenvoiAdministratif");
inline const QString kOui = QStringLiteral("Oui");
inline const QString kNon = QStringLiteral("Non");
// Section Renvoi, in twips.
inline const QString kLeft = QStringLiteral("Left");
inline const QString kTop = QStringLiteral("Top");
inline const QString kWidth = QStringLiteral("Width");
inline const QString kHeight = QStringLiteral("Height");
// Section Preredirect: n followed by the key, n from 1 to 5.
inline const QString kComments = QStringLiteral("Comments");
inline const QString kNumtelRedirect = QStringLiteral("NumtelRedirect");
} // namespace keys

} // namespace dalvora::features
