#pragma once
// Settings keys of the agent's connection; the station's identity keys are the foundation's.
#include "foundation/settings.h"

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
using foundation::keys::kNameBv;
using foundation::keys::kSetupConfig;
using foundation::keys::kConfig;
using foundation::keys::kInitConfig;
using foundation::keys::kNom;
using foundation::keys::kPrenom;
using foundation::keys::kNameServeur;

// Section TELEPHONE.
using foundation::keys::kTel;
using foundation::keys::kLineName;

using foundation::keys::kOui;
using foundation::keys::kNon;

} // namespace dalvora::agent::connectkeys
