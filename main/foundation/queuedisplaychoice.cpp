/*
 * Keeps the queue display options in step with the active parameter file. load() writes the
 * defaults while the kInit mark is missing, then fills the public fields; write() puts those
 * fields back. The single choice of option is stored as three yes/no keys, so both methods have to
 * agree on how these map to one Option.
 */
#include "foundation/queuedisplaychoice.h"

#include "foundation/settings.h"

namespace dalvora::foundation {

namespace {
QString yesNo(bool on) { return on ? values::kOui : values::kNon; }
} // namespace

void QueueDisplayChoice::writeFirstRunDefaults() const
{
    const Settings& s = m_settings;
    const QString& section = sections::kConfigAttente;
    s.EcrireParam(section, keys::kAffichageAttNombre, values::kOui);
    s.EcrireParam(section, keys::kAffichageAttAcd, values::kOui);
    s.EcrireParam(section, keys::kAffichageAttSelectAcd, values::kOui);
    s.EcrireParam(section, keys::kAffichageAttAllAcd, values::kNon);
    s.EcrireParam(section, keys::kAffichageAttFiltreAcd, values::kNon);
    s.EcrireParam(section, keys::kFiltreAcd, values::kEmptyFilter);
    // The mark that load() tests; without it each opening would put the defaults back over the
    // stored choices.
    s.EcrireParam(section, keys::kInit, values::kOui);
    s.EcrireParam(sections::kFormAttNombre, keys::kTop, QStringLiteral("100"));
    s.EcrireParam(sections::kFormAttNombre, keys::kLeft, QStringLiteral("0"));
    // Twips.
    const struct {
        // The second frame starts just right of the first: 910 + 2100 = 3010, and its left edge is
        // 3020, with the same top and height.
        const QString& section;
        const char* top;
        const char* left;
        const char* width;
        const char* height;
    } frames[] = {{sections::kFormAttAcd, "50", "910", "2100", "1200"},
                  {sections::kFormAttLine, "50", "3020", "4300", "1200"}};
    for (const auto& f : frames) {
        s.EcrireParam(f.section, keys::kTop, QString::fromLatin1(f.top));
        s.EcrireParam(f.section, keys::kLeft, QString::fromLatin1(f.left));
        s.EcrireParam(f.section, keys::kWidth, QString::fromLatin1(f.width));
        s.EcrireParam(f.section, keys::kHeight, QString::fromLatin1(f.height));
    }
}

void QueueDisplayChoice::load()
{
    const Settings& s = m_settings;
    if (s.LireParam(sections::kConfigAttente, keys::kInit) != values::kOui)
        writeFirstRunDefaults();
    CheckAff_NbAttente.ticked = s.LireParam(sections::kConfigAttente, keys::kAffichageAttNombre) == values::kOui;
    Check_aff_ACDAtt.ticked = s.LireParam(sections::kConfigAttente, keys::kAffichageAttAcd) == values::kOui;
    // The keys are tested in turn and the first yes wins, so a file with both SelectAcd and AllAcd
    // set gives SelectAcd.
    if (s.LireParam(sections::kConfigAttente, keys::kAffichageAttSelectAcd) == values::kOui) {
        option = Option::SelectAcd;
    } else if (s.LireParam(sections::kConfigAttente, keys::kAffichageAttAllAcd) == values::kOui) {
        option = Option::AllAcd;
    } else if (s.LireParam(sections::kConfigAttente, keys::kAffichageAttFiltreAcd) == values::kOui) {
        option = Option::FiltreAcd;
        CdeFiltreVisible = true;
    } else {
        option = Option::SelectAcd;
        CdeFiltreVisible = false;
        s.EcrireParam(sections::kConfigAttente, keys::kAffichageAttSelectAcd, values::kOui);
    }
}

void QueueDisplayChoice::write() const
{
    const Settings& s = m_settings;
    s.EcrireParam(sections::kConfigAttente, keys::kAffichageAttNombre, yesNo(CheckAff_NbAttente.ticked));
    s.EcrireParam(sections::kConfigAttente, keys::kAffichageAttAcd, yesNo(Check_aff_ACDAtt.ticked));
    // None, the value before load() has run, is stored as SelectAcd so that one key is yes.
    const Option chosen = option == Option::None ? Option::SelectAcd : option;
    // All three keys are written, the options not chosen too: a SelectAcd yes left from before
    // would win in load() over a new AllAcd.
    s.EcrireParam(sections::kConfigAttente, keys::kAffichageAttSelectAcd, yesNo(chosen == Option::SelectAcd));
    s.EcrireParam(sections::kConfigAttente, keys::kAffichageAttAllAcd, yesNo(chosen == Option::AllAcd));
    s.EcrireParam(sections::kConfigAttente, keys::kAffichageAttFiltreAcd, yesNo(chosen == Option::FiltreAcd));
}

} // namespace dalvora::foundation
