#pragma once
// Settings of the kit window, in the station file.
#include <QString>

namespace dalvora::appinterface::kitkeys {
// Section "SOFTWARE\Velmor\VYL".
inline const QString kPabxNortel = QStringLiteral("PabxNortel"); // "1": the Nortel option
inline const QString kNiveau = QStringLiteral("Niveau");         // the window's layout level
inline const QString kKitShow = QStringLiteral("KitShow");       // "Oui": the kit outside demonstration
// Section CONNEXION.
inline const QString kInitConfig = QStringLiteral("InitConfig");
} // namespace dalvora::appinterface::kitkeys

namespace dalvora::appinterface {
// The maker's page that the kit's web link opens.
inline const QString kKitWebAddress = QStringLiteral("https://www.velmor.com/");
} // namespace dalvora::appinterface
