#include "fuzz/fuzzsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace dalvora::fuzz {

namespace {

void pointAt(const char* name, const QString& path)
{
    QDir().mkpath(path);
    qputenv(name, QFile::encodeName(path));
}

// The programs' traces of bad input would drown libFuzzer's own output.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", qUtf8Printable(text));
        std::abort();
    }
}

} // namespace

void initialised(int* argc, char*** argv)
{
    // Stores, logs and program folders live in memory: a file write or a sync costs what
    // the code does, not what the disk does.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dalvora-fuzz-XXXXXX"));
    pointAt("HOME", home.path());
    pointAt("XDG_DATA_HOME", home.filePath(QStringLiteral("data")));
    pointAt("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")));
    pointAt("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")));
    pointAt("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")));
    // The local zone named once: without TZ the C library looks at /etc/localtime again at
    // every conversion to local time, a system call for each date a card or a trace formats.
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
    qunsetenv("DALVORA_HOME");
    qputenv("DALVORA_SOURCE_DIR", DALVORA_FUZZ_SOURCE_DIR);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    static QApplication app(*argc, *argv);
}

QList<QByteArrayView> lines(QByteArrayView input)
{
    QList<QByteArrayView> out;
    while (!input.isEmpty()) {
        const qsizetype lf = input.indexOf('\n');
        out << (lf < 0 ? input : input.first(lf));
        input = lf < 0 ? QByteArrayView() : input.sliced(lf + 1);
    }
    return out;
}

QList<QByteArrayView> pieces(QByteArrayView input)
{
    QList<QByteArrayView> out;
    if (input.isEmpty())
        return out;
    quint32 seed = quint8(input.front()) * 2654435761u + 1;
    input = input.sliced(1);
    while (!input.isEmpty()) {
        seed = seed * 1103515245u + 12345u;
        // Mostly small pieces, now and then the whole rest at once.
        const qsizetype size = (seed >> 16) % 8 == 0 ? input.size() : qsizetype((seed >> 16) % 17) + 1;
        const qsizetype n = std::min(size, input.size());
        out << input.first(n);
        input = input.sliced(n);
    }
    return out;
}

QByteArray joined(const QList<QByteArrayView>& pieces)
{
    QByteArray stream;
    for (QByteArrayView p : pieces)
        stream += p;
    return stream;
}

void broken(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace dalvora::fuzz
