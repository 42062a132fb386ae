#pragma once
// A component object as a C host holds it: members called by DISPID with text arguments, and
// every event handed to the host's function with its DISPID, its name and its arguments as
// UTF-8 texts.
#include "component/componentvyl.h"
#include "component/control/vyl.h"

#include <QByteArrayList>
#include <memory>

namespace dalvora::component {

class HostedVYL {
public:
    // object: the control or the class, deleted with this; component: its logic.
    HostedVYL(std::unique_ptr<QObject> object, ComponentVYL& component, VylEventHandler handler, void* context);

    // False when the build has no member of that DISPID. result: the Integer or Boolean
    // result (-1 True), 0 for a member without one or an empty Variant.
    bool invoke(qint32 dispid, const QByteArrayList& arguments, int& result);

    // Runs the host thread's events until one event reached a host or the time is up; the
    // number of events raised meanwhile.
    static int waitForEvents(int milliseconds);

private:
    void raise(qint32 dispid, const QVariantList& arguments) const;

    std::unique_ptr<QObject> m_object;
    ComponentVYL& m_component;
    VylEventHandler m_handler;
    void* m_context;
};

} // namespace dalvora::component
