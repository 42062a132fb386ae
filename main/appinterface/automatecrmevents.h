#pragma once
// The application events of the automatic dialler's CRM cards (25, 26 and 27), which the
// kit's emulation buttons send with their text as the data. The application-event writers
// implement it.
#include <QString>

namespace dalvora::appinterface {

class AutomateCrmEvents {
public:
    virtual ~AutomateCrmEvents() = default;
    virtual void EnvoyerEvtDataFromAutomateCrm(const QString& data) = 0;        // 25
    virtual void EnvoyerEvtDataPreviewFromAutomateCrm(const QString& data) = 0; // 26
    virtual void EnvoyerEvtResultPreviewFromAutomateCrm(const QString& data) = 0; // 27
};

} // namespace dalvora::appinterface
