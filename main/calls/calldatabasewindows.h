#pragma once
// The windows of the agent's database as the call windows open them: the call history, the
// directory (also on a new contact for a number) and the filtering rules.
#include <QString>

namespace dalvora::calls {

class CallDatabaseWindows {
public:
    virtual ~CallDatabaseWindows() = default;
    virtual void FormHistorique() = 0;
    virtual void FormAnnuaireVYL() = 0;
    virtual void FormFiltrage() = 0;
    // The directory on a new contact whose first number is numberValue.
    virtual void nouveauContact(const QString& numberValue) = 0;
};

} // namespace dalvora::calls
