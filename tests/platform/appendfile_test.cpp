// The log file kept open for appending: a batch's lines reach the file in one write, and the
// room a batch took is kept only up to what everyday reads need.
#include "platform/appendfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

using namespace dalvora::platform;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The two trace lines of one received call event, as the reader writes them.
QByteArray receivedLines(int ref)
{
    const QByteArray r = QByteArray::number(ref);
    const QByteArray payload = "201|09|" + r + "|06" + r.rightJustified(8, '0') + "|201|201||||||||||";
    return "16/12/2026 15:03:33 -- Receive <===== : 9999 - " + payload + "\r\n"
           + "16/12/2026 15:03:33 -- ---------- Message ---------------- 9999"
           + QByteArray::number(payload.size()).rightJustified(6, '0') + payload + "\r\n";
}

struct BurstCase {
    const char* what;
    int events;      // call events of one read
    bool roomKept;   // the batch's room stays for the next read
};

class AppendFileBurst : public ::testing::TestWithParam<BurstCase> {};

TEST_P(AppendFileBurst, LinesReachTheFileAndALargeRoomGoesBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("InfoVyl_101.log"));
    AppendFile file;
    ASSERT_EQ(file.append(path, "16/12/2026 15:03:32 -- avant\r\n"), 30);
    QByteArray expected = "16/12/2026 15:03:32 -- avant\r\n";
    {
        const AppendFile::Batch batch(&file);
        for (int ref = 1000; ref < 1000 + GetParam().events; ++ref) {
            const QByteArray lines = receivedLines(ref);
            expected += lines;
            EXPECT_EQ(file.append(path, lines), expected.size());
        }
        // Nothing written before the batch ends.
        EXPECT_EQ(readAll(path).size(), 30);
    }
    EXPECT_EQ(readAll(path), expected);
    if (GetParam().roomKept) {
        EXPECT_GT(file.batchRoom(), 0);
    }
    EXPECT_LE(file.batchRoom(), AppendFile::kKeptBatchRoom);

    // The next batch goes on at the file's end, whatever room it starts from.
    {
        const AppendFile::Batch batch(&file);
        expected += receivedLines(7);
        EXPECT_EQ(file.append(path, receivedLines(7)), expected.size());
    }
    EXPECT_EQ(readAll(path), expected);
}

INSTANTIATE_TEST_SUITE_P(Reads, AppendFileBurst,
                         ::testing::Values(BurstCase{"one call cycle", 3, true},
                                           BurstCase{"a busy second", 300, true},
                                           BurstCase{"a backlog read whole", 7000, false}),
                         [](const auto& test) {
                             std::string name = test.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
