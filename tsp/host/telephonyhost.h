#pragma once
// What a telephony application does with the provider, for a system without a telephony
// service: load the library, initialise it, open its line, make and drop calls, and see the
// call states that the provider reports.
#include "tsp/tapitypes.h"

#include <string>
#include <vector>

namespace qavtsp {

struct CallStateEvent {
    tapi::DWORD message;
    tapi::DWORD state;
    tapi::DWORD mode;
    tapi::DWORD mediaMode;
    bool operator==(const CallStateEvent&) const = default;
};

class TelephonyHost {
public:
    TelephonyHost() = default;
    ~TelephonyHost();
    TelephonyHost(const TelephonyHost&) = delete;
    TelephonyHost& operator=(const TelephonyHost&) = delete;

    // The provider next to the host: <folder of the executable>/../lib/libqavtsp.so.
    static std::string defaultLibrary();

    // dlopen; false (with error()) when the library or one of the entry points used is missing.
    bool load(const std::string& library);
    void unload();
    // Any exported name, as dlsym finds it.
    void* symbol(const char* name) const;
    const std::string& error() const { return m_error; }

    // Provider init, device enumeration and version negotiation, as the service does them.
    tapi::LONG initialised();
    tapi::DWORD numLines() const { return m_numLines; }
    tapi::DWORD negotiatedVersion() const { return m_version; }
    // Opens the line of that index among the provider's lines.
    tapi::LONG open(tapi::DWORD lineIndex);
    tapi::LONG makeCall(const std::u16string& destination);
    tapi::LONG drop();
    tapi::LONG callStatus(tapi::LINECALLSTATUS& status);
    tapi::LONG close();
    tapi::LONG shutdown();

    const std::vector<CallStateEvent>& events() const { return m_events; }
    tapi::HDRVCALL callHandle() const { return m_call; }

private:
    template <typename F>
    bool resolve(F& f, const char* name);
    static void onLineEvent(tapi::HTAPILINE, tapi::HTAPICALL, tapi::DWORD, tapi::DWORD_PTR, tapi::DWORD_PTR,
                            tapi::DWORD_PTR);

    using ProviderInit = tapi::LONG (*)(tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::DWORD_PTR,
                                        tapi::DWORD_PTR, tapi::ASYNC_COMPLETION, tapi::LPDWORD);
    using EnumDevices = tapi::LONG (*)(tapi::DWORD, tapi::LPDWORD, tapi::LPDWORD, tapi::HPROVIDER, tapi::LINEEVENT,
                                       tapi::PHONEEVENT);
    using Negotiate = tapi::LONG (*)(tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::LPDWORD);
    using LineOpen = tapi::LONG (*)(tapi::DWORD, tapi::HTAPILINE, tapi::LPHDRVLINE, tapi::DWORD, tapi::LINEEVENT);
    using LineClose = tapi::LONG (*)(tapi::HDRVLINE);
    using MakeCall = tapi::LONG (*)(tapi::DRV_REQUESTID, tapi::HDRVLINE, tapi::HTAPICALL, tapi::LPHDRVCALL,
                                    tapi::LPCWSTR, tapi::DWORD, const tapi::LINECALLPARAMS*);
    using Drop = tapi::LONG (*)(tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPCSTR, tapi::DWORD);
    using CallStatus = tapi::LONG (*)(tapi::HDRVCALL, tapi::LINECALLSTATUS*);
    using Shutdown = tapi::LONG (*)(tapi::DWORD, tapi::DWORD);

    void* m_library = nullptr;
    std::string m_error;
    ProviderInit m_init = nullptr;
    EnumDevices m_enum = nullptr;
    Negotiate m_negotiate = nullptr;
    LineOpen m_open = nullptr;
    LineClose m_close = nullptr;
    MakeCall m_makeCall = nullptr;
    Drop m_drop = nullptr;
    CallStatus m_status = nullptr;
    Shutdown m_shutdown = nullptr;

    static constexpr tapi::DWORD kProviderId = 1;
    static constexpr tapi::DWORD kLineBase = 0;
    tapi::DWORD m_numLines = 0;
    tapi::DWORD m_version = 0;
    tapi::HDRVLINE m_line = nullptr;
    tapi::HDRVCALL m_call = nullptr;
    tapi::DRV_REQUESTID m_request = 0;
    std::vector<CallStateEvent> m_events;
};

} // namespace qavtsp
