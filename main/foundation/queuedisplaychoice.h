#pragma once
// The queue displays' tab of the configuration dialog: the waiting-count window, the counts
// per queue, and which queues the wallboards detail (the agent's, all, or those of the
// filter). Its settings exist only where the site's queue wallboards are in use; their first
// opening writes the displays' defaults.
#include "foundation/checkstate.h"

namespace dalvora::foundation {

class Settings;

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
