#include "objectsafety.h"

namespace dalvora::component {

bool ObjectSafety::persistance(Iid riid)
{
    return riid == Iid::IPersistStorage || riid == Iid::IPersistStream || riid == Iid::IPersistPropertyBag;
}

quint32 ObjectSafety::GetInterfaceSafetyOptions(Iid riid, quint32& pdwSupportedOptions,
                                                quint32& pdwEnabledOptions) const
{
    pdwSupportedOptions = kInterfacesafeForUntrustedCaller | kInterfacesafeForUntrustedData;
    if (riid == Iid::Aucune)
        return kS_OK;
    if (riid == Iid::IDispatch) {
        pdwEnabledOptions = m_sureScript ? kInterfacesafeForUntrustedCaller : 0;
        return kS_OK;
    }
    if (persistance(riid)) {
        pdwEnabledOptions = m_sureInitialisation ? kInterfacesafeForUntrustedData : 0;
        return kS_OK;
    }
    return kE_NOINTERFACE;
}

quint32 ObjectSafety::SetInterfaceSafetyOptions(Iid riid, quint32 dwOptionsSetMask, quint32 dwEnabledOptions) const
{
    const quint32 demande = dwOptionsSetMask & dwEnabledOptions;
    if (riid == Iid::Aucune)
        return kS_OK;
    if (riid == Iid::IDispatch)
        return demande == kInterfacesafeForUntrustedCaller && m_sureScript ? kS_OK : kE_FAIL;
    if (persistance(riid))
        return demande == kInterfacesafeForUntrustedData && m_sureInitialisation ? kS_OK : kE_FAIL;
    return kE_NOINTERFACE;
}

} // namespace dalvora::component
