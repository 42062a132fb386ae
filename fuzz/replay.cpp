// Outside the fuzzing build each target is a test of its seeds: every file of the folders it
// is given (when none, its own seed folder, named by the program: fuzz_<target>), run in name order through the target's input
// callback, in one process, as libFuzzer runs them before it mutates anything. A seed that
// breaks an invariant or trips a sanitizer ends the process, under that seed's test name.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

using Callback = int (*)(const uint8_t* data, size_t size);

class SeedTest final : public testing::Test {
public:
    SeedTest(QString path, Callback callback) : m_path(std::move(path)), m_callback(callback) {}

    void TestBody() override
    {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(m_path);
        const QByteArray seed = file.readAll();
        EXPECT_EQ(m_callback(reinterpret_cast<const uint8_t*>(seed.constData()), size_t(seed.size())), 0);
    }

private:
    QString m_path;
    Callback m_callback;
};

QStringList seedsIn(const QString& place)
{
    if (!QFileInfo(place).isDir())
        return {place};
    QStringList seeds;
    const QDir dir(place);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        seeds << dir.filePath(name);
    return seeds;
}

QString targetOf(const char* program)
{
    return QFileInfo(QString::fromLocal8Bit(program)).fileName().remove(QRegularExpression(QStringLiteral("^fuzz_")));
}

} // namespace

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, Callback callback)
{
    testing::InitGoogleTest(argc, *argv);
    const QString target = targetOf((*argv)[0]);
    QStringList places;
    for (int i = 1; i < *argc; ++i)
        places << QString::fromLocal8Bit((*argv)[i]);
    if (places.isEmpty())
        places << QStringLiteral(DALVORA_FUZZ_SOURCE_DIR "/fuzz/corpus/") + target;
    const QByteArray suite = "FuzzSeeds_" + target.toLocal8Bit();
    for (const QString& place : places)
        for (const QString& seed : seedsIn(place))
            testing::RegisterTest(suite.constData(), qPrintable(QFileInfo(seed).fileName()), nullptr,
                                  nullptr, __FILE__, __LINE__,
                                  [seed, callback]() -> testing::Test* { return new SeedTest(seed, callback); });
    return RUN_ALL_TESTS();
}
