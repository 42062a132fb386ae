#pragma once
// Where the CRM links write their trace lines: the kit's list of incoming lines, only while
// the kit is loaded.
#include <QString>

namespace dalvora::integrations {

class CrmTrace {
public:
    virtual ~CrmTrace() = default;
    virtual void traceKitEntree(const QString& ligne) = 0;
};

} // namespace dalvora::integrations
