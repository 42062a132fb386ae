#pragma once
// The scripting-safety interface of the safe builds. Neither option is ever enabled: every
// query answers supported 3, enabled 0, and every request to enable an option is refused.
#include <QtGlobal>

namespace dalvora::component {

inline constexpr quint32 kS_OK = 0;
inline constexpr quint32 kE_NOINTERFACE = 0x80004002;
inline constexpr quint32 kE_FAIL = 0x80004005;

inline constexpr quint32 kInterfacesafeForUntrustedCaller = 1;
inline constexpr quint32 kInterfacesafeForUntrustedData = 2;

// The interfaces a container asks about; Null stands for a null riid.
enum class Iid { Null, IUnknown, IDispatch, IPersistStorage, IPersistStream, IPersistPropertyBag };

class ObjectSafety {
public:
    quint32 GetInterfaceSafetyOptions(Iid riid, quint32& pdwSupportedOptions, quint32& pdwEnabledOptions) const;
    quint32 SetInterfaceSafetyOptions(Iid riid, quint32 dwOptionsSetMask, quint32 dwEnabledOptions) const;

private:
    static bool isPersistInterface(Iid riid);
    const bool m_safeForScripting = false;
    const bool m_safeForInitialising = false;
};

} // namespace dalvora::component
