#pragma once
// component/control/: the control build, the component's only widget. A host places
// ControlVYL on its window, calls its members by DISPID through invoke() and hears its events
// by DISPID. It checks its link every few seconds once started, and leaves the program when
// destroyed.
#include "component/componentvyl.h"

#include <QWidget>

namespace dalvora::component {

class ControlVYL : public QWidget {
    Q_OBJECT
public:
    ControlVYL(bool safe, ModuleVYL& module, ApiVYLFactory& factory, DurationsVYL durations = {},
               QWidget* parent = nullptr);

    ComponentVYL& component() { return m_component; }
    QVariant invoke(qint32 dispid, const QVariantList& args) { return m_component.invoke(dispid, args); }

Q_SIGNALS:
    void evenement(qint32 dispid, const QVariantList& arguments);

private:
    ComponentVYL m_component;
};

} // namespace dalvora::component
