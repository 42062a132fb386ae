// The telephony service provider: one line with one address, whose calls are carried out
// by Dalvora. A make call hands the number to Dalvora through the dial hand-off file and
// reports the call dialling then connected; a drop hands "BREAK" and reports it idle.
// The telephony application calls one entry point at a time, so the state has no lock.
#include "common/dialhandoff.h"
#include "platform/registryreader.h"
#include "providertrace.h"
#include "stubs.h"
#include "tapitypes.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <thread>

#define QAVTSP_EXPORT extern "C" __attribute__((visibility("default")))

using namespace tapi;

namespace qavtsp {
namespace {

// The literal is split because a hex escape takes every hex digit that follows: unsplit, the final
// e would become part of the escape.
const char* const kEntryText = "Entr\xe9" "e"; // the trace's own code page
const char* const kNoLine = "pLine == NULL";
constexpr DWORD kDevCapsSize = 400;
// Byte offsets from the start of the caller's record. The provider text takes 10 characters of 2
// bytes, 252 to 271, and so ends exactly where the line name begins at 272. A longer text needs a
// higher name offset, and both must stay below kDevCapsSize.
constexpr DWORD kProviderInfoOffset = 252;
constexpr DWORD kLineNameOffset = 272;
constexpr std::u16string_view kProviderInfo = u"VELMOR Vyl";
constexpr std::u16string_view kLineName = u"Velmor Vyl";
constexpr std::u16string_view kUiLibrary = u"qavtsp.tsp";
// Limits the characters read from the destination, not the digits kept: separators use up the
// allowance too.
constexpr std::size_t kMaxDigits = 50;
constexpr std::size_t kRegistryBuffer = 100; // with the terminator
constexpr int kDialWaitMs = 2000;

// One record for each successful open. Its address serves both as the line handle and, once a call
// is made, as the call handle, so a line carries one call at a time and closing the line ends the
// validity of both handles.
struct ProviderLine {
    HTAPILINE htLine = nullptr;
    LINEEVENT lpfnEventProc = nullptr;
    DWORD dwDeviceID = 0;
    // The application's own handle for the call, passed back in each event; null before the first
    // call and after TSPI_lineCloseCall.
    HTAPICALL htCall = nullptr;
    // Zero until the first state is reported; it then outlives the call, so that the next change
    // is compared with it.
    DWORD callState = 0;
    DWORD callStateMode = 0;
    DWORD mediaMode = 0;
};

// Everything the entry points share between calls. It is created when the library is loaded and
// survives TSPI_providerShutdown, which closes the trace and nothing else.
struct Provider {
    ProviderTrace trace;
    std::string dialFilePath;
    std::string dialDigits;
    DWORD lineDeviceIDBase = 0;
    // Owns the records: TSPI_lineClose deletes one as it leaves the set, and detach deletes those
    // still open. A handle counts as valid exactly while its address is in here.
    std::set<const ProviderLine*> lines; // the records handed out and not yet released
};

// Null when the allocation at load failed, and again after detach; the helpers below test it
// before use.
Provider* g_provider = nullptr; // process-wide, from load to unload

std::string number(std::int64_t v)
{
    return std::to_string(v);
}

// Goes through LONG, so that 0xFFFFFFFF is traced as -1 and not as 4294967295.
std::string signedValue(DWORD v)
{
    return number(static_cast<LONG>(v));
}

// For in-out parameters: call it before the entry point stores its answer, or the trace shows the
// answer instead of the caller's value. A null pointer gives an empty text.
std::string valueOnEntry(const DWORD* p)
{
    return p ? signedValue(*p) : std::string();
}

void trace(std::string_view tag, std::string_view text)
{
    if (g_provider)
        g_provider->trace.write(tag, text);
}

// Writes the text and its terminator at destination.
void copyTerminated(void* destination, std::u16string_view text)
{
    // Works on bytes, so the destination needs no WCHAR alignment. The caller guarantees room for
    // the text plus one WCHAR; nothing is checked here.
    auto* bytes = static_cast<unsigned char*>(destination);
    std::memcpy(bytes, text.data(), text.size() * sizeof(WCHAR));
    std::memset(bytes + text.size() * sizeof(WCHAR), 0, sizeof(WCHAR));
}

// The library's load and unload notices: a separator, then the notice.
void traceProcessNotice(std::string_view notice)
{
    trace(" ===== Main 6 ========  ", "==============  ");
    trace(" ===== Main ========  ", notice);
}

// The record behind a handle, or null when the handle is absent or was never handed out
// (or already released): such a handle is never dereferenced.
ProviderLine* record(const void* handle)
{
    if (!g_provider || !handle)
        return nullptr;
    const auto* line = static_cast<const ProviderLine*>(handle);
    // The lookup compares addresses and reads nothing behind the handle. The set stores pointers
    // to const, but each record was created non-const in TSPI_lineOpen, so the cast is valid.
    return g_provider->lines.count(line) ? const_cast<ProviderLine*>(line) : nullptr;
}

bool isOwnDevice(DWORD deviceId)
{
    // The provider has a single line, so its device number is the base itself: with base 3, device
    // 3 is accepted and device 4 refused.
    return g_provider && deviceId == g_provider->lineDeviceIDBase;
}

// Reports a state change only.
void setCallState(ProviderLine& line, DWORD state, DWORD mode)
{
    // Dropping an idle call a second time therefore sends no second event.
    if (state == line.callState)
        return;
    // The record is updated before the callback runs, so an application that asks for the call
    // status from inside the event reads the new state.
    line.callState = state;
    line.callStateMode = mode;
    if (line.lpfnEventProc)
        line.lpfnEventProc(line.htLine, line.htCall, LINE_CALLSTATE, state, mode, line.mediaMode);
}

bool writeDialRequest(std::string_view value)
{
    return g_provider && dalvora::handoff::writeRequest(g_provider->dialFilePath, value);
}

// How long make call holds its thread after handing a number on: 2 s, or
// $DALVORA_PROVIDER_WAIT_MS when set (tests shorten it).
std::chrono::milliseconds dialWait()
{
    const char* value = std::getenv("DALVORA_PROVIDER_WAIT_MS");
    if (value && *value) {
        char* end = nullptr;
        const long ms = std::strtol(value, &end, 10);
        // The whole text must be a number: "500" gives 500 ms and "0" no wait, while "500ms" and
        // "-1" fall through to the default.
        if (*end == '\0' && ms >= 0)
            return std::chrono::milliseconds(ms);
    }
    return std::chrono::milliseconds(kDialWaitMs);
}

// A value too long for the buffer is discarded whole, never cut: 99 characters pass, 100 count as
// no value.
std::optional<std::string> fitting(std::optional<std::string> value)
{
    if (value && value->size() + 1 > kRegistryBuffer)
        return std::nullopt;
    return value;
}

} // namespace

// Process attach: the trace starts afresh and the hand-off file's path is fixed.
void attach()
{
    // This runs from the library's constructor, where no caller could catch an exception; on
    // failure the library still loads, without state.
    g_provider = new (std::nothrow) Provider;
    if (!g_provider)
        return;
    const std::string folder = dalvora::handoff::windowsFolder();
    // In a folder that someone else holds, the trace (numbers dialled) would be theirs to read.
    if (dalvora::handoff::isPrivateFolder(folder))
        g_provider->trace.setFile(dalvora::handoff::inFolder(folder, dalvora::handoff::kTraceFileName));
    // The first line written opens the file, so this has to follow setFile. When the folder is not
    // private no file is set, and every trace line is dropped while the rest goes on working.
    traceProcessNotice("DLL_PROCESS_ATTACH  ");

    // The subscriber and the directory read below go to the trace and nowhere else; neither
    // affects where requests are written. An unset or overlong subscriber still leaves a line with
    // an empty value.
    const char* env = std::getenv("VylAbonne");
    const std::optional<std::string> subscriber = fitting(env ? std::optional<std::string>(env) : std::nullopt);
    trace("Environment - VylAbonne : ", subscriber.value_or(std::string()));
    if (subscriber)
        trace("VylAbonne : ", *subscriber);
    const std::optional<std::string> dir = fitting(dalvora::platform::registryfile::readValue(
        dalvora::handoff::inFolder(dalvora::handoff::programFolder(), dalvora::handoff::kRegistryFileName),
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmor\\VYL", "Dir"));
    if (dir)
        trace("resultPath ", *dir);
    // Always the file Dalvora polls: a file elsewhere would take every request unread.
    g_provider->dialFilePath = dalvora::handoff::inFolder(folder, dalvora::handoff::kFileName);
    trace("MakeVyl directory ", g_provider->dialFilePath);
}

// Process detach: the last line, appended after a shutdown's close.
void detach()
{
    // Has to come before the delete, since trace writes through g_provider.
    traceProcessNotice("DLL_PROCESS_DETACH  ");
    // Lines that the application never closed are freed here; the set holds plain pointers, so
    // destroying it would not free them.
    if (g_provider)
        for (const ProviderLine* line : g_provider->lines)
            delete line;
    delete g_provider;
    g_provider = nullptr;
}

} // namespace qavtsp

using namespace qavtsp;

// The library's load and unload in a process stand for the Windows entry point's process
// attach and detach (threads have no such notice here).
__attribute__((constructor)) static void onLoad()
{
    // Runs before dlopen returns, so the trace and the hand-off path are ready for the first entry
    // point called.
    attach();
}

__attribute__((destructor)) static void onUnload()
{
    // Runs at dlclose or at process exit, after which no handle given out by this library may be
    // used.
    detach();
}

// Defines one exported function from each entry of the list. The parameter list arrives in its own
// parentheses, which keeps its commas from splitting it into several macro arguments; the
// parameters have no names because the body ignores them. #name makes the trace tag match the
// exported symbol.
#define QAVTSP_DEFINE_STUB(name, parameters, text) \
    QAVTSP_EXPORT LONG name parameters             \
    {                                              \
        trace(#name, text);                        \
        return 0;                                  \
    }
QAVTSP_STUBS(QAVTSP_DEFINE_STUB)
#undef QAVTSP_DEFINE_STUB

QAVTSP_EXPORT LONG TSPI_providerInit(DWORD dwTSPIVersion, DWORD dwPermanentProviderID, DWORD dwLineDeviceIDBase,
                                     DWORD, DWORD_PTR dwNumLines, DWORD_PTR dwNumPhones, ASYNC_COMPLETION,
                                     LPDWORD lpdwTSPIOptions)
{
    trace("TSPI_providerInit", std::string(kEntryText) + " ");
    trace("---------TSPI_providerInit dwTSPIVersion = ", signedValue(dwTSPIVersion));
    trace("---------TSPI_providerInit dwPermanentProviderID = ", signedValue(dwPermanentProviderID));
    trace("---------TSPI_providerInit dwLineDeviceIDBase = ", signedValue(dwLineDeviceIDBase));
    // The count arrives in a pointer-sized parameter and is narrowed to DWORD for the trace.
    trace("---------TSPI_providerInit dwNumLines = ", signedValue(DWORD(dwNumLines)));
    trace("---------TSPI_providerInit dwNumPhones = ", signedValue(DWORD(dwNumPhones)));
    // From here on isOwnDevice compares with this base; before initialisation it compares with 0.
    if (g_provider)
        g_provider->lineDeviceIDBase = dwLineDeviceIDBase;
    // Tells the telephony service not to enter the provider from several threads at once. The
    // unlocked state here depends on that, so dropping this option means adding a lock.
    if (lpdwTSPIOptions)
        *lpdwTSPIOptions = LINETSPIOPTION_NONREENTRANT;
    return 0;
}

QAVTSP_EXPORT LONG TSPI_providerEnumDevices(DWORD dwPermanentProviderID, LPDWORD lpdwNumLines, LPDWORD lpdwNumPhones,
                                            HPROVIDER, LINEEVENT, PHONEEVENT)
{
    trace("TSPI_providerEnumDevices", kEntryText);
    trace("--------TSPI_providerEnumDevices - dwPermanentProviderID =", signedValue(dwPermanentProviderID));
    // Both counts are traced as the caller left them, before the answers replace them.
    trace("--------TSPI_providerEnumDevices - lpdwNumLines =", valueOnEntry(lpdwNumLines));
    trace("--------TSPI_providerEnumDevices - lpdwNumPhones =", valueOnEntry(lpdwNumPhones));
    if (lpdwNumLines)
        *lpdwNumLines = 1;
    if (lpdwNumPhones)
        *lpdwNumPhones = 0;
    return 0;
}

QAVTSP_EXPORT LONG TSPI_providerShutdown(DWORD, DWORD)
{
    trace("TSPI_providerShutdown", kEntryText);
    // Flushes and closes the file. A later line, such as the unload notice, opens it again for
    // appending. Open lines and the dial path stay in place.
    if (g_provider)
        g_provider->trace.close();
    return 0;
}

QAVTSP_EXPORT LONG TSPI_providerUIIdentify(LPWSTR lpszUIDLLName)
{
    trace("TSPI_providerUIIdentify", "");
    // Writes 22 bytes, ten characters and the terminator; no size is passed in, so the caller must
    // supply at least that much.
    if (lpszUIDLLName) {
        copyTerminated(lpszUIDLLName, kUiLibrary);
    }
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineNegotiateTSPIVersion(DWORD dwDeviceID, DWORD dwLowVersion, DWORD dwHighVersion,
                                                 LPDWORD lpdwTSPIVersion)
{
    trace("TSPI_lineNegotiateTSPIVersion  = ", kEntryText);
    trace("--------TSPI_lineNegotiateTSPIVersion -dwDeviceID = ", signedValue(dwDeviceID));
    trace("--------TSPI_lineNegotiateTSPIVersion -dwLowVersion = ", signedValue(dwLowVersion));
    trace("--------TSPI_lineNegotiateTSPIVersion -dwHighVersion = ", signedValue(dwHighVersion));
    trace("--------TSPI_lineNegotiateTSPIVersion -lpdwTSPIVersion = ", valueOnEntry(lpdwTSPIVersion));
    // The offered range is traced but plays no part in the answer, which is the same for any
    // device and range.
    if (lpdwTSPIVersion)
        *lpdwTSPIVersion = TAPI_VERSION2_0;
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineNegotiateExtVersion(DWORD dwDeviceID, DWORD dwTSPIVersion, DWORD dwLowVersion,
                                                DWORD dwHighVersion, LPDWORD lpdwExtVersion)
{
    trace("TSPI_lineNegotiateExtVersion dwDeviceID = ", signedValue(dwDeviceID));
    trace("------TSPI_lineNegotiateExtVersion dwTSPIVersion = ", signedValue(dwTSPIVersion));
    trace("------TSPI_lineNegotiateExtVersion dwLowVersion = ", signedValue(dwLowVersion));
    trace("------TSPI_lineNegotiateExtVersion dwHighVersion = ", signedValue(dwHighVersion));
    trace("------TSPI_lineNegotiateExtVersion lpdwExtVersion = ", valueOnEntry(lpdwExtVersion));
    if (lpdwExtVersion)
        *lpdwExtVersion = 2;
    return 0;
}

QAVTSP_EXPORT LONG TSPI_phoneNegotiateTSPIVersion(DWORD dwDeviceID, DWORD dwLowVersion, DWORD dwHighVersion,
                                                  LPDWORD lpdwTSPIVersion)
{
    trace("TSPI_phoneNegotiateTSPIVersion", kEntryText);
    trace("------------TSPI_phoneNegotiateTSPIVersion dwDeviceID = ", signedValue(dwDeviceID));
    trace("------------TSPI_phoneNegotiateTSPIVersion dwLowVersion = ", signedValue(dwLowVersion));
    trace("------------TSPI_phoneNegotiateTSPIVersion dwHighVersion = ", signedValue(dwHighVersion));
    trace("------------TSPI_phoneNegotiateTSPIVersion *lpdwTSPIVersion = ", valueOnEntry(lpdwTSPIVersion));
    // Unlike the line negotiation, this echoes the highest version the caller offers.
    if (lpdwTSPIVersion)
        *lpdwTSPIVersion = dwHighVersion;
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineGetDevCaps(DWORD dwDeviceID, DWORD, DWORD, LINEDEVCAPS* lpLineDevCaps)
{
    trace("TSPI_lineGetDevCaps", kEntryText);
    // The device is checked before the record is touched, so a wrong device number leaves the
    // caller's memory unchanged.
    if (!isOwnDevice(dwDeviceID))
        return LINEERR_BADDEVICEID;
    // A record shorter than its fixed part has no room for what follows.
    if (!lpLineDevCaps || lpLineDevCaps->dwTotalSize < sizeof(LINEDEVCAPS))
        return LINEERR_OPERATIONFAILED;
    LINEDEVCAPS& caps = *lpLineDevCaps;
    // Set in both branches below, so a caller whose record is too small learns the size to
    // allocate and can ask again.
    caps.dwNeededSize = kDevCapsSize;
    // The strings lie at fixed offsets inside the 400 bytes, so they are written just when the
    // whole size is there. With a total of 399 the texts are left out and the fixed fields alone
    // are filled.
    if (caps.dwTotalSize >= kDevCapsSize) {
        trace("TSPI_lineGetDevCaps", "Init 1 ");
        caps.dwUsedSize = kDevCapsSize;
        auto* base = reinterpret_cast<unsigned char*>(lpLineDevCaps);
        // Counts 20 bytes without a terminator, as there is no room for one before the line name;
        // a reader must go by the size.
        caps.dwProviderInfoSize = DWORD(kProviderInfo.size() * sizeof(WCHAR));
        caps.dwProviderInfoOffset = kProviderInfoOffset;
        std::memcpy(base + kProviderInfoOffset, kProviderInfo.data(), kProviderInfo.size() * sizeof(WCHAR));
        // Counts the terminator, unlike the provider text: 11 characters of 2 bytes, occupying 272
        // to 293.
        caps.dwLineNameSize = DWORD((kLineName.size() + 1) * sizeof(WCHAR));
        caps.dwLineNameOffset = kLineNameOffset;
        copyTerminated(base + kLineNameOffset, kLineName);
        trace("TSPI_lineGetDevCaps dwLineNameSize ", signedValue(caps.dwLineNameSize));
        trace("TSPI_lineGetDevCaps dwLineNameOffset ", signedValue(caps.dwLineNameOffset));
    } else {
        trace("TSPI_lineGetDevCaps", "Init 2 ");
        caps.dwUsedSize = sizeof(LINEDEVCAPS);
    }
    // From here on both kinds of caller get the same values; these fields belong to the fixed
    // part, whose presence was checked above.
    caps.dwStringFormat = STRINGFORMAT_ASCII;
    caps.dwAddressModes = LINEADDRESSMODE_ADDRESSID;
    caps.dwNumAddresses = 1;
    caps.dwBearerModes = LINEBEARERMODE_VOICE;
    caps.dwMaxRate = 9600;
    caps.dwMediaModes = LINEMEDIAMODE_INTERACTIVEVOICE | LINEMEDIAMODE_DATAMODEM;
    caps.dwDevCapFlags = LINEDEVCAPFLAGS_CLOSEDROP | LINEDEVCAPFLAGS_DIALBILLING | LINEDEVCAPFLAGS_DIALQUIET
        | LINEDEVCAPFLAGS_DIALDIALTONE;
    caps.dwMaxNumActiveCalls = 1;
    caps.dwRingModes = 1;
    caps.dwLineFeatures = LINEFEATURE_MAKECALL;
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineGetNumAddressIDs(HDRVLINE, LPDWORD lpdwNumAddressIDs)
{
    trace("TSPI_lineGetNumAddressIDs", kEntryText);
    if (lpdwNumAddressIDs)
        *lpdwNumAddressIDs = 1;
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineGetAddressID(HDRVLINE hdLine, LPDWORD, DWORD, LPCWSTR, DWORD)
{
    trace("TSPI_lineGetAddressID", kEntryText);
    if (!record(hdLine))
        trace("TSPI_lineGetAddressID", kNoLine);
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineGetExtensionID(DWORD dwDeviceID, DWORD dwTSPIVersion, LINEEXTENSIONID*)
{
    trace("TSPI_lineGetExtensionID", kEntryText);
    trace("---------TSPI_lineGetExtensionID dwDeviceID = ", signedValue(dwDeviceID));
    trace("---------TSPI_lineGetExtensionID dwTSPIVersion = ", signedValue(dwTSPIVersion));
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineOpen(DWORD dwDeviceID, HTAPILINE htLine, LPHDRVLINE lphdLine, DWORD,
                                 LINEEVENT lpfnEventProc)
{
    // Written at every call, before any check, so "Erreur" in the trace does not mean that the
    // open failed.
    trace("TSPI_lineOpen", "Erreur");
    if (!isOwnDevice(dwDeviceID))
        return LINEERR_BADDEVICEID;
    if (!lphdLine)
        return LINEERR_OPERATIONFAILED;
    if (!g_provider)
        return LINEERR_NOMEM;
    // Each open gets a record of its own, even for a device already open.
    auto* line = new (std::nothrow) ProviderLine;
    if (!line)
        return LINEERR_NOMEM;
    // Growing the set can throw, and an exception must not cross the C interface to the caller.
    // The record is not yet owned by the set at that point, so it is deleted here.
    try {
        g_provider->lines.insert(line);
    } catch (const std::bad_alloc&) {
        delete line;
        return LINEERR_NOMEM;
    }
    line->htLine = htLine;
    line->lpfnEventProc = lpfnEventProc;
    line->dwDeviceID = dwDeviceID;
    *lphdLine = reinterpret_cast<HDRVLINE>(line);
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineClose(HDRVLINE hdLine)
{
    trace("TSPI_lineClose", "Erreur");
    // A handle that is unknown or already closed finds no record, so nothing is deleted twice and
    // the call still returns success.
    if (ProviderLine* line = record(hdLine)) {
        g_provider->lines.erase(line);
        delete line;
    }
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineMakeCall(DRV_REQUESTID, HDRVLINE hdLine, HTAPICALL htCall, LPHDRVCALL lphdCall,
                                     LPCWSTR lpszDestAddress, DWORD, const LINECALLPARAMS* lpCallParams)
{
    // The three checks that follow just trace, so that one attempt shows everything that is
    // missing; the refusal comes after the digits are read. A null htCall is noted but does not
    // stop the call.
    ProviderLine* line = record(hdLine);
    if (!line)
        trace("TSPI_lineMakeCall pLine : ", " NULL ");
    if (!htCall)
        trace("TSPI_lineMakeCall htCall : ", " NULL ");
    if (!lphdCall)
        trace("TSPI_lineMakeCall lphdCall : ", " NULL ");
    if (!g_provider)
        return LINEERR_OPERATIONFAILED;
    std::string& digits = g_provider->dialDigits;
    // The string is kept between calls, so the previous number has to go first.
    digits.clear();
    // Stops at the terminator or after 50 characters, and does not run at all for a null
    // destination. "+33 1-23#" yields "33123#".
    for (std::size_t i = 0; lpszDestAddress && i < kMaxDigits && lpszDestAddress[i] != u'\0'; ++i) {
        const char16_t c = lpszDestAddress[i];
        if ((c >= u'0' && c <= u'9') || c == u'*' || c == u'#')
            digits += char(c);
        // Traces the code of each character read, including those not dialled: '5' appears as 53
        // and '-' as 45.
        trace(" ******  TSPI_lineMakeCall Itoa : ", number(c));
    }
    trace("TSPI_lineMakeCall Destinataire : ", digits);
    // Without a line, a call handle to hand back or a destination, nothing is dialled: a
    // number sent on for a call the application never sees could not be dropped.
    if (!line || !lphdCall || !lpszDestAddress) {
        // The same text is traced whichever of the three is missing; the " NULL " lines above tell
        // a missing line or call handle apart.
        trace("TSPI_lineMakeCall", kNoLine);
        return LINEERR_OPERATIONFAILED;
    }
    // The write precedes the test for an empty number, so a destination such as "abc" still writes
    // an empty value and then fails.
    if (!writeDialRequest(digits)) {
        // The number never reached Dalvora: the call is not reported at all.
        trace("TSPI_lineMakeCall", "MakeVyl.dat KO");
        return LINEERR_OPERATIONFAILED;
    }
    // Dalvora takes an empty number for no request: there is no call to report.
    if (digits.empty())
        return LINEERR_OPERATIONFAILED;
    // Blocks the caller's own thread; the call handle and both events are held back until the wait
    // is over.
    std::this_thread::sleep_for(dialWait());
    // The call handle and media mode must be in the record before the states are set, because
    // setCallState passes both to the application.
    line->htCall = htCall;
    line->mediaMode = lpCallParams ? lpCallParams->dwMediaMode : LINEMEDIAMODE_INTERACTIVEVOICE;
    *lphdCall = reinterpret_cast<HDRVCALL>(line);
    trace("TSPI_lineMakeCall", "gpfnCompletionProc");
    trace("TSPI_lineMakeCall", "SetCallState");
    // Both events are sent before this function returns. They follow from the request having been
    // written and the wait having passed, not from any sign that the other party answered. The
    // stored state moves to dialling and on to connected, so a new call on a connected line
    // reports both again.
    setCallState(*line, LINECALLSTATE_DIALING, 0);
    setCallState(*line, LINECALLSTATE_CONNECTED, 0);
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineDrop(DRV_REQUESTID, HDRVCALL hdCall, LPCSTR, DWORD)
{
    trace(" getenv VylAbonne ", "libvar");
    if (const char* subscriber = std::getenv("VylAbonne"))
        trace(" getenv VylAbonne ", subscriber);
    trace("TSPI_lineDrop", kEntryText);
    // An unknown call handle does not stop the hang-up: the break request below is written all the
    // same, and that write alone decides the result.
    if (ProviderLine* line = record(hdCall))
        setCallState(*line, LINECALLSTATE_IDLE, 0);
    else
        trace("TSPI_lineDrop", kNoLine);
    // A hang-up that never reached Dalvora is not reported as done.
    return writeDialRequest(dalvora::handoff::kBreak) ? 0 : LINEERR_OPERATIONFAILED;
}

QAVTSP_EXPORT LONG TSPI_lineCloseCall(HDRVCALL hdCall)
{
    trace("TSPI_lineCloseCall", kEntryText);
    if (ProviderLine* line = record(hdCall))
        line->htCall = nullptr;
    else
        trace("TSPI_lineCloseCall", kNoLine);
    return 0;
}

QAVTSP_EXPORT LONG TSPI_lineGetCallStatus(HDRVCALL hdCall, LINECALLSTATUS* lpCallStatus)
{
    trace("TSPI_lineGetCallStatus", kEntryText);
    // The call handle is the address of the line's record, so the status stays readable after a
    // drop, until the line is closed.
    const ProviderLine* line = record(hdCall);
    if (!line)
        trace("TSPI_lineGetCallStatus", kNoLine);
    // The total size is filled in by the caller. A null or shorter record is left untouched, and
    // the call still returns success.
    if (lpCallStatus && lpCallStatus->dwTotalSize >= sizeof(LINECALLSTATUS)) {
        lpCallStatus->dwNeededSize = sizeof(LINECALLSTATUS);
        lpCallStatus->dwUsedSize = sizeof(LINECALLSTATUS);
        lpCallStatus->dwCallFeatures = LINECALLFEATURE_ACCEPT;
        // The state as last reported, so that a caller never reads back its own garbage.
        if (line) {
            lpCallStatus->dwCallState = line->callState;
            lpCallStatus->dwCallStateMode = line->callStateMode;
        }
    }
    trace("TSPI_lineGetCallStatus", "Fin");
    return 0;
}
