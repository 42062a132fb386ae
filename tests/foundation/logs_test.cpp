// File names, line layouts, caps and restart lines of the logs.
#include "foundationfixture.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>

using namespace dalvora;
using namespace dalvora::test;

namespace {

class LogsTest : public FoundationFixture {};

TEST_F(LogsTest, LineLayoutsAndFileNames)
{
    struct Case {
        const char* name;
        std::function<void(const foundation::Logs&)> write;
        QString file;
        QByteArray line;
    };
    const QString p = folder.path();
    const std::vector<Case> cases = {
        {"LogErreur", [](const auto& l) { l.LogErreur(QStringLiteral("Dalvora Load 1"), QStringLiteral("Fichier introuvable")); },
         p + "/vylErr_.log", kStamp + "Dalvora Load 1 - Err=  Fichier introuvable\r\n"},
        {"TraceInfo", [](const auto& l) { l.TraceInfo(QStringLiteral(" VYL 6 CheminReseau : ")); },
         p + "/InfoVyl_.log", kStamp + " VYL 6 CheminReseau : \r\n"},
        {"TraceFictif", [](const auto& l) { l.TraceFictif(QStringLiteral("agent 3")); },
         p + "/InfoFictif_.log", kStamp + "agent 3\r\n"},
        {"TraceKit", [](const auto& l) { l.TraceKit(QStringLiteral("cmd 12")); },
         p + "/InfoKitVyl.log", kStamp + "cmd 12\r\n"},
        {"cp1252", [](const auto& l) { l.TraceInfo(QStringLiteral("récupérer €")); },
         p + "/InfoVyl_.log", kStamp + "r\xe9" "cup\xe9rer \x80\r\n"},
    };
    for (const Case& c : cases) {
        QFile::remove(c.file);
        c.write(logs);
        EXPECT_EQ(readAll(c.file), c.line) << c.name;
    }
}

// Control characters are escaped in place, characters outside the code page become "?",
// whatever their place in the text.
TEST_F(LogsTest, ControlsAndForeignCharactersInALine)
{
    struct Case {
        QString text;
        QByteArray written;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("a\rb\nc"), "a\\x0Db\\x0Ac"},
        {QString::fromUtf16(u"\x01x\x7F"), "\\x01x\\x7F"},
        {QString::fromUtf16(u"\u20AC\t\u00E9"), "\x80\\x09\xE9"},
        {QString::fromUtf16(u"\U0001F600|\u4E2D"), "?|?"},
        {QString::fromUtf16(u"\xD800\r"), "?\\x0D"},
        {QString::fromUtf16(u"\u00FF\u0080\u0081"), "\xFF?\x81"},
        {QString::fromUtf16(u"\u00E9\x7F\u00E8\x1B"), "\xE9\\x7F\xE8\\x1B"},
        {QString(), ""},
    };
    for (const Case& c : cases) {
        QFile::remove(logs.traceLogPath());
        logs.TraceInfo(c.text);
        EXPECT_EQ(readAll(logs.traceLogPath()), kStamp + c.written + "\r\n") << c.text.toStdString();
    }
}

// Plain lines are copied many characters at a time: one character that needs care, at any
// place of a line of any length, still gets its own treatment and leaves the rest as it was.
TEST_F(LogsTest, OneSpecialCharacterAnywhereInALineOfAnyLength)
{
    struct Special {
        char16_t c;
        QByteArray written;
    };
    const std::vector<Special> specials = {
        {u'\x01', "\\x01"}, {u'\x1F', "\\x1F"}, {u'\x7F', "\\x7F"},
        {u'\u00E9', "\xE9"}, {u'\u20AC', "\x80"}, {u'\u9999', "?"}, {u'\uFFFF', "?"},
    };
    for (qsizetype length = 1; length <= 48; ++length) {
        QString plain(length, Qt::Uninitialized);
        for (qsizetype i = 0; i < length; ++i)
            plain[i] = QLatin1Char(char(' ' + (i * 7) % 95));
        QFile::remove(logs.traceLogPath());
        logs.TraceInfo(plain);
        ASSERT_EQ(readAll(logs.traceLogPath()), kStamp + plain.toLatin1() + "\r\n") << length;
        for (const Special& sp : specials) {
            for (qsizetype at = 0; at < length; ++at) {
                QString text = plain;
                text[at] = QChar(sp.c);
                const QByteArray expected = plain.left(at).toLatin1() + sp.written + plain.mid(at + 1).toLatin1();
                QFile::remove(logs.traceLogPath());
                logs.TraceInfo(text);
                ASSERT_EQ(readAll(logs.traceLogPath()), kStamp + expected + "\r\n")
                    << "length " << length << " at " << at << " character " << int(sp.c);
            }
        }
    }
}

// A trace line given in pieces is written as the line of their joined text: whatever piece
// holds a character that needs care, and when the line restarts the file at the cap.
TEST_F(LogsTest, ALineInPiecesIsTheLineOfTheJoinedText)
{
    const std::vector<std::vector<QString>> cases = {
        {QStringLiteral(" - Appel de   :  "), QStringLiteral("0102030405"), QStringLiteral(" -> "), QString()},
        {QString(), QString(), QString()},
        {QStringLiteral("abc"), QString::fromUtf16(u"d\x01e"), QStringLiteral("fghijklmnopqrstuvwxyz")},
        {QStringLiteral("0123456789abcdef"), QString::fromUtf16(u"\u00E9t\u00E9"), QString::fromUtf16(u"\u9999")},
        {QString::fromUtf16(u"\u20AC"), QStringLiteral("plain enough to be copied sixteen at a time")},
    };
    for (const bool atCap : {false, true}) {
        for (const std::vector<QString>& pieces : cases) {
            const QString joined = pieces.size() == 4 ? pieces[0] + pieces[1] + pieces[2] + pieces[3]
                                   : pieces.size() == 3 ? pieces[0] + pieces[1] + pieces[2]
                                                        : pieces[0] + pieces[1];
            const auto fill = [&] {
                writeBytes(logs.traceLogPath(), QByteArray(atCap ? foundation::Logs::kTraceCap : 0, 'x'));
            };
            fill();
            logs.TraceInfo(joined);
            const QByteArray expected = readAll(logs.traceLogPath());
            fill();
            if (pieces.size() == 4)
                logs.TraceInfo({pieces[0], pieces[1], pieces[2], pieces[3]});
            else if (pieces.size() == 3)
                logs.TraceInfo({pieces[0], pieces[1], pieces[2]});
            else
                logs.TraceInfo({pieces[0], pieces[1]});
            EXPECT_EQ(readAll(logs.traceLogPath()), expected) << joined.toStdString() << (atCap ? " at the cap" : "");
            if (atCap) {
                EXPECT_TRUE(expected.startsWith(kStamp + "suppression"));
            }
        }
    }
}

TEST_F(LogsTest, AgentIdentifierInNamesTakenAtEachLine)
{
    logs.TraceInfo(QStringLiteral("avant"));
    ASSERT_TRUE(identity.setNameBv(QStringLiteral("1234")));
    logs.TraceInfo(QStringLiteral("après"));
    logs.LogErreur(QStringLiteral("x"), QStringLiteral("y"));
    logs.TraceFictif(QStringLiteral("f"));
    logs.TraceKit(QStringLiteral("k"));
    EXPECT_EQ(readAll(folder.filePath("InfoVyl_.log")), kStamp + "avant\r\n");
    EXPECT_EQ(readAll(folder.filePath("InfoVyl_1234.log")), kStamp + "apr\xe8s\r\n");
    EXPECT_EQ(readAll(folder.filePath("vylErr_1234.log")), kStamp + "x - Err=  y\r\n");
    EXPECT_EQ(readAll(folder.filePath("InfoFictif_1234.log")), kStamp + "f\r\n");
    EXPECT_EQ(readAll(folder.filePath("InfoKitVyl.log")), kStamp + "k\r\n");
}

TEST_F(LogsTest, ErrFileLinesAndFolderNotCreated)
{
    // Default path: <AppPath>/log/Err.log; the folder is not created.
    EXPECT_EQ(logs.errLogPath(), folder.filePath("log/Err.log"));
    logs.EcrireErrLog(QStringLiteral("Export"), QStringLiteral("src"), QStringLiteral("desc"), QStringLiteral("x"));
    logs.EcrireTraceErr(QStringLiteral("t"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("log")));

    QDir(folder.path()).mkpath(QStringLiteral("log"));
    logs.EcrireErrLog(QStringLiteral("Export"), QStringLiteral("src"), QStringLiteral("desc"), QStringLiteral("x"));
    logs.EcrireTraceErr(QStringLiteral("t"));
    EXPECT_EQ(readAll(folder.filePath("log/Err.log")),
              kStamp + "Export  -   src       desc ==>x\r\n"
                  + "05/03/2024  14:07:09  ++++++++  : t\r\n");

    logs.setErrLogPath(folder.filePath("other.log"));
    logs.EcrireTraceErr(QStringLiteral("u"));
    EXPECT_EQ(readAll(folder.filePath("other.log")), QByteArray("05/03/2024  14:07:09  ++++++++  : u\r\n"));
}

// A log file of exact size before one more entry.
TEST_F(LogsTest, RestartAtTheCaps)
{
    enum Kind { Error, Trace, SimulatedLine, Kit, Asset };
    struct Case {
        const char* name;
        Kind kind;
        qint64 before;     // size of the file before the entry
        bool restarted;
    };
    const QString text = QStringLiteral("ABCDEFGHIJ0123456789"); // 20 characters
    const qint64 traceLine = kStamp.size() + text.size() + 2;
    const QByteArray errorEntry = kStamp + "Place - Err=  " + text.toLatin1() + "\r\n";
    const std::vector<Case> cases = {
        {"trace 2,999,990 + 20 characters", Trace, 2'999'990, true},
        {"trace exactly at the cap", Trace, 3'000'000 - traceLine, false},
        {"trace one byte past", Trace, 3'000'000 - traceLine + 1, true},
        {"error just past the cap", Error, 1'000'000 - errorEntry.size() + 1, true},
        {"error exactly at the cap", Error, 1'000'000 - errorEntry.size(), false},
        {"simulated-line past", SimulatedLine, 3'000'000 - traceLine + 1, true},
        {"simulated-line at", SimulatedLine, 3'000'000 - traceLine, false},
        {"kit past", Kit, 2'000'000 - traceLine + 1, true},
        {"kit at", Kit, 2'000'000 - traceLine, false},
        {"asset past", Asset, 3'000'000 - traceLine + 1, true},
        {"asset at", Asset, 3'000'000 - traceLine, false},
    };
    for (const Case& c : cases) {
        const QString file = c.kind == Error ? logs.errorLogPath()
                             : c.kind == Trace ? logs.traceLogPath()
                             : c.kind == SimulatedLine ? logs.simulatedLineLogPath()
                             : c.kind == Asset  ? logs.assetLogPath()
                                                : logs.kitLogPath();
        writeBytes(file, QByteArray(c.before, 'x'));
        switch (c.kind) {
        case Error: logs.LogErreur(QStringLiteral("Place"), text); break;
        case Trace: logs.TraceInfo(text); break;
        case SimulatedLine: logs.TraceFictif(text); break;
        case Kit: logs.TraceKit(text); break;
        case Asset: logs.TraceAssetManager(text); break;
        }
        const QByteArray after = readAll(file);
        const QByteArray entry = c.kind == Error ? errorEntry : kStamp + text.toLatin1() + "\r\n";
        if (!c.restarted) {
            EXPECT_EQ(after.size(), c.before + entry.size()) << c.name;
            EXPECT_TRUE(after.endsWith(entry)) << c.name;
        } else if (c.kind == Trace || c.kind == Asset) {
            // "suppression" directly followed by the entry, on one line.
            EXPECT_EQ(after, kStamp + "suppression" + text.toLatin1() + "\r\n") << c.name;
        } else {
            // The restart line, then the entry that crossed the cap (kept, not lost with the old file).
            EXPECT_EQ(after, kStamp + "suppression\r\n" + entry) << c.name;
        }
        QFile::remove(file);
    }
}

// The asset-management trace keeps the empty line that a text ended by CR LF leaves.
TEST_F(LogsTest, TheAssetTraceLeavesAnEmptyLineAfterATextEndedByCrLf)
{
    logs.TraceAssetManager(QStringLiteral(" Result OpenBaseAssetCnx : 7\r\n"));
    logs.TraceAssetManager(QStringLiteral("a\rb"));
    EXPECT_EQ(readAll(logs.assetLogPath()),
              kStamp + " Result OpenBaseAssetCnx : 7\r\n\r\n" + kStamp + "a\\x0Db\r\n");
}

TEST_F(LogsTest, TailleFichierAndTraceDebug)
{
    EXPECT_EQ(foundation::Logs::TailleFichier(folder.filePath("missing.log")), 0);
    writeBytes(folder.filePath("seven.log"), "1234567");
    EXPECT_EQ(foundation::Logs::TailleFichier(folder.filePath("seven.log")), 7);

    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    logs.TraceDebug(QStringLiteral("rien"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
}

TEST_F(LogsTest, MissingFolderLosesTheLineQuietly)
{
    foundation::Logs lost(folder.filePath("nowhere"), identity);
    lost.TraceInfo(QStringLiteral("perdu"));
    lost.LogErreur(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("nowhere")));
}

} // namespace

namespace {

// The watch asked at each line, or delivering its reports on the event loop as in the
// program, where the loop runs between an outside change and the next event's lines.
class LogsKeptOpen : public FoundationFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (GetParam())
            logs.changeWatch().deliverOnEventLoop();
    }
    void runLoop()
    {
        for (int i = 0; GetParam() && i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

INSTANTIATE_TEST_SUITE_P(Watch, LogsKeptOpen, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "DeliveredOnTheLoop" : "Asked"; });

// The file stays open between lines, yet what other programs do to it between two lines
// is seen as if it were opened per line.
TEST_P(LogsKeptOpen, OtherProgramsChangesBetweenLinesAreSeen)
{
    const QString trace = logs.traceLogPath();
    logs.TraceInfo(QStringLiteral("un"));

    // Moved away (a copy taken by rename): the next line starts a new file at the path.
    ASSERT_TRUE(QFile::rename(trace, folder.filePath("moved.log")));
    runLoop();
    logs.TraceInfo(QStringLiteral("deux"));
    EXPECT_EQ(readAll(folder.filePath("moved.log")), kStamp + "un\r\n");
    EXPECT_EQ(readAll(trace), kStamp + "deux\r\n");

    // Grown by another writer up to the cap: the next line restarts the file.
    {
        QFile other(trace);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Append));
        other.write(QByteArray(foundation::Logs::kTraceCap - other.size(), 'x'));
    }
    runLoop();
    logs.TraceInfo(QStringLiteral("trois"));
    EXPECT_EQ(readAll(trace), kStamp + "suppressiontrois\r\n");

    // Emptied in place: lines go on at its new end.
    {
        QFile other(trace);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    runLoop();
    logs.TraceInfo(QStringLiteral("quatre"));
    EXPECT_EQ(readAll(trace), kStamp + "quatre\r\n");

    // Lines of its own up to 10 bytes short of the cap, their size kept in memory: the line
    // that crosses it restarts the file.
    constexpr qsizetype kLine = 22 + 100 + 2; // stamp, text, CR LF
    qint64 size = QFileInfo(trace).size();
    for (qint64 n = (foundation::Logs::kTraceCap - 40 - size) / kLine; n > 0; --n, size += kLine)
        logs.TraceInfo(QString(100, QLatin1Char('y')));
    logs.TraceInfo(QString(foundation::Logs::kTraceCap - 10 - size - 24, QLatin1Char('z')));
    EXPECT_EQ(QFileInfo(trace).size(), foundation::Logs::kTraceCap - 10);
    logs.TraceInfo(QStringLiteral("cinq"));
    EXPECT_EQ(readAll(trace), kStamp + "suppressioncinq\r\n");
}

// The lines of a batch reach the file when it ends, in order, each file's in its own file,
// and the cap restarts the file at the line that crosses it as it would line by line.
TEST_P(LogsKeptOpen, ABatchWritesItsLinesAsLineByLine)
{
    const QString trace = logs.traceLogPath();
    logs.TraceInfo(QStringLiteral("avant"));
    {
        QFile other(trace);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Append));
        other.write(QByteArray(foundation::Logs::kTraceCap - other.size() - 30, 'x'));
    }
    runLoop();
    {
        const platform::AppendFile::Batch batch = logs.batchTrace();
        logs.TraceInfo(QStringLiteral("un"));
        logs.TraceInfo(QStringLiteral("deux, qui passe le plafond"));
        logs.LogErreur(QStringLiteral("ici"), QStringLiteral("erreur"));
        logs.TraceInfo(QStringLiteral("trois"));
    }
    EXPECT_EQ(readAll(trace), kStamp + "suppressiondeux, qui passe le plafond\r\n" + kStamp + "trois\r\n");
    EXPECT_EQ(readAll(logs.errorLogPath()), kStamp + "ici - Err=  erreur\r\n");

    ASSERT_TRUE(QFile::remove(trace));
    runLoop();
    {
        const platform::AppendFile::Batch batch = logs.batchTrace();
        logs.TraceInfo(QStringLiteral("quatre"));
        identity.setNameBv(QStringLiteral("77"));
        logs.TraceInfo(QStringLiteral("cinq"));
    }
    EXPECT_EQ(readAll(trace), kStamp + "quatre\r\n");
    EXPECT_EQ(readAll(logs.traceLogPath()), kStamp + "cinq\r\n");
}

} // namespace
