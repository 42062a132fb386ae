// One deliverable of the component, chosen at build time: the class or the control, with or
// without the scripting-safety interface. A host loads the library and reaches its objects
// through the C functions of vyl.h alone: the library brings the Qt application when the host has
// none, the state its objects share and their link to the program on the session bus.
#include "component/apivylbus.h"
#include "component/control/controlvyl.h"
#include "component/control/hostedvyl.h"
#include "component/control/vyl.h"
#include "component/vylinterface.h"

#include <QApplication>

namespace vyl = dalvora::component;

struct VylObject : vyl::HostedVYL {
    using HostedVYL::HostedVYL;
};

namespace {

constexpr vyl::Host kHost = VYL_CONTROL ? vyl::Host::Control : vyl::Host::Dll;

// What the objects of this library share in the host process; it lives as long as the
// process, past the host's own statics.
struct Shared {
    vyl::ModuleVYL module;
    vyl::ApiVYLBusFactory factory{QDBusConnection::sessionBus()};
};

// The host's application, or one of the library's own; none when a control would need
// widgets in a host without them.
bool applicationReady()
{
    static int argc = 1;
    static char name[] = "vyl";
    static char* argv[] = {name, nullptr};
#if VYL_CONTROL
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
#else
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    return true;
#endif
}

Shared& shared()
{
    static Shared* s = new Shared;
    return *s;
}

} // namespace

extern "C" {

const char* progIdVYL() { return VYL_PROGID; }
const char* clsidVYL() { return VYL_CLSID; }

VylObject* vylCreateObject(void* parent, VylEventHandler handler, void* context)
{
    if (!applicationReady())
        return nullptr;
    Shared& s = shared();
#if VYL_CONTROL
    auto control = std::make_unique<vyl::ControlVYL>(VYL_SAFE, s.module, s.factory, vyl::DurationsVYL{},
                                                     static_cast<QWidget*>(parent));
    vyl::ComponentVYL& component = control->component();
    return new VylObject(std::move(control), component, handler, context);
#else
    Q_UNUSED(parent);
    auto object = std::make_unique<vyl::VYLInterface>(VYL_SAFE, s.module, s.factory);
    vyl::ComponentVYL& component = *object;
    return new VylObject(std::move(object), component, handler, context);
#endif
}

void vylDestroyObject(VylObject* object) { delete object; }

int vylMemberDispid(const char* name)
{
    const std::optional<vyl::Member> m = name ? vyl::memberNamed(QString::fromLatin1(name)) : std::nullopt;
    return m ? vyl::memberDispid(*m, kHost).value_or(0) : 0;
}

int vylInvoke(VylObject* object, int dispid, int count, const char* const* arguments, int* result)
{
    if (!object)
        return 0;
    QByteArrayList args;
    for (int i = 0; i < count; ++i)
        args << QByteArray(arguments[i] ? arguments[i] : "");
    int value = 0;
    const bool ran = object->invoke(dispid, args, value);
    if (result)
        *result = ran ? value : 0;
    return ran ? 1 : 0;
}

int vylWaitForEvents(int milliseconds) { return vyl::HostedVYL::waitForEvents(milliseconds); }

} // extern "C"
