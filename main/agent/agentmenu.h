#pragma once
// The agent tray icon's popup menu: its entries, in order, by the names of their actions.
#include "cti/menumodel.h"

#include <vector>

namespace dalvora::agent::menu {

inline const QString kMnuEnregistreur = QStringLiteral("Mnu_Enregistreur");
inline const QString kMnuChoixlanquage = QStringLiteral("Mnu_Choixlanquage");
inline const QString kMnuFrench = QStringLiteral("MnuFrench");
inline const QString kMnuEnglish = QStringLiteral("MnuEnglish");
inline const QString kMnuGerman = QStringLiteral("MnuGerman");
inline const QString kMnuCatalan = QStringLiteral("mnu_catalan");
inline const QString kMnuEspagnol = QStringLiteral("mnu_espagnol");
inline const QString kT0 = QStringLiteral("T0");
inline const QString kMnuConfiguration = QStringLiteral("MnuConfiguration");
inline const QString kMnuStat = QStringLiteral("MnuStat");
inline const QString kMnuSupervision = QStringLiteral("MnuSupervision");
inline const QString kMnuReceptionAppelsACD = QStringLiteral("mnu_reception_appelsACD");
inline const QString kT1 = QStringLiteral("T1");
inline const QString kMnuConnexion = QStringLiteral("MnuConnexion");
inline const QString kMnuSep1 = QStringLiteral("mnuSep1");
inline const QString kMnuPostTraitement = QStringLiteral("MnuPostTraitement");
inline const QString kMnuPauseCafe = QStringLiteral("MnuPauseCafé");
inline const QString kMnuDisponible = QStringLiteral("MnuDisponible");
inline const QString kT2 = QStringLiteral("T2");
inline const QString kMnuDeconnexion = QStringLiteral("MnuDeconnexion");
inline const QString kT3 = QStringLiteral("T3");
inline const QString kMnuQuitter = QStringLiteral("MnuQuitter");

// The entries as designed: the languages with their own names, the rest uncaptioned
// until the load; the recorder, supervision and ACD-reception entries hidden.
std::vector<cti::MenuEntry> entriesAgent();

} // namespace dalvora::agent::menu
