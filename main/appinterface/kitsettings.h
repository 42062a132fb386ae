#pragma once
// Settings of the kit window, in the station file; those other subsystems share are the
// foundation's.
#include "foundation/settingskeys.h"

#include <QString>

namespace dalvora::appinterface::kitkeys {
// Section "SOFTWARE\Velmor\VYL".
using foundation::keys::kPabxNortel;                     // "1": the Nortel option
inline const QString kNiveau = QStringLiteral("Niveau"); // the window's layout level
using foundation::keys::kKitShow;                        // "Oui": the kit outside demonstration
// Section CONNEXION.
using foundation::keys::kInitConfig;
} // namespace dalvora::appinterface::kitkeys

namespace dalvora::appinterface {
// The maker's page that the kit's web link opens.
inline const QString kKitWebAddress = QStringLiteral("https://www.velmor.com/");
} // namespace dalvora::appinterface
