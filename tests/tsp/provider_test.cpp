// The telephony provider as a telephony application sees it: loaded with dlopen, driven
// through its entry points, its hand-off file and trace file read back byte for byte.
#include "platform/registrystore.h"
#include "tsp/host/telephonyhost.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>
#include <cstring>
#include <vector>

using namespace dalvora;
using namespace tapi;
using qavtsp::CallStateEvent;

namespace {

// The fields are the message, the call state, its mode and the media mode. The host program prints
// the same four as numbers, so kDialing appears there as "event 2 16 0 4".
const CallStateEvent kDialing{LINE_CALLSTATE, LINECALLSTATE_DIALING, 0, LINEMEDIAMODE_INTERACTIVEVOICE};
const CallStateEvent kConnected{LINE_CALLSTATE, LINECALLSTATE_CONNECTED, 0, LINEMEDIAMODE_INTERACTIVEVOICE};
const CallStateEvent kIdle{LINE_CALLSTATE, LINECALLSTATE_IDLE, 0, LINEMEDIAMODE_INTERACTIVEVOICE};

// On Unix, QFile::permissions reports the owner's rights both as owner and as current user, so a
// file of mode 0600 shows these four flags. The tests compare for equality, which also rules out
// any right for group or others.
const QFile::Permissions kPrivate =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

// The whole content of the hand-off file for one request. The space after the equals sign belongs
// to the format, and an empty value still leaves the "Action= " line.
QByteArray request(const QByteArray& value)
{
    return "[DIALER]\r\nAction= " + value + "\r\n";
}

QByteArray traceLine(const QByteArray& tag, const QByteArray& text)
{
    return tag + "    " + text + "\r\n";
}

// Reads the names in the order of the table, leaving out empty lines and '#' comments. The order
// matters to the test that looks at positions 13 and 14.
QStringList exportTable()
{
    QFile f(QStringLiteral(QAVTSP_EXPORTS));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList names;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            names << QString::fromLatin1(line.trimmed());
    return names;
}

// Each test gets its own Windows folder and program folder, and make call no 2-s wait.
class TelephonyProvider : public ::testing::Test {
protected:
    // The variables must be set before a test loads the library, since loading already starts the
    // trace in the runtime folder. Only home is created here; a test that needs the runtime folder
    // before the load makes it itself. VylAbonne is cleared so that a value from the developer's
    // shell does not reach the trace.
    TelephonyProvider()
    {
        qputenv("DALVORA_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("DALVORA_HOME", QFile::encodeName(home));
        qputenv("DALVORA_PROVIDER_WAIT_MS", "0");
        qunsetenv("VylAbonne");
        QDir().mkpath(home);
    }
    ~TelephonyProvider() override
    {
        // Unloaded while the variables still stand, as the provider writes its last trace lines on
        // the way out.
        host.unload();
        qunsetenv("DALVORA_RUNTIME_DIR");
        qunsetenv("DALVORA_HOME");
        qunsetenv("DALVORA_PROVIDER_WAIT_MS");
        qunsetenv("VylAbonne");
    }

    // Brings the provider to the point where a call can be made. Anything that the provider should
    // find at load time, such as a planted trace file or VylAbonne, has to be in place before this
    // is called.
    void openLine()
    {
        ASSERT_TRUE(host.load(QAVTSP_LIBRARY)) << host.error();
        ASSERT_EQ(host.initialised(), 0);
        ASSERT_EQ(host.open(0), 0);
    }
    // Reaches an entry point directly, for arguments that the host's own methods do not pass.
    // Nothing checks F against the real function, so the caller must spell out the exact
    // signature.
    template <typename F>
    F entry(const char* name) const
    {
        return reinterpret_cast<F>(host.symbol(name));
    }
    QByteArray handOff() const { return read(handOffFile()); }
    QString handOffFile() const { return runtime + QStringLiteral("/MakeVyl.dat"); }
    QString traceFile() const { return runtime + QStringLiteral("/tracedbg.dat"); }
    // The whole trace: the provider's buffered stream reaches the file at shutdown.
    QByteArray traceAfterUnload()
    {
        // Shutdown has to come before the unload, for its entry is part of the trace. The host can
        // be loaded again afterwards, which some tests do to look at a second run.
        host.shutdown();
        host.unload();
        return read(traceFile());
    }
    // A missing file and an empty one both read as empty bytes. Where the difference matters, the
    // tests ask QFile::exists.
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // The order of these members matters: runtime and home are built from dir, and since
    // destruction runs backwards, host goes before the folder that its files are in.
    QTemporaryDir dir;
    QString runtime = dir.filePath(QStringLiteral("runtime"));
    QString home = dir.filePath(QStringLiteral("home"));
    qavtsp::TelephonyHost host;
};

} // namespace

TEST(TelephonyProviderExports, ExactlyTheNamesOfTheExportTableAreExportedAndResolve)
{
    const QStringList table = exportTable();
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(QAVTSP_LIBRARY)});
    ASSERT_TRUE(nm.waitForFinished(10000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().constData();
    QStringList exported;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        // nm prints address, type and name for a defined symbol, hence three columns once the
        // spaces are collapsed. The empty piece after the last line break has one column and drops
        // out.
        if (columns.size() == 3)
            exported << QString::fromLatin1(columns[2]);
    }
    QStringList sortedTable = table;
    sortedTable.sort();
    exported.sort();
    // Both lists are sorted, so only the names count and not their order; a name missing, added or
    // doubled on either side fails the test.
    EXPECT_EQ(exported, sortedTable);

    qavtsp::TelephonyHost host;
    ASSERT_TRUE(host.load(QAVTSP_LIBRARY)) << host.error();
    for (const QString& name : table)
        EXPECT_NE(host.symbol(name.toLatin1().constData()), nullptr) << qPrintable(name);
}

TEST(TelephonyProviderExports, TableNumbersTheNamesAlphabeticallyBesideTheTwoDropEntries)
{
    QStringList names = exportTable();
    ASSERT_EQ(names.size(), 114);
    EXPECT_EQ(names[13], QStringLiteral("TSPI_lineDropOnClose"));
    EXPECT_EQ(names[14], QStringLiteral("TSPI_lineDropNoOwner"));
    // The higher index goes first; taking out 13 before 14 would shift the second entry down and
    // remove the wrong name.
    names.removeAt(14);
    names.removeAt(13);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }));
}

TEST_F(TelephonyProvider, OffersOneLineAtVersionTwoWhateverTheRange)
{
    openLine();
    EXPECT_EQ(host.numLines(), 1u);
    EXPECT_EQ(host.negotiatedVersion(), TAPI_VERSION2_0);

    using Negotiate = LONG (*)(DWORD, DWORD, DWORD, LPDWORD);
    const auto line = entry<Negotiate>("TSPI_lineNegotiateTSPIVersion");
    const auto phone = entry<Negotiate>("TSPI_phoneNegotiateTSPIVersion");
    // The line answers version 2.0 even where the range lies wholly below it (1.3 to 1.4) or above
    // it (3.0 to 3.1). The phone side gives back the upper bound instead, so {0, 0} yields 0.
    // Starting version at 7 shows that the line entry really wrote its answer.
    const std::pair<DWORD, DWORD> ranges[] = {{0x00010003, 0x00010004}, {0x00010004, 0x00030000}, {0x00030000, 0x00030001}, {0, 0}};
    for (const auto& [low, high] : ranges) {
        DWORD version = 7;
        EXPECT_EQ(line(0, low, high, &version), 0);
        EXPECT_EQ(version, TAPI_VERSION2_0) << low << "-" << high;
        EXPECT_EQ(phone(0, low, high, &version), 0);
        EXPECT_EQ(version, high);
    }
    DWORD ext = 0;
    EXPECT_EQ(entry<LONG (*)(DWORD, DWORD, DWORD, DWORD, LPDWORD)>("TSPI_lineNegotiateExtVersion")(0, TAPI_VERSION2_0, 0, 9, &ext), 0);
    EXPECT_EQ(ext, 2u);
    DWORD addresses = 0;
    EXPECT_EQ(entry<LONG (*)(HDRVLINE, LPDWORD)>("TSPI_lineGetNumAddressIDs")(nullptr, &addresses), 0);
    EXPECT_EQ(addresses, 1u);
    char16_t ui[32];
    // With '?' everywhere, the comparison below holds only if the provider writes the terminating
    // zero itself.
    std::fill(std::begin(ui), std::end(ui), u'?');
    EXPECT_EQ(entry<LONG (*)(LPWSTR)>("TSPI_providerUIIdentify")(ui), 0);
    EXPECT_EQ(std::u16string(ui), u"qavtsp.tsp");

    DWORD options = 0;
    EXPECT_EQ(entry<LONG (*)(DWORD, DWORD, DWORD, DWORD, DWORD_PTR, DWORD_PTR, ASYNC_COMPLETION, LPDWORD)>(
                  "TSPI_providerInit")(TAPI_VERSION2_0, 1, 0, 0, 1, 0, nullptr, &options),
              0);
    EXPECT_EQ(options, LINETSPIOPTION_NONREENTRANT);
}

TEST_F(TelephonyProvider, DeviceCapabilitiesNameTheLineOnlyWhenTheRecordHoldsTheTexts)
{
    openLine();
    const auto getDevCaps = entry<LONG (*)(DWORD, DWORD, DWORD, LINEDEVCAPS*)>("TSPI_lineGetDevCaps");
    // The buffer is filled with 0xAB before each kind of call, so a byte still holding it was not
    // written. The alignment lets the same bytes be used as a LINEDEVCAPS.
    alignas(LINEDEVCAPS) unsigned char big[400];
    std::memset(big, 0xAB, sizeof big);
    auto* caps = reinterpret_cast<LINEDEVCAPS*>(big);
    caps->dwTotalSize = 400;
    ASSERT_EQ(getDevCaps(0, TAPI_VERSION2_0, 0, caps), 0);
    // The texts follow the fixed part of 252 bytes. "VELMOR Vyl" takes 10 UTF-16 units, 20 bytes,
    // without a terminator and ends at 272; "Velmor Vyl" takes 22 bytes with its terminator and
    // ends at 294. The provider still asks for 400, and reports all 400 as used.
    EXPECT_EQ(caps->dwNeededSize, 400u);
    EXPECT_EQ(caps->dwUsedSize, 400u);
    EXPECT_EQ(caps->dwProviderInfoSize, 20u);
    EXPECT_EQ(caps->dwProviderInfoOffset, 252u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(big + 252), 20),
              QByteArray::fromRawData(reinterpret_cast<const char*>(u"VELMOR Vyl"), 20));
    EXPECT_EQ(caps->dwLineNameSize, 22u);
    EXPECT_EQ(caps->dwLineNameOffset, 272u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(big + 272), 22),
              QByteArray::fromRawData(reinterpret_cast<const char*>(u"Velmor Vyl"), 22));
    EXPECT_EQ(big[294], 0xAB) << "nothing past the name";
    EXPECT_EQ(caps->dwPermanentLineID, 0xABABABABu) << "left as passed";
    EXPECT_EQ(caps->dwStringFormat, STRINGFORMAT_ASCII);
    EXPECT_EQ(caps->dwAddressModes, 1u);
    EXPECT_EQ(caps->dwNumAddresses, 1u);
    EXPECT_EQ(caps->dwBearerModes, 1u);
    EXPECT_EQ(caps->dwMaxRate, 9600u);
    EXPECT_EQ(caps->dwMediaModes, 0x14u);
    EXPECT_EQ(caps->dwDevCapFlags, 0x1E0u);
    EXPECT_EQ(caps->dwMaxNumActiveCalls, 1u);
    EXPECT_EQ(caps->dwRingModes, 1u);
    EXPECT_EQ(caps->dwLineFeatures, 8u);

    std::memset(big, 0xAB, sizeof big);
    // One byte less than asked for: the call still succeeds and fills the fixed part, but used
    // size falls to 252 and the fields that describe the line name keep their filler.
    caps->dwTotalSize = 399;
    ASSERT_EQ(getDevCaps(0, TAPI_VERSION2_0, 0, caps), 0);
    EXPECT_EQ(caps->dwNeededSize, 400u);
    EXPECT_EQ(caps->dwUsedSize, 252u);
    EXPECT_EQ(caps->dwLineNameSize, 0xABABABABu);
    EXPECT_EQ(caps->dwMaxRate, 9600u);
    EXPECT_TRUE(std::all_of(big + 252, big + 400, [](unsigned char b) { return b == 0xAB; })) << "no text";

    EXPECT_EQ(getDevCaps(3, TAPI_VERSION2_0, 0, caps), LINEERR_BADDEVICEID);

    // A record shorter than the fixed part: nothing is written past what the caller gave.
    std::memset(big, 0xAB, sizeof big);
    caps->dwTotalSize = 100;
    EXPECT_EQ(getDevCaps(0, TAPI_VERSION2_0, 0, caps), LINEERR_OPERATIONFAILED);
    // The first four bytes are left out of the check because they hold dwTotalSize, which the test
    // set itself.
    EXPECT_TRUE(std::all_of(big + 4, big + 400, [](unsigned char b) { return b == 0xAB; }));
}

// The cut to fifty characters comes before the filtering. Fifty letters followed by "0612"
// therefore leave nothing to dial, while sixty digits leave the first fifty. Digits, '*' and '#'
// pass; '+', spaces, brackets, dashes, letters and the signs ',', '!' and '@' are dropped, so
// "*31# 06-12" becomes "*31#0612".
TEST_F(TelephonyProvider, MakeCallHandsOnlyTheDialableCharactersAmongTheFirstFifty)
{
    const std::u16string fiftyLetters(50, u'a');
    const std::u16string sixtyDigits = u"012345678901234567890123456789012345678901234567890123456789";
    const struct {
        std::u16string destination;
        QByteArray written;
    } cases[] = {
        {u"+33 (1) 23-45-67", "331234567"},
        {sixtyDigits, "01234567890123456789012345678901234567890123456789"},
        {u"*31# 06-12", "*31#0612"},
        {u"ABC,W!@T", ""},
        {fiftyLetters + u"0612", ""},
    };
    openLine();
    std::vector<CallStateEvent> expected;
    for (const auto& c : cases) {
        // A number without a digit is handed on as no request, and no call is reported.
        EXPECT_EQ(host.makeCall(c.destination), c.written.isEmpty() ? LINEERR_OPERATIONFAILED : 0);
        // Checked for refused numbers too: the file is then rewritten with an empty Action, so the
        // BREAK left by an earlier drop does not remain in it.
        EXPECT_EQ(handOff(), request(c.written)) << c.written.constData();
        EXPECT_EQ(QFile::permissions(handOffFile()), kPrivate);
        if (!c.written.isEmpty()) {
            // Ending the call here makes each accepted number add the same three events. With
            // three such numbers, nine events are expected in all.
            ASSERT_EQ(host.drop(), 0);
            expected.insert(expected.end(), {kDialing, kConnected, kIdle});
        }
    }
    EXPECT_EQ(host.events(), expected);
}

TEST_F(TelephonyProvider, DropReportsIdleOnceAndHandsBreakEachTime)
{
    openLine();
    ASSERT_EQ(host.makeCall(u"0612345678"), 0);
    ASSERT_EQ(host.drop(), 0);
    EXPECT_EQ(handOff(), request("BREAK"));
    EXPECT_EQ(host.events(), (std::vector<CallStateEvent>{kDialing, kConnected, kIdle}));

    // The file already says BREAK after the first drop, so it is overwritten with another value to
    // show that the second drop writes it again.
    write(handOffFile(), request("X"));
    ASSERT_EQ(host.drop(), 0);
    EXPECT_EQ(handOff(), request("BREAK"));
    EXPECT_EQ(host.events().size(), 3u) << "no second idle";

    // The silence after the second drop belongs to the ended call only; a new call is reported
    // from dialing onwards.
    ASSERT_EQ(host.makeCall(u"0699"), 0);
    EXPECT_EQ(host.events(), (std::vector<CallStateEvent>{kDialing, kConnected, kIdle, kDialing, kConnected}));
}

TEST_F(TelephonyProvider, CallStatusCarriesTheStateLastReported)
{
    openLine();
    ASSERT_EQ(host.makeCall(u"0612"), 0);
    LINECALLSTATUS status{};
    status.dwTotalSize = sizeof status;
    // A value that is no call state, so the check below passes only if the provider replaced it.
    status.dwCallState = 0xDEAD;
    ASSERT_EQ(host.callStatus(status), 0);
    EXPECT_EQ(status.dwNeededSize, 56u);
    EXPECT_EQ(status.dwUsedSize, 56u);
    EXPECT_EQ(status.dwCallFeatures, LINECALLFEATURE_ACCEPT);
    EXPECT_EQ(status.dwCallState, LINECALLSTATE_CONNECTED);
    EXPECT_EQ(status.dwCallStateMode, 0u);
}

TEST_F(TelephonyProvider, MakeCallWaitsTwoSecondsBeforeReportingTheCall)
{
    // Without the variable that the fixture sets to 0, the provider falls back on its normal wait.
    // Only the lower bound is checked, so a slow machine does not fail the test.
    qunsetenv("DALVORA_PROVIDER_WAIT_MS");
    openLine();
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(host.makeCall(u"0612"), 0);
    EXPECT_GE(clock.elapsed(), 2000);
    EXPECT_EQ(handOff(), request("0612"));
    EXPECT_EQ(host.events(), (std::vector<CallStateEvent>{kDialing, kConnected}));
}

TEST_F(TelephonyProvider, ANumberThatCannotBeHandedOnIsNeitherWaitedForNorReported)
{
    // The normal wait is put back so that a return in under 2000 ms shows that it was skipped, and
    // not that it was set to 0.
    qunsetenv("DALVORA_PROVIDER_WAIT_MS");
    openLine();
    // Something the provider cannot replace stands where the file goes.
    ASSERT_TRUE(QDir().mkpath(handOffFile()));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(host.makeCall(u"0612"), LINEERR_OPERATIONFAILED);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(host.events().empty());
    EXPECT_EQ(host.callHandle(), nullptr);
    EXPECT_EQ(host.drop(), LINEERR_OPERATIONFAILED) << "the hang-up did not reach Dalvora either";
    EXPECT_TRUE(host.events().empty());
    EXPECT_TRUE(traceAfterUnload().contains(traceLine("TSPI_lineMakeCall", "MakeVyl.dat KO")));
}

TEST_F(TelephonyProvider, ALineOutsideTheProviderIsRefusedAndNothingIsDialledOnIt)
{
    // The steps of openLine() are written out because opening must fail here. With no line opened,
    // the call that follows has nothing to run on, and the trace must say so.
    ASSERT_TRUE(host.load(QAVTSP_LIBRARY)) << host.error();
    ASSERT_EQ(host.initialised(), 0);
    EXPECT_EQ(host.open(1), LINEERR_BADDEVICEID);
    EXPECT_EQ(host.makeCall(u"0612"), LINEERR_OPERATIONFAILED);
    EXPECT_FALSE(QFile::exists(handOffFile()));
    EXPECT_TRUE(host.events().empty());
    const QByteArray trace = traceAfterUnload();
    EXPECT_TRUE(trace.contains(traceLine("TSPI_lineMakeCall pLine : ", " NULL ")));
    EXPECT_TRUE(trace.contains(traceLine("TSPI_lineMakeCall", "pLine == NULL")));
}

TEST_F(TelephonyProvider, HandlesNeverHandedOutOrReleasedAreNotFollowed)
{
    openLine();
    ASSERT_EQ(host.makeCall(u"0612"), 0);
    // Taken before close(), after which the host's call is over and the value is a handle that the
    // provider once gave out but has since released.
    const HDRVCALL released = host.callHandle();
    ASSERT_EQ(host.close(), 0);
    int unrelated = 0;
    // The address of a live int: memory that can be read but holds no call. A provider that
    // followed the pointer instead of looking it up among its own handles would take these bytes
    // for its data.
    const HDRVCALL forged = reinterpret_cast<HDRVCALL>(&unrelated);
    const auto drop = entry<LONG (*)(DRV_REQUESTID, HDRVCALL, LPCSTR, DWORD)>("TSPI_lineDrop");
    const auto closeCall = entry<LONG (*)(HDRVCALL)>("TSPI_lineCloseCall");
    const auto status = entry<LONG (*)(HDRVCALL, LINECALLSTATUS*)>("TSPI_lineGetCallStatus");
    const auto addressId = entry<LONG (*)(HDRVLINE, LPDWORD, DWORD, LPCWSTR, DWORD)>("TSPI_lineGetAddressID");
    for (const HDRVCALL call : {released, forged, HDRVCALL(nullptr)}) {
        // Put back for each handle, so that BREAK can only come from the drop just made and not
        // from the round before.
        write(handOffFile(), request("X"));
        EXPECT_EQ(drop(1, call, nullptr, 0), 0);
        EXPECT_EQ(handOff(), request("BREAK")) << "a drop without its call still hangs up";
        EXPECT_EQ(closeCall(call), 0);
        LINECALLSTATUS s{};
        s.dwTotalSize = sizeof s;
        EXPECT_EQ(status(call, &s), 0);
        EXPECT_EQ(s.dwCallState, 0u);
        EXPECT_EQ(addressId(reinterpret_cast<HDRVLINE>(call), nullptr, 0, nullptr, 0), 0);
    }
    // Neither close() nor the drops on unknown handles add an idle event, so the list ends at
    // connected.
    EXPECT_EQ(host.events(), (std::vector<CallStateEvent>{kDialing, kConnected}));
    const QByteArray trace = traceAfterUnload();
    // Three handles go through the loop, and each entry point must have noted each of them once.
    EXPECT_EQ(trace.count(traceLine("TSPI_lineDrop", "pLine == NULL")), 3);
    EXPECT_EQ(trace.count(traceLine("TSPI_lineCloseCall", "pLine == NULL")), 3);
    EXPECT_EQ(trace.count(traceLine("TSPI_lineGetCallStatus", "pLine == NULL")), 3);
    EXPECT_EQ(trace.count(traceLine("TSPI_lineGetAddressID", "pLine == NULL")), 3);
}

TEST_F(TelephonyProvider, TraceStartsAfreshAtLoadAndKeepsTheRunAfterShutdown)
{
    // The provider has not been loaded yet, so the folder must be made here for the old trace to
    // be there first.
    QDir().mkpath(runtime);
    write(traceFile(), "an earlier process\r\n");
    openLine();
    ASSERT_EQ(host.makeCall(u"06"), 0);
    ASSERT_EQ(host.drop(), 0);
    const QByteArray trace = traceAfterUnload();
    // The pieces are joined before the search, so the lines must follow each other with nothing
    // between them. "Entr\xe9" "e" is the Latin-1 byte for é followed by an e; it is split in two
    // because e is a hex digit and would otherwise be read as part of the escape.
    EXPECT_TRUE(trace.startsWith(traceLine(" ===== Main 6 ========  ", "==============  ")
                                 + traceLine(" ===== Main ========  ", "DLL_PROCESS_ATTACH  ")
                                 + traceLine("Environment - VylAbonne : ", "")
                                 + traceLine("MakeVyl directory ", QFile::encodeName(handOffFile()))
                                 + traceLine("TSPI_providerInit", "Entr\xe9" "e ")))
        << trace.constData();
    // Each character of the number is traced by its code before the number itself: '0' is 48 and
    // '6' is 54.
    const QByteArray makeCall = traceLine(" ******  TSPI_lineMakeCall Itoa : ", "48")
        + traceLine(" ******  TSPI_lineMakeCall Itoa : ", "54") + traceLine("TSPI_lineMakeCall Destinataire : ", "06")
        + traceLine("TSPI_lineMakeCall", "gpfnCompletionProc") + traceLine("TSPI_lineMakeCall", "SetCallState");
    EXPECT_TRUE(trace.contains(makeCall)) << trace.constData();
    EXPECT_TRUE(trace.contains(traceLine(" getenv VylAbonne ", "libvar") + traceLine("TSPI_lineDrop", "Entr\xe9" "e")));
    EXPECT_TRUE(trace.endsWith(traceLine("TSPI_providerShutdown", "Entr\xe9" "e")
                               + traceLine(" ===== Main 6 ========  ", "==============  ")
                               + traceLine(" ===== Main ========  ", "DLL_PROCESS_DETACH  ")))
        << trace.constData();
    EXPECT_FALSE(trace.contains("an earlier process"));
    EXPECT_EQ(QFile::permissions(traceFile()), kPrivate);

    // A second load in the same process must start the file again too, not append to the first
    // run.
    openLine();
    EXPECT_TRUE(traceAfterUnload().startsWith(traceLine(" ===== Main 6 ========  ", "==============  ")
                                              + traceLine(" ===== Main ========  ", "DLL_PROCESS_ATTACH  ")));
}

TEST_F(TelephonyProvider, TraceNeverFollowsALinkPlantedInItsPlace)
{
    QDir().mkpath(runtime);
    const QString victim = dir.filePath(QStringLiteral("victim"));
    write(victim, "keep");
    ASSERT_TRUE(QFile::link(victim, traceFile()));
    openLine();
    ASSERT_EQ(host.makeCall(u"06"), 0);
    // Called for its effect alone: buffered lines reach the file only at shutdown, so the victim
    // is looked at after that.
    traceAfterUnload();
    EXPECT_EQ(read(victim), QByteArray("keep"));
}

TEST_F(TelephonyProvider, RegistryValuesAreTracedAndNeverMoveTheHandOffFile)
{
    // "C:\" and 96 letters make 99 characters, the longest value still traced. The last case adds
    // one more to reach 100, and both the folder and the subscriber are then left out.
    const QString dirOf99 = QStringLiteral("C:\\") + QString(96, QLatin1Char('d'));
    const struct {
        QString dir;
        QByteArray subscriber;
        bool dirTraced;
        bool subscriberTraced;
    } cases[] = {
        {QStringLiteral("C:\\Vyl"), "agent7", true, true},
        {dirOf99, QByteArray(99, 'a'), true, true},
        {dirOf99 + QLatin1Char('d'), QByteArray(100, 'a'), false, false},
    };
    for (const auto& c : cases) {
        const platform::RegistryStore registry(home + QStringLiteral("/registry.ini"));
        ASSERT_TRUE(registry.writeValue(platform::RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Velmor\\VYL"),
                                        QStringLiteral("Dir"), c.dir));
        qputenv("VylAbonne", c.subscriber);
        openLine();
        ASSERT_EQ(host.makeCall(u"0612"), 0);
        // Whatever folder the registry names, the request is still found in the runtime folder.
        EXPECT_EQ(handOff(), request("0612"));
        const QByteArray trace = traceAfterUnload();
        EXPECT_EQ(trace.contains(traceLine("resultPath ", c.dir.toLatin1())), c.dirTraced) << qPrintable(c.dir);
        EXPECT_EQ(trace.contains(traceLine("VylAbonne : ", c.subscriber)), c.subscriberTraced);
        // The environment line is written in each case; a subscriber that is too long shows up
        // there as an empty value, while its own "VylAbonne : " line is missing.
        EXPECT_EQ(trace.contains(traceLine("Environment - VylAbonne : ", c.subscriberTraced ? c.subscriber : "")),
                  true);
        EXPECT_TRUE(trace.contains(traceLine("MakeVyl directory ", QFile::encodeName(handOffFile()))));
    }
}

TEST_F(TelephonyProvider, HostProgramDialsAndDropsFromItsCommands)
{
    const QStringList library{QStringLiteral("--library"), QStringLiteral(QAVTSP_LIBRARY)};
    QProcess hostProgram;
    hostProgram.start(QStringLiteral(QAVTSP_HOST), library);
    ASSERT_TRUE(hostProgram.waitForStarted(5000));
    // The number runs to the end of the line, space included, and "hold" stands for a command that
    // the program does not know. Closing the channel afterwards ends its input.
    hostProgram.write("dial +33 612\ndrop\nhold\nquit\n");
    hostProgram.closeWriteChannel();
    ASSERT_TRUE(hostProgram.waitForFinished(10000));
    EXPECT_EQ(hostProgram.exitCode(), 0);
    // The result of a command is printed before the events it caused. The states 16, 256 and 1 are
    // dialing, connected and idle.
    EXPECT_EQ(hostProgram.readAllStandardOutput(),
              QByteArray("open 0\ndial 0\nevent 2 16 0 4\nevent 2 256 0 4\ndrop 0\nevent 2 1 0 4\nunknown command\n"));
    // The child process inherits the fixture's variables, so its request lands in this test's own
    // folder.
    EXPECT_EQ(handOff(), request("BREAK"));

    QProcess outside;
    outside.start(QStringLiteral(QAVTSP_HOST), library + QStringList{QStringLiteral("--line"), QStringLiteral("1")});
    ASSERT_TRUE(outside.waitForFinished(10000));
    EXPECT_EQ(outside.exitCode(), 1);
    EXPECT_EQ(outside.readAllStandardOutput(), QByteArray("open ") + QByteArray::number(LINEERR_BADDEVICEID) + "\n");
}

TEST_F(TelephonyProvider, AFolderOfSomeoneElseGetsNeitherTraceNorRequest)
{
    QDir().mkpath(runtime);
    // Giving a folder away takes a privilege that usually lets the process write there all the
    // same. The missing files below therefore point to the provider's own refusal and not to a
    // failed write.
    if (::chown(QFile::encodeName(runtime).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "giving the folder to another user needs the right to";
    ASSERT_TRUE(host.load(QAVTSP_LIBRARY)) << host.error();
    ASSERT_EQ(host.initialised(), 0);
    // Loading, initialising and opening still succeed in such a folder; it is the call that fails,
    // as its request cannot be handed on.
    ASSERT_EQ(host.open(0), 0);
    EXPECT_EQ(host.makeCall(u"0612"), LINEERR_OPERATIONFAILED);
    EXPECT_TRUE(host.events().empty());
    // Unloaded before the check, since a trace might otherwise still be sitting in the buffer and
    // the file be missing for that reason alone.
    traceAfterUnload();
    EXPECT_FALSE(QFile::exists(traceFile()));
    EXPECT_FALSE(QFile::exists(handOffFile()));
}
