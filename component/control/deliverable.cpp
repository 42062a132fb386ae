// One deliverable of the component, chosen at build time: the class or the control, with or
// without the scripting-safety interface. A host loads the library and creates its object.
#include "component/control/controlvyl.h"
#include "component/vylinterface.h"

namespace vyl = dalvora::component;

extern "C" {

Q_DECL_EXPORT const char* progIdVYL() { return VYL_PROGID; }
// The fixed class identifier of this deliverable.
Q_DECL_EXPORT const char* clsidVYL() { return VYL_CLSID; }

// The control is placed on parent; the class ignores it.
Q_DECL_EXPORT QObject* creerObjetVYL(vyl::ModuleVYL* module, vyl::ApiVYLFactory* factory, QWidget* parent)
{
    if (!module || !factory)
        return nullptr;
#if VYL_CONTROL
    return new vyl::ControlVYL(VYL_SAFE, *module, *factory, {}, parent);
#else
    Q_UNUSED(parent);
    return new vyl::VYLInterface(VYL_SAFE, *module, *factory);
#endif
}

} // extern "C"
