/*
 * Moves a fixed set of yes/no values and the language from the machine's registry to the active
 * settings file, then deletes the key. It reads everything before writing anything, so a key
 * without any of these values leaves the settings untouched.
 */
#include "legacyregistry.h"

#include "foundation/settings.h"
#include "platform/numbers.h"

#include <array>

namespace dalvora::agent {

namespace {

using foundation::sections::kVyl;
using foundation::values::kNon;
using foundation::values::kOui;
using platform::RegistryRoot;
namespace fkeys = foundation::keys;

// In this order; an absent value reads as one blank.
const std::array<QString, 6> kYesNoValues = {
    fkeys::kJournalAppellant,  fkeys::kAffAppel,         fkeys::kFenetreAppelEntrant,
    fkeys::kFenetreGestionCom, fkeys::kInfoAppelEntrant, fkeys::kRenvoiAdministratif,
};
const QString kAbsent = QStringLiteral(" ");

} // namespace

bool LegacyRegistryMigration::migrate() const
{
    const foundation::Settings& s = m_settings;
    std::array<QString, 6> values;
    bool present = false;
    for (std::size_t i = 0; i < kYesNoValues.size(); ++i) {
        values[i] = s.RegLireValeur(RegistryRoot::LocalMachine, kVyl, kYesNoValues[i]);
        present = present || values[i] != kAbsent;
    }
    const QString lang = s.RegLireValeur(RegistryRoot::LocalMachine, kVyl, foundation::keys::kLangue);
    present = present || lang != kAbsent;
    if (!present)
        return false;

    for (std::size_t i = 0; i < kYesNoValues.size(); ++i) {
        // Anything but an exact "Oui" or "Non", a blank included, is not copied, so the setting in
        // the file keeps its value.
        if (values[i] == kOui)
            s.EcrireParam(kVyl, kYesNoValues[i], kOui);
        else if (values[i] == kNon)
            s.EcrireParam(kVyl, kYesNoValues[i], kNon);
    }
    // A language that val() reads as 0 is stored as "1"; "2" stays "2".
    s.EcrireParam(kVyl, foundation::keys::kLangue, platform::val(lang) == 0.0 ? QStringLiteral("1") : lang);
    // Comes last, because the whole key goes: deleted earlier, its values would be lost if the
    // writes were interrupted.
    s.RegSupprimerCle(RegistryRoot::LocalMachine, kVyl);
    return true;
}

} // namespace dalvora::agent
