#include "foundation/queuedisplaychoice.h"

#include "foundation/settings.h"

namespace dalvora::foundation {

namespace {
namespace c = configkeys;

QString yesNo(bool on) { return on ? keys::kOui : keys::kNon; }
} // namespace

void QueueDisplayChoice::writeFirstRunDefaults() const
{
    const Settings& s = m_settings;
    const QString& section = c::kConfigAttente;
    s.EcrireParam(section, c::kAttNombre, keys::kOui);
    s.EcrireParam(section, c::kAttAcd, keys::kOui);
    s.EcrireParam(section, c::kAttSelectAcd, keys::kOui);
    s.EcrireParam(section, c::kAttAllAcd, keys::kNon);
    s.EcrireParam(section, c::kAttFiltreAcd, keys::kNon);
    s.EcrireParam(section, c::kFiltreAcd, QStringLiteral("|"));
    s.EcrireParam(section, c::kInit, keys::kOui);
    s.EcrireParam(c::kFormAttNombre, c::kTop, QStringLiteral("100"));
    s.EcrireParam(c::kFormAttNombre, c::kLeft, QStringLiteral("0"));
    // Twips.
    const struct {
        const QString& section;
        const char* top;
        const char* left;
        const char* width;
        const char* height;
    } frames[] = {{c::kFormAttAcd, "50", "910", "2100", "1200"}, {c::kFormAttLine, "50", "3020", "4300", "1200"}};
    for (const auto& f : frames) {
        s.EcrireParam(f.section, c::kTop, QString::fromLatin1(f.top));
        s.EcrireParam(f.section, c::kLeft, QString::fromLatin1(f.left));
        s.EcrireParam(f.section, c::kWidth, QString::fromLatin1(f.width));
        s.EcrireParam(f.section, c::kHeight, QString::fromLatin1(f.height));
    }
}

void QueueDisplayChoice::load()
{
    const Settings& s = m_settings;
    if (s.LireParam(c::kConfigAttente, c::kInit) != keys::kOui)
        writeFirstRunDefaults();
    CheckAff_NbAttente.ticked = s.LireParam(c::kConfigAttente, c::kAttNombre) == keys::kOui;
    Check_aff_ACDAtt.ticked = s.LireParam(c::kConfigAttente, c::kAttAcd) == keys::kOui;
    if (s.LireParam(c::kConfigAttente, c::kAttSelectAcd) == keys::kOui) {
        option = Option::SelectAcd;
    } else if (s.LireParam(c::kConfigAttente, c::kAttAllAcd) == keys::kOui) {
        option = Option::AllAcd;
    } else if (s.LireParam(c::kConfigAttente, c::kAttFiltreAcd) == keys::kOui) {
        option = Option::FiltreAcd;
        CdeFiltreVisible = true;
    } else {
        option = Option::SelectAcd;
        CdeFiltreVisible = false;
        s.EcrireParam(c::kConfigAttente, c::kAttSelectAcd, keys::kOui);
    }
}

void QueueDisplayChoice::write() const
{
    const Settings& s = m_settings;
    s.EcrireParam(c::kConfigAttente, c::kAttNombre, yesNo(CheckAff_NbAttente.ticked));
    s.EcrireParam(c::kConfigAttente, c::kAttAcd, yesNo(Check_aff_ACDAtt.ticked));
    const Option chosen = option == Option::None ? Option::SelectAcd : option;
    s.EcrireParam(c::kConfigAttente, c::kAttSelectAcd, yesNo(chosen == Option::SelectAcd));
    s.EcrireParam(c::kConfigAttente, c::kAttAllAcd, yesNo(chosen == Option::AllAcd));
    s.EcrireParam(c::kConfigAttente, c::kAttFiltreAcd, yesNo(chosen == Option::FiltreAcd));
}

} // namespace dalvora::foundation
