#pragma once
// Settings keys of the agent's connection and of the station set-up.
#include <QString>

namespace dalvora::agent::connectkeys {

// Section SOFTWARE\Velmor\VYL.
inline const QString kKitShow = QStringLiteral("KitShow");              // station file
inline const QString kFenetreGestionCom = QStringLiteral("FenetreGestionCom");
inline const QString kFenetreAppelEntrant = QStringLiteral("FenetreAppelEntrant");
inline const QString kAffAppel = QStringLiteral("AffAppel");
inline const QString kAffAttente = QStringLiteral("AffAttente");
inline const QString kJournalAppellant = QStringLiteral("JournalAppellant");

// Section CONNEXION.
inline const QString kNameBv = QStringLiteral("NAMEBV");
inline const QString kSetupConfig = QStringLiteral("SetupConfig");
inline const QString kConfig = QStringLiteral("Config");
inline const QString kInitConfig = QStringLiteral("InitConfig");
inline const QString kNom = QStringLiteral("Nom");
inline const QString kPrenom = QStringLiteral("Prenom");
inline const QString kNameServeur = QStringLiteral("NAMESERVEUR");

// Section TELEPHONE.
inline const QString kTel = QStringLiteral("Tel");
inline const QString kLineName = QStringLiteral("LineName");

inline const QString kOui = QStringLiteral("Oui");
inline const QString kNon = QStringLiteral("Non");

} // namespace dalvora::agent::connectkeys
