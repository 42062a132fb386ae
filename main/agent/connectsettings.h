#pragma once
// Settings keys of the agent's connection, all the foundation's.
#include "foundation/settingskeys.h"

namespace dalvora::agent::connectkeys {

// Section SOFTWARE\Velmor\VYL.
using foundation::keys::kKitShow; // station file
using foundation::keys::kFenetreGestionCom;
using foundation::keys::kFenetreAppelEntrant;
using foundation::keys::kAffAppel;
using foundation::keys::kAffAttente;
using foundation::keys::kJournalAppellant;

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

using foundation::values::kOui;
using foundation::values::kNon;

} // namespace dalvora::agent::connectkeys
