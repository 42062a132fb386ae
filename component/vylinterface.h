#pragma once
// The DLL build's class: the component as an object the host creates. Its link is checked
// only in StartMode, and each text reaches the program with one more separator.
#include "componentvyl.h"

namespace dalvora::component {

class VYLInterface : public ComponentVYL {
    Q_OBJECT
public:
    VYLInterface(bool safe, ModuleVYL& module, ApiVYLFactory& factory, QObject* parent = nullptr)
        : ComponentVYL(BuildVYL{Host::Dll, safe}, module, factory, {}, parent)
    {
    }
};

} // namespace dalvora::component
