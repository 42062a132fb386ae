#pragma once
// The windows over the agent database as other windows open them: the call tray menu, the
// dial pad's buttons, the missed-call notice, the call window's card button and the call
// decoder. Each window exists once; opening one that is open brings it to the front.
#include <QString>

namespace dalvora::history {

class AgentDbWindows {
public:
    virtual ~AgentDbWindows() = default;
    // The directory FormAnnuaireVYL.
    virtual void ouvrirAnnuaire() = 0;
    // The directory, with a new contact started for that number (in its first number).
    virtual void nouvelleFicheAnnuaire(const QString& numero) = 0;
    // The call history FormHistorique.
    virtual void ouvrirHistorique() = 0;
    // The filtering rules FormFiltrage.
    virtual void ouvrirFiltrage() = 0;
    // The notice FormInfoHisto that the history holds more rows than NbHisto allows.
    virtual void avertirHistoriqueVolumineux() = 0;
};

} // namespace dalvora::history
