#pragma once
// The DLL build's class: the component as an object the host creates. Its link is checked
// only in StartMode, and each text reaches the program with one more separator.
#include "composantvyl.h"

namespace dalvora::component {

class VYLInterface : public ComposantVYL {
    Q_OBJECT
public:
    VYLInterface(bool sure, ModuleVYL& module, FabriqueApiVYL& fabrique, QObject* parent = nullptr)
        : ComposantVYL(BuildVYL{Hote::Dll, sure}, module, fabrique, {}, parent)
    {
    }
};

} // namespace dalvora::component
