// Shared main of every test program: an offscreen QApplication, and HOME and the XDG
// folders pointed at a temporary folder so that no test touches the user's files.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

namespace {

void printQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Indexed by QtMsgType, whose values run debug 0, warning 1, critical 2, fatal 3, info 4; a
    // value outside that range is printed as a warning.
    static const char* const kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    const int index = type >= 0 && type <= 4 ? int(type) : 1;
    std::fprintf(stderr, "Qt %s: %s\n", kinds[index], qUtf8Printable(text));
}

void pointAt(const char* name, const QString& path)
{
    QDir().mkpath(path);
    // Owner-only access is what the XDG rules ask of the runtime folder, and Qt warns about a
    // wider one.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(name, QFile::encodeName(path));
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application, so the folder is removed only after the QApplication has
    // been destroyed.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dalvora-test-XXXXXX"));
    if (!home.isValid())
        return 2;
    pointAt("HOME", home.path());
    pointAt("XDG_DATA_HOME", home.filePath(QStringLiteral("data")));
    pointAt("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")));
    pointAt("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")));
    pointAt("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")));
    // Values inherited from the caller's shell would lead the tests to a real program folder.
    qunsetenv("DALVORA_HOME");
    qunsetenv("DALVORA_RUNTIME_DIR");
    qputenv("DALVORA_SOURCE_DIR", DALVORA_TEST_SOURCE_DIR);
    qputenv("DALVORA_BIN_DIR", DALVORA_TEST_BIN_DIR);
    qputenv("DALVORA_SHARE", DALVORA_TEST_SHARE);
    // A platform chosen by the caller is kept, which lets the X input tests run on xcb. It must be
    // settled before QApplication is constructed, since that loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    qInstallMessageHandler(printQtMessage);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
