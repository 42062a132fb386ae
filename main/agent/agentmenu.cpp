/*
 * Builds the tray menu's list of entries and gives the resource name of a tray icon. ConnectFRM
 * hands the list to its menu model in its constructor, then changes captions, visibility and
 * enabling by entry name. A name used here therefore has to stay the one used in applyLabels,
 * applyMenus and the state code. Nothing is kept between calls.
 */
#include "agentmenu.h"
#include "agenticon.h"

namespace dalvora::agent {

namespace menu {

std::vector<cti::MenuEntry> entriesAgent()
{
    // The caption stays empty here. ConnectFRM::applyLabels fills it by name, so a new entry made
    // with this helper also needs a line there, or it shows no text.
    auto item = [](const QString& name, bool visible = true) {
        return cti::MenuEntry{name, {}, false, {}, visible, true};
    };
    // Each language is captioned in its own tongue, so applyLabels leaves these entries alone when
    // the language changes.
    auto lang = [](const QString& name, const QString& caption) {
        return cti::MenuEntry{name, kMnuChoixlanquage, false, caption, true, true};
    };
    // Separators carry distinct names because code can address one alone: kMnuSep1 is shown and
    // hidden with the pause entries.
    auto separateur = [](const QString& name) {
        return cti::MenuEntry{name, {}, true, QStringLiteral("-"), true, true};
    };
    return {
        item(kMnuEnregistreur, false),
        item(kMnuChoixlanquage),
        lang(kMnuFrench, QStringLiteral("Français")),
        lang(kMnuEnglish, QStringLiteral("English")),
        lang(kMnuGerman, QStringLiteral("Deutsch")),
        lang(kMnuCatalan, QStringLiteral("Catalan")),
        lang(kMnuEspagnol, QStringLiteral("Español")),
        separateur(kT0),
        item(kMnuConfiguration),
        item(kMnuStat),
        item(kMnuSupervision, false),
        item(kMnuReceptionAppelsACD, false),
        separateur(kT1),
        item(kMnuConnexion),
        separateur(kMnuSep1),
        item(kMnuPostTraitement),
        item(kMnuPauseCafe),
        item(kMnuDisponible),
        separateur(kT2),
        item(kMnuDeconnexion),
        separateur(kT3),
        item(kMnuQuitter),
    };
}

} // namespace menu

QString iconName(AgentIcon icon)
{
    // The strings can't be derived from the enumerators: FeuPauseCafe gives a name with an accent,
    // and IcoMail gives ico_mail.
    switch (icon) {
    case AgentIcon::IconeAgentACDStop: return QStringLiteral("IconeAgentACDStop");
    case AgentIcon::FeuVertIco: return QStringLiteral("FeuVertIco");
    case AgentIcon::FeuOrangeIco: return QStringLiteral("FeuOrangeIco");
    case AgentIcon::FeuRougeIco: return QStringLiteral("FeuRougeIco");
    case AgentIcon::FeuSonnerie: return QStringLiteral("FeuSonnerie");
    case AgentIcon::FeuVoix: return QStringLiteral("FeuVoix");
    case AgentIcon::FeuBleuIco: return QStringLiteral("FeuBleuIco");
    case AgentIcon::FeuPauseCafe: return QStringLiteral("FeuPauseCafé");
    case AgentIcon::FeuPauseAdministrative: return QStringLiteral("FeuPauseAdministrative");
    case AgentIcon::IcoReservedMail: return QStringLiteral("ico_reserved_mail");
    case AgentIcon::IcoReservedTache: return QStringLiteral("ico_reserved_tache");
    case AgentIcon::IcoReservedTchat: return QStringLiteral("ico_reserved_tchat");
    case AgentIcon::IcoMail: return QStringLiteral("ico_mail");
    case AgentIcon::IcoTache: return QStringLiteral("ico_tache");
    case AgentIcon::IcoTchat: return QStringLiteral("ico_tchat");
    case AgentIcon::Ico1Automate: return QStringLiteral("ico1_Automate");
    case AgentIcon::Ico2Automate: return QStringLiteral("ico2_Automate");
    case AgentIcon::Ico3Automate: return QStringLiteral("ico3_Automate");
    }
    // Reached by a value without a case above; the caller gets a null string.
    return QString();
}

} // namespace dalvora::agent
