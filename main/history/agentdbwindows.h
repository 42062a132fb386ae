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
    virtual void openDirectory() = 0;
    // The directory, with a new contact started for that number (in its first number).
    virtual void newDirectoryCard(const QString& numberValue) = 0;
    // The call history FormHistorique.
    virtual void openHistory() = 0;
    // The filtering rules FormFiltrage.
    virtual void openFiltering() = 0;
    // The notice FormInfoHisto that the history holds more rows than NbHisto allows.
    virtual void warnLargeHistory() = 0;
};

} // namespace dalvora::history
