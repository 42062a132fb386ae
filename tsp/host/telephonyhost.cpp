/*
 * Drives a provider library through its exported entry points, with no telephony service in
 * between. load maps the library and fills the function pointers that the later calls go through,
 * so it has to succeed first. initialised then settles the version that open passes on, and open
 * yields the line handle that makeCall and close use. Call states come back through onLineEvent,
 * which appends them to m_events.
 */
#include "telephonyhost.h"

#include <dlfcn.h>
#include <climits>
#include <unistd.h>

namespace qavtsp {

using namespace tapi;

TelephonyHost::~TelephonyHost()
{
    unload();
}

std::string TelephonyHost::defaultLibrary()
{
    char self[PATH_MAX] = {};
    // readlink adds no terminator, so the text is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder = n > 0 ? std::string(self, std::size_t(n)) : std::string(".");
    // /opt/app/bin/host gives /opt/app/bin; the fallback "." has no slash, so rfind returns npos
    // and substr keeps it whole.
    folder = folder.substr(0, folder.rfind('/'));
    return folder + "/../lib/libqavtsp.so";
}

template <typename F>
bool TelephonyHost::resolve(F& f, const char* name)
{
    f = reinterpret_cast<F>(symbol(name));
    if (!f)
        m_error = std::string("entry point missing: ") + name;
    return f != nullptr;
}

bool TelephonyHost::load(const std::string& library)
{
    unload();
    m_library = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library) {
        const char* why = ::dlerror();
        m_error = why ? why : "dlopen failed";
        return false;
    }
    // The chain stops at the first missing name, so m_error names that one.
    const bool all = resolve(m_init, "TSPI_providerInit") && resolve(m_enum, "TSPI_providerEnumDevices")
        && resolve(m_negotiate, "TSPI_lineNegotiateTSPIVersion") && resolve(m_open, "TSPI_lineOpen")
        && resolve(m_close, "TSPI_lineClose") && resolve(m_makeCall, "TSPI_lineMakeCall")
        && resolve(m_drop, "TSPI_lineDrop") && resolve(m_status, "TSPI_lineGetCallStatus")
        && resolve(m_shutdown, "TSPI_providerShutdown");
    if (!all)
        unload();
    return all;
}

void TelephonyHost::unload()
{
    if (m_library)
        ::dlclose(m_library);
    m_library = nullptr;
    // Both handles were issued by the library just closed and mean nothing to the next one.
    m_line = nullptr;
    m_call = nullptr;
}

void* TelephonyHost::symbol(const char* name) const
{
    return m_library ? ::dlsym(m_library, name) : nullptr;
}

LONG TelephonyHost::initialised()
{
    DWORD options = 0;
    const LONG r = m_init(TAPI_VERSION2_0, kProviderId, kLineBase, 0, 1, 0, nullptr, &options);
    if (r != 0)
        return r;
    DWORD phones = 0;
    if (const LONG e = m_enum(kProviderId, &m_numLines, &phones, nullptr, nullptr, nullptr); e != 0)
        return e;
    return m_negotiate(kLineBase, TAPI_VERSION2_0, TAPI_VERSION2_0, &m_version);
}

LONG TelephonyHost::open(DWORD lineIndex)
{
    // The host's own address serves as the line handle; the provider hands it back as the first
    // argument of onLineEvent.
    return m_open(kLineBase + lineIndex, reinterpret_cast<HTAPILINE>(this), &m_line, m_version, &onLineEvent);
}

void TelephonyHost::onLineEvent(HTAPILINE htLine, HTAPICALL, DWORD message, DWORD_PTR p1, DWORD_PTR p2,
                                DWORD_PTR p3)
{
    reinterpret_cast<TelephonyHost*>(htLine)->m_events.push_back({message, DWORD(p1), DWORD(p2), DWORD(p3)});
}

LONG TelephonyHost::makeCall(const std::u16string& destination)
{
    HDRVCALL call = nullptr;
    const LONG r = m_makeCall(++m_request, m_line, reinterpret_cast<HTAPICALL>(this), &call, destination.c_str(), 0,
                              nullptr);
    // The provider reports dialling and connected from inside m_makeCall, so both events are
    // stored before m_call is set.
    if (r == 0)
        m_call = call;
    return r;
}

LONG TelephonyHost::drop()
{
    return m_drop(++m_request, m_call, nullptr, 0);
}

LONG TelephonyHost::callStatus(LINECALLSTATUS& status)
{
    return m_status(m_call, &status);
}

LONG TelephonyHost::close()
{
    const LONG r = m_close(m_line);
    m_line = nullptr;
    m_call = nullptr;
    return r;
}

LONG TelephonyHost::shutdown()
{
    return m_shutdown(TAPI_VERSION2_0, kProviderId);
}

} // namespace qavtsp
