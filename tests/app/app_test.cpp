// The real program on a temporary program folder: the set-up command, a program folder that
// does not exist yet, and a station file it cannot fully read, left at its set-up window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dalvoraprocess.h"
#include "tests/support/stationlogin.h"

#include <QTest>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Runs build/bin/dalvora with the arguments on the program folder home until it ends by
// itself or, once it has tried to connect or shows the set-up window of a station without
// an agent, until it closes on request; its exit code.
int runDalvora(const QString& home, const QStringList& arguments, QByteArray* output = nullptr)
{
    dalvora::test::DalvoraProcess p;
    if (!p.start(home, arguments))
        return -1;
    const bool settled = QTest::qWaitFor(
        [&] {
            const QByteArray trace = readBytes(home + "/InfoVyl_.log");
            return !p.isRunning() || trace.contains("Winsock.Connect")
                   || trace.contains("Afficher la fenetre d'installation");
        },
        20000);
    const bool ended = settled && (p.isRunning() ? p.terminate() : p.waitForEnd(1000));
    if (output)
        *output = p.output();
    if (!ended)
        return -1;
    return p.crashed() ? -2 : p.exitCode();
}

QStringList filesUnder(const QString& root)
{
    QStringList out;
    QDir dir(root);
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (fi.isDir())
            for (const QString& f : filesUnder(fi.filePath()))
                out << fi.fileName() + '/' + f;
        else
            out << fi.fileName();
    }
    out.sort();
    return out;
}

TEST(Dalvora, SetupEndsAtOnceAndWritesNoSettings)
{
    QTemporaryDir home;
    const QByteArray gestion = "[CONNEXION]\r\nNAMESERVEUR=srv\r\n";
    writeBytes(home.filePath("file/gestion.txt"), gestion);
    QByteArray out;
    ASSERT_EQ(runDalvora(home.path(), {"setup;"}, &out), 0) << out.constData();
    EXPECT_EQ(readBytes(home.filePath("file/gestion.txt")), gestion);
    // Only the trace of the version query: no settings, no dictionary copy.
    EXPECT_EQ(filesUnder(home.path()), (QStringList{"InfoVyl_.log", "file/gestion.txt"}));
    const QByteArray trace = readBytes(home.filePath("InfoVyl_.log"));
    EXPECT_TRUE(trace.endsWith("  Impossible de r\xe9" "cup\xe9rer la verison windows \r\n")) << trace.constData();
    EXPECT_EQ(trace.count('\n'), 1);
}

TEST(Dalvora, MissingProgramFolderIsCreated)
{
    QTemporaryDir base;
    const QString home = base.filePath("new/home");
    QByteArray out;
    ASSERT_EQ(runDalvora(home, {}, &out), 0) << out.constData();
    EXPECT_TRUE(readBytes(home + "/file/gestion.txt").contains("PrefixeMasque=3651\r\n"));
}

TEST(Dalvora, BadStationFileKeepsGoing)
{
    QTemporaryDir home;
    const QByteArray gestion = "[SOFTWARE\\Velmor\\VYL]\r\nthis line has no equals\r\nJunk=\x01\x02\r\n";
    writeBytes(home.filePath("file/gestion.txt"), gestion);
    QByteArray out;
    ASSERT_EQ(runDalvora(home.path(), {"1"}, &out), 0) << out.constData();
    const QByteArray after = readBytes(home.filePath("file/gestion.txt"));
    EXPECT_TRUE(after.startsWith(gestion)) << after.constData();
    EXPECT_TRUE(after.contains("PrefixeMasque=3651\r\n"));
    const QByteArray errors = dalvora::test::errorsBesidesTheLink(readBytes(home.filePath("vylErr_.log")));
    EXPECT_EQ(errors.count('\n'), 1) << errors.constData();
}

} // namespace
