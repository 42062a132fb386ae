// The customer export file: eight fixed lines, rewritten and copied whole at each call.
#include "integrations/exportfile.h"
#include "tests/support/foundationfixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace dalvora::test {
namespace {

using integrations::ExportFile;

class ExportFileTest : public ::testing::Test {
protected:
    // Declared first because the two members below take their folder and logs from it while they
    // are being built.
    FoundationFixture foundation{{}};
    ExportFile exportFile{foundation.folder().path(), foundation.logs};
    QString targetPath = foundation.folder().filePath(QStringLiteral("partage/insee.txt"));

    void SetUp() override { QDir(foundation.folder().path()).mkpath(QStringLiteral("partage")); }
    QByteArray local() { return foundation.folder().read(QStringLiteral("insee.txt")); }
    QByteArray copied() const { return readAll(targetPath); }
};

// The code fills entries 4 and 5, and each line, the last included, ends in CR LF.
const QByteArray k1111 = "file2[0]=\"0\"\r\nfile2[1]=\"0\"\r\nfile2[2]=\"0\"\r\nfile2[3]=\"C1\"\r\n"
                         "file2[4]=\"1111\"\r\nfile2[5]=\"1111\"\r\nfile2[6]=\"0tronq_code\"\r\nfile2[7]=\"00\"\r\n";

TEST_F(ExportFileTest, WritesTheEightLinesAndCopiesThemToTheTarget)
{
    exportFile.FichierInsee_Q7N(targetPath, QStringLiteral("1111"));
    EXPECT_EQ(local(), k1111);
    EXPECT_EQ(copied(), k1111);
    EXPECT_TRUE(foundation.traceLines().contains(QStringLiteral("FichierInsee_Q7N : 1111")));
}

TEST_F(ExportFileTest, ALaterCallReplacesBothFilesWhole)
{
    // A 21-character code goes first, so a file not cut back before the second write would keep
    // the tail of the longer one.
    exportFile.FichierInsee_Q7N(targetPath, QStringLiteral("CODE-CLIENT-TRES-LONG"));
    exportFile.FichierInsee_Q7N(targetPath, QStringLiteral("1111"));
    EXPECT_EQ(local(), k1111);
    EXPECT_EQ(copied(), k1111);
}

TEST_F(ExportFileTest, ALineBreakOrAQuoteInTheCodeCannotShiftTheLines)
{
    // CR, LF and the inner quote are dropped from the code, so what is left, 12file2[9]=x, stays
    // inside one quoted value.
    exportFile.FichierInsee_Q7N(targetPath, QStringLiteral("12\r\nfile2[9]=\"x"));
    const QList<QByteArray> lines = local().split('\n');
    ASSERT_EQ(lines.size(), 9); // eight lines and the empty rest after the last LF
    // Splitting at LF leaves the CR at the end of each line.
    EXPECT_EQ(lines[4], "file2[4]=\"12file2[9]=x\"\r");
    EXPECT_EQ(lines[5], "file2[5]=\"12file2[9]=x\"\r");
}

TEST_F(ExportFileTest, AnUnreachableTargetKeepsTheLocalFileAndWritesOneErrorLine)
{
    const QString errLog = foundation.folder().filePath(QStringLiteral("Err.log"));
    foundation.logs.setErrLogPath(errLog);
    // Nothing creates the absent folder, so the local write succeeds and the copy fails.
    const QString missingPath = foundation.folder().filePath(QStringLiteral("absent/insee.txt"));
    exportFile.FichierInsee_Q7N(missingPath, QStringLiteral("1111"));
    EXPECT_EQ(local(), k1111);
    EXPECT_FALSE(QFile::exists(missingPath));
    const QStringList lines = readLines(errLog);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("FichierInsee_Q7N : ") + missingPath)) << lines[0].toStdString();
    // The trace line of a successful call must not appear after a failed copy.
    EXPECT_FALSE(foundation.traceLines().contains(QStringLiteral("FichierInsee_Q7N : 1111")));
}

} // namespace
} // namespace dalvora::test
