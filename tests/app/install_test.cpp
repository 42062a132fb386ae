// The build installed under a prefix of the test's own, as `cmake --install build --prefix P`
// does it: what lands there, and the README's C host built as the README says, against the
// install with pkg-config's flags and in the build tree, run against the real program in
// demonstration mode.
#include "dalvoraprocess.h"
#include "common/automation.h"
#include "tests/support/eventwait.h"
#include "tests/support/tempprogramfolder.h"
#include "tests/support/testpaths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

const QString kInstalledVersion = QStringLiteral("%1.%2").arg(DALVORA_VERSION_MAJOR).arg(DALVORA_VERSION_MINOR);

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot read ") + path.toUtf8() + ')';
}

struct ToolRun {
    int exitCode = -1;
    QByteArray output; // standard output and error
};

ToolRun runTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(), const QString& folder = {})
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, arguments);
    if (!p.waitForStarted(10000))
        return {-1, program.toUtf8() + " did not start"};
    if (!p.waitForFinished(45000)) {
        p.kill();
        p.waitForFinished(5000);
        return {-1, p.readAll() + "\n(" + program.toUtf8() + " did not end)"};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll()};
}

// The build installed into a temporary prefix.
struct TemporaryInstall {
    QTemporaryDir prefix;
    const ToolRun result = runTool(QStringLiteral(DALVORA_CMAKE), {QStringLiteral("--install"), QStringLiteral(DALVORA_BUILD_DIR),
                                                                  QStringLiteral("--prefix"), prefix.path()});
    QString path(const QString& relative) const { return prefix.filePath(relative); }
};

// The indented block of the README that follows the first line holding after, its
// indentation removed.
QString readmeCodeBlock(const QString& after)
{
    const QList<QByteArray> lines = bytesOf(test::sourceDir() + QStringLiteral("/README.md")).split('\n');
    qsizetype i = 0;
    while (i < lines.size() && !lines[i].contains(after.toUtf8()))
        ++i;
    while (i < lines.size() && !lines[i].startsWith("    "))
        ++i;
    QString block;
    for (; i < lines.size() && (lines[i].startsWith("    ") || lines[i].isEmpty()); ++i)
        block += QString::fromUtf8(lines[i].mid(4)) + u'\n';
    return block.trimmed() + u'\n';
}

QString sonameOf(const QString& library)
{
    const ToolRun r = runTool(QStringLiteral("readelf"), {QStringLiteral("-d"), library});
    return QRegularExpression(QStringLiteral(R"(Library soname: \[([^\]]+)\])")).match(QString::fromUtf8(r.output)).captured(1);
}

// The real program, installed or the build's, in demonstration mode on the README's station,
// until its bus objects are there.
class DemoBinary {
public:
    explicit DemoBinary(const QString& installedProgram = {})
        : folder(bytesOf(test::sourceDir() + QStringLiteral("/scripts/demo/gestion.txt")))
    {
        if (!installedProgram.isEmpty())
            program.setInstalledProgram(installedProgram);
    }
    ~DemoBinary() { QDBusConnection::disconnectFromBus(QStringLiteral("install-watch")); }

    bool start()
    {
        if (!program.start(folder.path(), {}))
            return false;
        QDBusConnection bus = QDBusConnection::connectToBus(program.busAddress(), QStringLiteral("install-watch"));
        return test::runEventsUntil([&] {
            return bus.interface() && bus.interface()->isServiceRegistered(QLatin1String(common::automation::kBusName));
        }, 15000);
    }

    test::TempProgramFolder folder;
    test::DalvoraProcess program;
};

// What the README's host prints against the demonstration: the link within StartMode, the
// agent and its state after it, then kit phone 102 rings.
void expectReadmeHostHeardTheDemonstration(const ToolRun& host)
{
    EXPECT_EQ(host.exitCode, 0) << host.output.constData();
    const QRegularExpression expected(QStringLiteral(R"(^8 EtatConnectionVYL -1\n35 EvtLogonAgent [^\n]*\n28 EvtAgentACD [^\n]*\n)"
                                                     R"((.*\n)?14 CstaDelivered \d+ 102\n$)"),
                                      QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(expected.match(QString::fromUtf8(host.output)).hasMatch()) << host.output.constData();
}

// Under the sanitizers the libraries need their runtime in the host, which a plain cc does not
// link: the host runs in the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedLibraries = true;
#elif defined(__has_feature)
constexpr bool kSanitizedLibraries = __has_feature(address_sanitizer);
#else
constexpr bool kSanitizedLibraries = false;
#endif

TEST(DalvoraInstall, ThePrefixHoldsTheProgramWhatItLoadsItsDesktopEntryAndTheComponentsSdk)
{
    const TemporaryInstall install;
    ASSERT_EQ(install.result.exitCode, 0) << install.result.output.constData();

    EXPECT_TRUE(QFileInfo(install.path(QStringLiteral("bin/dalvora"))).isExecutable());
    EXPECT_TRUE(QFileInfo(install.path(QStringLiteral("bin/dalvora-telephony-host"))).isExecutable());
    for (const char* shipped : {"VYL.lg", "language.txt"})
        EXPECT_EQ(bytesOf(install.path(QStringLiteral("share/dalvora/") + QLatin1String(shipped))),
                  bytesOf(test::sourceDir() + QStringLiteral("/data/ship/") + QLatin1String(shipped)))
            << shipped;
    QLibrary sound(install.path(QStringLiteral("lib/dalvora/dalvora_sound.so")));
    EXPECT_TRUE(sound.resolve("dalvoraCreateSound")) << qPrintable(sound.errorString());
    EXPECT_EQ(bytesOf(install.path(QStringLiteral("include/dalvora/vyl.h"))),
              bytesOf(test::sourceDir() + QStringLiteral("/component/control/vyl.h")));

    // Each library under its full version, its soname a link to it, and the name a linker
    // looks for a link to the soname.
    for (const char* name : {"VylActx_safe", "VylActx", "Vyl", "VYL_safe", "VYL_unsafe", "qavtsp"}) {
        const QString linked = install.path(QStringLiteral("lib/lib%1.so").arg(QLatin1String(name)));
        const QString major = QStringLiteral("%1.%2").arg(linked).arg(DALVORA_VERSION_MAJOR);
        const QString full = linked + u'.' + kInstalledVersion;
        EXPECT_EQ(sonameOf(full).toStdString(), QFileInfo(major).fileName().toStdString()) << name;
        EXPECT_EQ(QFileInfo(major).symLinkTarget().toStdString(), full.toStdString()) << name;
        EXPECT_EQ(QFileInfo(linked).symLinkTarget().toStdString(), major.toStdString()) << name;
    }

    const ToolRun validated =
        runTool(QStringLiteral("desktop-file-validate"), {install.path(QStringLiteral("share/applications/dalvora.desktop"))});
    EXPECT_EQ(validated.exitCode, 0) << "scripts/setup.sh installs desktop-file-utils; "
                                     << validated.output.constData();
    EXPECT_EQ(validated.output, "");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PKG_CONFIG_PATH"), install.path(QStringLiteral("lib/pkgconfig")));
    const auto pkgConfig = [&](const char* option) {
        return QString::fromUtf8(runTool(QStringLiteral("pkg-config"), {QLatin1String(option), QStringLiteral("dalvora-vyl")}, env)
                                     .output.trimmed());
    };
    EXPECT_EQ(pkgConfig("--modversion").toStdString(), kInstalledVersion.toStdString());
    const QStringList flags = (pkgConfig("--cflags") + u' ' + pkgConfig("--libs")).split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(flags.size(), 3) << qPrintable(flags.join(u' '));
    EXPECT_EQ(flags[0].left(2) + QDir::cleanPath(flags[0].mid(2)), QStringLiteral("-I") + install.path(QStringLiteral("include")))
        << qPrintable(flags[0]);
    EXPECT_EQ(flags[1].left(2) + QDir::cleanPath(flags[1].mid(2)), QStringLiteral("-L") + install.path(QStringLiteral("lib")))
        << qPrintable(flags[1]);
    EXPECT_EQ(flags[2].toStdString(), "-lVylActx");
}

// The README's host.c in a folder of its own, built and run by the README's commands against
// the real program in demonstration mode.
struct ReadmeHost {
    explicit ReadmeHost(const QString& installedProgram = {}) : demo(installedProgram) {}

    // The commands as a shell runs them in the host's folder, warnings made errors: what the
    // host printed, or what went wrong.
    ToolRun run(QString commands)
    {
        QFile source(folder.filePath(QStringLiteral("host.c")));
        if (!source.open(QIODevice::WriteOnly))
            return {-1, "cannot write host.c"};
        source.write(readmeCodeBlock(QStringLiteral("For example, `host.c`")).toUtf8());
        source.close();
        if (!demo.start())
            return {-1, "the program did not come on its bus: " + demo.program.output()};
        commands.replace(QStringLiteral("-Wpedantic"), QStringLiteral("-Wpedantic -Werror"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), demo.program.busAddress());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("PKG_CONFIG_PATH"));
        env.remove(QStringLiteral("LD_LIBRARY_PATH"));
        return runTool(QStringLiteral("sh"), {QStringLiteral("-ec"), commands}, env, folder.path());
    }

    QTemporaryDir folder;
    DemoBinary demo;
};

// The installed program starts from the prefix alone: it finds its dictionary and language
// file in share/dalvora and copies them into its folder, and the host built with pkg-config's
// flags reaches it through the installed library.
TEST(DalvoraInstall, TheReadmesHostBuiltAgainstTheInstallRunsAgainstTheInstalledProgram)
{
    if (kSanitizedLibraries)
        GTEST_SKIP() << "a sanitized build's libraries need the sanitizers' runtime in the host";
    const TemporaryInstall install;
    ASSERT_EQ(install.result.exitCode, 0) << install.result.output.constData();
    QString commands = readmeCodeBlock(QStringLiteral("Against an install under `P`"));
    ASSERT_TRUE(commands.contains(QLatin1String("pkg-config --cflags --libs dalvora-vyl"))) << qPrintable(commands);
    commands.replace(QStringLiteral("P/"), install.prefix.path() + u'/');

    ReadmeHost host(install.path(QStringLiteral("bin/dalvora")));
    expectReadmeHostHeardTheDemonstration(host.run(commands));
    for (const char* shipped : {"VYL.lg", "language.txt"})
        EXPECT_EQ(host.demo.folder.read(QLatin1String(shipped)),
                  bytesOf(install.path(QStringLiteral("share/dalvora/") + QLatin1String(shipped))))
            << shipped;
    EXPECT_TRUE(host.demo.program.terminate()) << host.demo.program.output().constData();
}

// Without an install: the header and the libraries where the build puts them, and the README's
// search path.
TEST(DalvoraInstall, TheReadmesHostBuiltInTheBuildTreeRunsWithTheReadmesSearchPath)
{
    if (kSanitizedLibraries)
        GTEST_SKIP() << "a sanitized build's libraries need the sanitizers' runtime in the host";
    QString commands = readmeCodeBlock(QStringLiteral("In the build tree, from the top of the tree"));
    ASSERT_TRUE(commands.contains(QLatin1String("LD_LIBRARY_PATH=build/lib"))) << qPrintable(commands);
    const QString build = QStringLiteral(DALVORA_BUILD_DIR "/");
    commands.replace(QStringLiteral(" build/"), u' ' + build).replace(QStringLiteral("=build/"), u'=' + build);

    ReadmeHost host;
    expectReadmeHostHeardTheDemonstration(host.run(commands));
    EXPECT_TRUE(host.demo.program.terminate()) << host.demo.program.output().constData();
}

} // namespace
