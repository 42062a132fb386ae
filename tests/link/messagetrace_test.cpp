/*
 * Checks the text the link writes to its trace log: opcode names, the lines for sent, received,
 * long, beginning and lost frames, and the blanking of login codes in them. Expected values are
 * literal lines or come by a second route: the same frames are traced into a recording log, whose
 * texts are then written through a second set of real logs, so that two files can be compared byte
 * for byte. Both sets use one fixed clock, without which their stamps could differ. For the cut
 * lines of long frames, SecretMask applied to the whole payload is the reference.
 */
#include "link/linklog.h"
#include "link/messagetrace.h"
#include "link/opcodenames.h"
#include "link/secretmask.h"

#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "platform/cp1252.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <iterator>

namespace dalvora::link {
namespace {

// Keeps the lines as text in memory. It overrides just the two text methods, so the rest of
// LinkLog keeps its default behaviour, which makes this log the reference for the paths that write
// pieces or bytes.
class RecordingLog : public LinkLog {
public:
    void TraceInfo(const QString& text) override { traces << text; }
    void LogErreur(const QString& where, const QString& description) override { errors << where + description; }
    QStringList traces;
    QStringList errors;
};

TEST(OpcodeNames, TableHasItsThirtySixRowsWithTheirBlanks)
{
    EXPECT_EQ(OpcodeNames::namedCount(), 36);
    // Blanks at either end belong to the name and reach the log: the line for opcode 4 has two
    // blanks after the colon, one from the line's own text and one from the name.
    EXPECT_EQ(OpcodeNames::tracedName(0), QStringLiteral(" OPWS_ComputerName "));
    EXPECT_EQ(OpcodeNames::tracedName(4), QStringLiteral(" OPWS_SYNCHRO_VYL "));
    EXPECT_EQ(OpcodeNames::tracedName(510), QStringLiteral(" ACD_VYL_FINATTENTE "));
    EXPECT_EQ(OpcodeNames::tracedName(522), QStringLiteral("Automate_Fiche_VYL"));
    EXPECT_EQ(OpcodeNames::tracedName(528), QStringLiteral("Automate_Fiche_Tel_VYL"));
    EXPECT_EQ(OpcodeNames::tracedName(529), QStringLiteral("ACD_VYL_CALLWEB"));
    EXPECT_EQ(OpcodeNames::tracedName(530), QStringLiteral("WEBCALL_VYL_CLEAR_FICHE"));
    EXPECT_EQ(OpcodeNames::tracedName(610), QStringLiteral(" OPWS_VYL_ACD_STOP_INFORMATIQUE "));
    // A null name marks an opcode without a row. The direction line then shows the number and the
    // data in place of a name.
    for (const int unnamed : {-1, 8, 9, 14, 99, 104, 249, 252, 499, 511, 521, 523, 531, 599, 602, 609, 611, 9999})
        EXPECT_TRUE(OpcodeNames::tracedName(unnamed).isNull()) << unnamed;
}

// The program's logs in a folder of their own, every line stamped at one fixed time.
struct FixedLogs {
    FixedLogs() { logs.setNow([] { return QDateTime(QDate(2024, 1, 2), QTime(10, 0, 0)); }); }
    // Returns the whole trace file, or an empty array if it cannot be opened. Two empty results
    // compare equal, so the tests also check something in the content.
    QByteArray trace() const
    {
        QFile f(logs.traceLogPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The order of the members matters: logs is built from dir and identity, so both must be
    // declared before it, and both then outlive it on destruction.
    QTemporaryDir dir;
    foundation::AgentIdentity identity;
    foundation::Logs logs{dir.path(), identity};
};

struct TraceCase {
    const char* side;
    int opcode;
    QString data;
    QString direction;
    QString message;
};

TEST(MessageTrace, DirectionAndMessageLines)
{
    // A named opcode shows its name alone, an unnamed one its number and data. The length counts
    // code page bytes: the emoji is two UTF-16 units but counts as one, so with the a it makes
    // 000002. The field widths are minimums: -1 gives -001, 12345 keeps its five digits, and a
    // million characters give the seven digits 1000000. The side is compared with its case, so
    // "send" is traced as received.
    const TraceCase cases[] = {
        {"Send", 4, QStringLiteral("19.6"), QStringLiteral("Send =====> :  OPWS_SYNCHRO_VYL "),
         QStringLiteral("---------- Message ---------------- 000400000419.6")},
        {"Receive", 9999, QStringLiteral("A|B|"), QStringLiteral("Receive <===== : 9999 - A|B|"),
         QStringLiteral("---------- Message ---------------- 9999000004A|B|")},
        {"Receive", 9, QString(), QStringLiteral("Receive <===== : 9 - "),
         QStringLiteral("---------- Message ---------------- 0009000000")},
        {"Receive", 522, QStringLiteral("x"), QStringLiteral("Receive <===== : Automate_Fiche_VYL"),
         QStringLiteral("---------- Message ---------------- 0522000001x")},
        {"send", 4, QStringLiteral("é"), QStringLiteral("Receive <===== :  OPWS_SYNCHRO_VYL "),
         QStringLiteral("---------- Message ---------------- 0004000001é")},
        {"Send", 9998, QString::fromUtf16(u"\U0001F600a"), QStringLiteral("Send =====> : 9998 - ") + QString::fromUtf16(u"\U0001F600a"),
         QStringLiteral("---------- Message ---------------- 9998000002") + QString::fromUtf16(u"\U0001F600a")},
        {"Send", -1, QStringLiteral("ab"), QStringLiteral("Send =====> : -1 - ab"),
         QStringLiteral("---------- Message ---------------- -001000002ab")},
        {"Send", 12345, QString(), QStringLiteral("Send =====> : 12345 - "),
         QStringLiteral("---------- Message ---------------- 12345000000")},
        {"Send", 30, QString(1000000, QLatin1Char('z')), QStringLiteral("Send =====> : 30 - ") + QString(1000000, QLatin1Char('z')),
         QStringLiteral("---------- Message ---------------- 00301000000") + QString(1000000, QLatin1Char('z'))},
    };
    for (const TraceCase& c : cases) {
        RecordingLog log;
        MessageTrace(log).TraceMsgOPWS(QString::fromLatin1(c.side), c.opcode, c.data);
        EXPECT_EQ(log.traces, QStringList({c.direction, c.message})) << c.opcode;
    }
}

// Through the program's own logs the lines are written from their pieces: byte for byte the
// lines of their joined texts, with controls, secrets, characters outside the code page and
// out-of-range headers among them.
TEST(MessageTrace, LinesInPiecesWriteTheBytesOfTheirJoinedTexts)
{
    FixedLogs inPieces;
    FixedLogs joined;
    ASSERT_TRUE(inPieces.dir.isValid() && joined.dir.isValid());
    // This log writes into real files, while recorded collects the same calls as finished texts,
    // which go to the joined logs once all cases have run.
    FoundationLinkLog log(inPieces.logs);
    MessageTrace trace(log);
    RecordingLog recorded;
    MessageTrace reference(recorded);
    const struct {
        const char* side;
        int opcode;
        QString data;
    } cases[] = {
        {"Receive", 9999, QStringLiteral("2001|09|4711|0102030405|2001|2001||||||||||")},
        {"Receive", 9999, QStringLiteral("a\r\nb\x01|d\u00e9j\u00e0 \u20ac|\u0081|\u4e2d|")},
        {"Send", 1, QStringLiteral("101@8642")},
        {"Send", 9991, QStringLiteral("cnx_vyl|101|201|8642|V 19.6 - h|127.0.0.1|19.6|")},
        {"Receive", 4, QStringLiteral("19.6")},
        {"Receive", 522, QString()},
        {"Send", -1, QStringLiteral("ab")},
        {"Send", 12345, QStringLiteral("x")},
        {"Send", 9998, QString::fromUtf16(u"\U0001F600a")},
    };
    for (const auto& c : cases) {
        trace.TraceMsgOPWS(QString::fromLatin1(c.side), c.opcode, c.data);
        reference.TraceMsgOPWS(QString::fromLatin1(c.side), c.opcode, c.data);
        trace.traceLost(c.opcode, c.data);
        reference.traceLost(c.opcode, c.data);
    }
    for (const QString& line : recorded.traces)
        joined.logs.TraceInfo(line);
    const QByteArray written = inPieces.trace();
    EXPECT_EQ(written, joined.trace());
    // Two lines from TraceMsgOPWS and two from traceLost make four per case, 36 in all. The count
    // must hold although one payload contains \r\n, so a line break in the data may not reach the
    // file as one.
    EXPECT_EQ(written.count("\r\n"), 4 * qsizetype(std::size(cases)));
}

// A received frame is traced from its bytes: byte for byte the lines its text gives through
// the general path, with every byte value, controls, secrets, long frames and the restart of
// the full log among them; line by line, and gathered as the lines of one read are.
TEST(MessageTrace, ReceivedBytesWriteTheLinesOfTheirText)
{
    for (const bool batched : {false, true}) {
        SCOPED_TRACE(batched ? "batched" : "line by line");
        FixedLogs fromBytes;
        FixedLogs fromText;
        ASSERT_TRUE(fromBytes.dir.isValid() && fromText.dir.isValid());
        // Both logs a few lines short of their cap: the frames below restart them.
        for (const QString& path : {fromBytes.logs.traceLogPath(), fromText.logs.traceLogPath()}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The filler leaves 300 bytes below the cap, which the frames soon use up. Both files
            // have to start equally full, or they would restart at different lines and no longer
            // compare equal.
            f.write(QByteArray(foundation::Logs::kTraceCap - 300, 'o'));
        }
        // Holds all 256 values, among them the controls and bytes such as 81, which code page 1252
        // leaves undefined.
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b)
            everyByte.append(char(b));
        const QByteArray longTail(1500, 't');
        const std::pair<int, QByteArray> frames[] = {
            {9999, "2001|09|4711|0102030405|2001|2001||||||||||"},
            {9999, everyByte},
            {4, "19.6"},
            {522, ""},
            {9, ""},
            {1, "2011@s3cr3t"},
            {9991, "cnx_vyl|2011|201|s3cr3t|V 19.6 - h|10.0.0.1|19.6|"},
            {201, "0504\x93\r\n4|"},
            {9999, "a\r\nb\x01|d\xe9j\xe0 \x80|\x81|" + longTail},
            {9991, "cnx_vyl|2011|201|s3cr3t|" + longTail},
            {9999, QByteArray(1024, '\x9c')},
            {9999, QByteArray(1025, '\x1f')},
            {-1, "ab"},
            {12345, "x"},
            {0, ""},
        };
        FoundationLinkLog log(fromBytes.logs);
        MessageTrace trace(log);
        RecordingLog recorded;
        MessageTrace reference(recorded);
        // Engaged in the batched pass alone, where it stays alive across all frames, as it would
        // across the frames of one read.
        std::optional<platform::AppendFile::Batch> read;
        if (batched)
            read.emplace(log.batchTrace());
        for (const auto& [opcode, payload] : frames) {
            trace.traceReceived(opcode, payload);
            const QString text = platform::fromCp1252(payload);
            // traceReceived makes this choice by itself from the bytes; here the reference makes
            // it by hand. Text longer than kLongFrame gets the single cut line, the rest gets the
            // direction and message lines.
            if (text.size() > MessageTrace::kLongFrame)
                reference.traceLong(opcode, text);
            else
                reference.TraceMsgOPWS(QStringLiteral("Receive"), opcode, text);
        }
        // Ends the batch before the file is read below, since lines it has gathered may not be in
        // the file yet. In the other pass the optional is empty and reset does nothing.
        read.reset();
        for (const QString& line : recorded.traces)
            fromText.logs.TraceInfo(line);
        const QByteArray written = fromBytes.trace();
        EXPECT_EQ(written, fromText.trace());
        // Shows that the restart took place: without it the file would still begin with the
        // filler.
        EXPECT_TRUE(written.startsWith("02/01/2024  10:00:00  suppression")) << written.left(60).constData();
        EXPECT_FALSE(written.contains("s3cr3t"));
        // A default log gets the same lines as text.
        RecordingLog asText;
        MessageTrace textTrace(asText);
        for (const auto& [opcode, payload] : frames)
            textTrace.traceReceived(opcode, payload);
        EXPECT_EQ(asText.traces, recorded.traces);
    }
}

TEST(MessageTrace, LongBeginningAndLostFrames)
{
    RecordingLog log;
    MessageTrace trace(log);
    trace.traceLong(9999, QString(2000, QLatin1Char('x')));
    trace.traceBeginning(9999, QString(80, QLatin1Char('y')));
    trace.traceLost(4, QStringLiteral("19.6"));
    // The long line has a leading blank, carries no opcode or length, and stops after 100
    // characters; the beginning stops after 50. A lost frame gets the usual message line under a
    // direction line of its own.
    EXPECT_EQ(log.traces, QStringList({
        QStringLiteral(" ---------- Message ---------------- ") + QString(100, QLatin1Char('x')),
        QStringLiteral(" début trame : ") + QString(50, QLatin1Char('y')),
        QStringLiteral("Non connecté - perdu =====> :  OPWS_SYNCHRO_VYL "),
        QStringLiteral("---------- Message ---------------- 000400000419.6"),
    }));
}

struct MaskCase {
    int opcode;
    QString payload;
    QString masked;
};

TEST(SecretMask, BlanksTheCodeWhereverItTravels)
{
    const QString version = QStringLiteral("0000000016V 19.6 - poste12");
    // Three complete frames joined as one payload, with lengths 4, 16 and 11. The login is the
    // last of them and must be found inside opcode 0. Its inner header keeps 000011 although four
    // stars replace the six characters of the code.
    const QString burst = QStringLiteral("00070000042011") + version + QStringLiteral("00010000112011@s3cr3t");
    // The place of the code depends on the form. Opcode 1 has it after the @, cnx_vyl in the
    // fourth field, and four stars stand for it whatever its length. config_vyl is a list of names
    // and values: blanks around pwd are ignored, an empty value still becomes four stars, and a
    // pwd with no value field stays as it is. Opcode 201 has two digits of tag, two of length,
    // then the value: 0504 covers 1234, while 0509ab has just two characters to blank and gets two
    // stars.
    const MaskCase cases[] = {
        {1, QStringLiteral("2011@s3cr3t"), QStringLiteral("2011@****")},
        {1, QStringLiteral("2011"), QStringLiteral("2011")},
        {0, burst, QStringLiteral("00070000042011") + version + QStringLiteral("00010000112011@****")},
        {9991, QStringLiteral("cnx_vyl|2011|201|s3cr3t|V 19.6 - h|10.0.0.1|19.6|"),
         QStringLiteral("cnx_vyl|2011|201|****|V 19.6 - h|10.0.0.1|19.6|")},
        {9991, QStringLiteral("cnx_vyl_ack|2011|201|s3cr3t|V 19.6 - h|10.0.0.1|19.6|"),
         QStringLiteral("cnx_vyl_ack|2011|201|****|V 19.6 - h|10.0.0.1|19.6|")},
        {9991, QStringLiteral("cnx_vylnew|2011|201||V|ip|19.6|Nom|Prenom|"),
         QStringLiteral("cnx_vylnew|2011|201||V|ip|19.6|Nom|Prenom|")},
        {0, QStringLiteral("config_vyl|nom|Dupont| pwd |s3cr3t|greeting|1|"),
         QStringLiteral("config_vyl|nom|Dupont| pwd |****|greeting|1|")},
        {0, QStringLiteral("config_vyl|pwd||nom|Dupont|"), QStringLiteral("config_vyl|pwd|****|nom|Dupont|")},
        {0, QStringLiteral("config_vyl|nom|Dupont| |x|pwd|s3cr3t|"), QStringLiteral("config_vyl|nom|Dupont| |x|pwd|s3cr3t|")},
        {0, QStringLiteral("config_vyl|pwd"), QStringLiteral("config_vyl|pwd")},
        {0, QStringLiteral("cnx_ok|flg_renvoi|T|"), QStringLiteral("cnx_ok|flg_renvoi|T|")},
        {201, QStringLiteral("0206Dupont0504123407021"), QStringLiteral("0206Dupont0504****07021")},
        {201, QStringLiteral("0509ab"), QStringLiteral("0509**")},
        {9999, QStringLiteral("2011@s3cr3t|"), QStringLiteral("2011@s3cr3t|")},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(SecretMask::mask(c.opcode, c.payload), c.masked) << c.opcode << " " << qPrintable(c.payload);
    // Takes the login list without its command word, so the code is the third field here and not
    // the fourth.
    EXPECT_EQ(SecretMask::loginFields(QStringLiteral("2011|201|s3cr3t|V|ip|19.6|")),
              QStringLiteral("2011|201|****|V|ip|19.6|"));
}

// A long frame is cut before it is traced; the cut shows the code masked as the whole frame
// would, also when the code stands across the cut.
TEST(MessageTrace, LongFramesShowTheirCodeMasked)
{
    const QString tail(2000, QLatin1Char('t'));
    // The code starts after 17 characters and ends at 107, across the cut at 100. Cutting first
    // would leave 83 characters of it, and blanking those would give a line of 21 characters where
    // 100 are expected.
    const QString straddling = QStringLiteral("cnx_vyl|2011|201|") + QString(90, QLatin1Char('s')) + QStringLiteral("|x|") + tail;
    // 0599 announces 99 characters, so with its four digits that code ends at 103, also past the
    // cut. For the empty codes, pwd|| is 5 characters and becomes pwd|****| with 9: after the 11
    // of config_vyl| the 100 characters shown draw on ten pairs, where 100 characters of the raw
    // list would reach into eighteen.
    const std::pair<int, QString> frames[] = {
        {9991, QStringLiteral("cnx_vyl|2011|201|s3cr3t|") + tail},
        {9991, straddling},
        {1, QStringLiteral("2011@") + tail},
        {201, QStringLiteral("0599") + QString(99, QLatin1Char('9')) + tail},
        {9999, QStringLiteral("2011@s3cr3t|") + tail},
        // Empty codes blanked lengthen the text, so its first 100 characters come from
        // fewer fields than 100 characters of the list.
        {0, QStringLiteral("config_vyl|") + QStringLiteral("pwd||").repeated(40) + QStringLiteral("pwd|s3cr3t|") + tail},
        // A list of half a million fields, as a misbehaving server may send.
        {9991, QStringLiteral("config_vyl|") + QStringLiteral("k|v|").repeated(250'000) + QStringLiteral("pwd|s3cr3t|")},
    };
    for (const auto& [opcode, payload] : frames) {
        RecordingLog log;
        MessageTrace(log).traceLong(opcode, payload);
        ASSERT_EQ(log.traces.size(), 1);
        // Masking the whole payload and cutting afterwards defines the right answer. traceLong may
        // do less work than that, as the half million fields invite, but its 100 characters must
        // be the same.
        EXPECT_EQ(log.traces[0], QStringLiteral(" ---------- Message ---------------- ") + SecretMask::mask(opcode, payload).left(100)) << opcode;
        // Opcode 9999 is left out because its text is not masked: the @ marks a code in opcode 1,
        // not there.
        EXPECT_FALSE(log.traces[0].contains(QStringLiteral("s3cr3t")) && opcode != 9999) << opcode;
    }
}

TEST(MessageTrace, MasksButCountsTheBytesThatTravel)
{
    RecordingLog log;
    MessageTrace(log).TraceMsgOPWS(QStringLiteral("Send"), 1, QStringLiteral("2011@1234"));
    EXPECT_EQ(log.traces, QStringList({QStringLiteral("Send =====> :  OPWS_UserName "),
                                       QStringLiteral("---------- Message ---------------- 00010000092011@****")}));
    log.traces.clear();
    // Opcode 201 has no name, so its data stands in the direction line as well as in the message
    // line, and the code must be blanked in both. For opcode 1 above, the name takes the place of
    // the data and the message line alone shows it.
    MessageTrace(log).TraceMsgOPWS(QStringLiteral("Receive"), 201, QStringLiteral("05041234"));
    EXPECT_EQ(log.traces, QStringList({QStringLiteral("Receive <===== : 201 - 0504****"),
                                       QStringLiteral("---------- Message ---------------- 02010000080504****")}));
}

} // namespace
} // namespace dalvora::link
