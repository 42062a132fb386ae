#pragma once
// The queue displays' tab of the configuration dialog: the waiting-count window, the counts
// per queue, and which queues the wallboards detail (the agent's, all, or those of the
// filter). Its settings exist only where the site's queue wallboards are in use; their first
// opening writes the displays' defaults.
#include "foundation/checkstate.h"

#include <QString>

namespace dalvora::foundation {

class Settings;

namespace configkeys {
inline const QString kConfigAttente = QStringLiteral("Config_Attente");
inline const QString kInit = QStringLiteral("Init");
inline const QString kAttNombre = QStringLiteral("Affichage_Att_Nombre");
inline const QString kAttAcd = QStringLiteral("Affichage_Att_ACD");
inline const QString kAttSelectAcd = QStringLiteral("Affichage_Att_SelectACD");
inline const QString kAttAllAcd = QStringLiteral("Affichage_Att_AllACD");
inline const QString kAttFiltreAcd = QStringLiteral("Affichage_Att_FiltreACD");
inline const QString kFiltreAcd = QStringLiteral("FiltreACD");
inline const QString kFormAttNombre = QStringLiteral("Form_Att_Nombre");
inline const QString kFormAttAcd = QStringLiteral("Form_Att_ACD");
inline const QString kFormAttLine = QStringLiteral("Form_Att_Line");
inline const QString kLeft = QStringLiteral("Left");
inline const QString kTop = QStringLiteral("Top");
inline const QString kWidth = QStringLiteral("Width");
inline const QString kHeight = QStringLiteral("Height");
} // namespace configkeys

class QueueDisplayChoice {
public:
    enum class Option { None, SelectAcd, AllAcd, FiltreAcd };

    explicit QueueDisplayChoice(const Settings& settings) : m_settings(settings) {}

    // Opening: the defaults on the first one, then the options from their settings; with no
    // option stored, the agent's queues are chosen and stored at once.
    void load();
    // OK while logged in with the same mailbox.
    void write() const;

    CheckState CheckAff_NbAttente;
    CheckState Check_aff_ACDAtt;
    Option option = Option::None;
    bool CdeFiltreVisible = true;

private:
    void writeFirstRunDefaults() const;

    const Settings& m_settings;
};

} // namespace dalvora::foundation
