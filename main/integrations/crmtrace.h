#pragma once
// Where the CRM conversations write their lines: the interface trace's lines from
// applications, and the kit window's lower list while the kit is loaded.
#include <QString>

namespace dalvora::integrations {

class TraceCrm {
public:
    virtual ~TraceCrm() = default;
    // KitOuvert: the kit window has been loaded.
    virtual bool KitOuvert() const = 0;
    // TraceGoldmine: the GoldMine lines are traced even while the kit was never loaded.
    virtual bool TraceGoldmine() const = 0;
    // TraceKitEntree.
    virtual void TraceKitEntree(const QString& line) = 0;
    // A line of the kit's list TraceVYLInfo.
    virtual void TraceVYLInfo(const QString& line) = 0;
};

// A value from a call as it may go between quotes in a DDE command: quotes would end the
// argument and brackets or parentheses the command, and numbers and accounts never hold them.
QString ddeValue(const QString& fieldValue);

} // namespace dalvora::integrations
