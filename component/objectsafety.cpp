/*
 * Answers a container's queries and requests from two constant flags, one for IDispatch and one
 * for the three persistence interfaces. Other interfaces, IUnknown included, get kE_NOINTERFACE.
 */
#include "objectsafety.h"

namespace dalvora::component {

bool ObjectSafety::isPersistInterface(Iid riid)
{
    return riid == Iid::IPersistStorage || riid == Iid::IPersistStream || riid == Iid::IPersistPropertyBag;
}

quint32 ObjectSafety::GetInterfaceSafetyOptions(Iid riid, quint32& pdwSupportedOptions,
                                                quint32& pdwEnabledOptions) const
{
    // Written before the interface is examined, so the caller gets it even with kE_NOINTERFACE.
    pdwSupportedOptions = kInterfacesafeForUntrustedCaller | kInterfacesafeForUntrustedData;
    if (riid == Iid::Null)
        return kS_OK;
    if (riid == Iid::IDispatch) {
        pdwEnabledOptions = m_safeForScripting ? kInterfacesafeForUntrustedCaller : 0;
        return kS_OK;
    }
    if (isPersistInterface(riid)) {
        pdwEnabledOptions = m_safeForInitialising ? kInterfacesafeForUntrustedData : 0;
        return kS_OK;
    }
    return kE_NOINTERFACE;
}

quint32 ObjectSafety::SetInterfaceSafetyOptions(Iid riid, quint32 dwOptionsSetMask, quint32 dwEnabledOptions) const
{
    // An option counts only when set in both mask and value: mask 3 with value 1 requests 1.
    // Requesting nothing is also answered with kE_FAIL for a known interface.
    const quint32 requested = dwOptionsSetMask & dwEnabledOptions;
    if (riid == Iid::Null)
        return kS_OK;
    if (riid == Iid::IDispatch)
        return requested == kInterfacesafeForUntrustedCaller && m_safeForScripting ? kS_OK : kE_FAIL;
    if (isPersistInterface(riid))
        return requested == kInterfacesafeForUntrustedData && m_safeForInitialising ? kS_OK : kE_FAIL;
    return kE_NOINTERFACE;
}

} // namespace dalvora::component
