// Dalvora: builds the objects of the program and wires them. At this stage the start
// routine runs and the dictionary is loaded; the windows come with later issues.
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "foundation/texts.h"
#include "foundation/windows/messageboxes.h"
#include "platform/dataprotection.h"
#include "platform/folders.h"
#include "platform/registrystore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <memory>

using namespace dalvora;

namespace {

QString commandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return foundation::StartUp::commandLineText(arguments);
}

} // namespace

int main(int argc, char** argv)
{
    const QString line = commandLine(argc, argv);
    const bool setupOnly = foundation::StartUp::isSetupCommand(line);

    // The windows rely on their own positions and on staying on top: on Wayland, XWayland.
    if (!setupOnly && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // "setup;" loads no window: it needs no display.
    std::unique_ptr<QCoreApplication> app = setupOnly
        ? std::make_unique<QCoreApplication>(argc, argv)
        : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dalvora"));

    const QString appPath = platform::programFolder();
    if (!QDir().mkpath(appPath))
        std::fprintf(stderr, "dalvora: dossier du programme impossible à créer : %s\n",
                     qPrintable(appPath));

    foundation::AgentIdentity identity;
    foundation::Logs logs(appPath, identity);
    const platform::RegistryStore registry(appPath + QStringLiteral("/registry.ini"));
    const platform::DataProtection protection(platform::DataProtection::defaultKeyFile());
    foundation::Settings settings(appPath, logs, identity, registry, protection);

    if (!setupOnly) {
        if (!QDir().mkpath(appPath + QStringLiteral("/file")))
            logs.LogErreur(QStringLiteral("Dossier du programme"),
                           QStringLiteral("Création impossible : ") + appPath + QStringLiteral("/file"));
        foundation::StartUp::copyShippedFiles(platform::shippedDataFolder(), appPath,
                                              {QStringLiteral("VYL.lg"), QStringLiteral("language.txt")},
                                              logs);
        if (const QString errLog = settings.LireGestion(foundation::sections::kVyl,
                                                        foundation::keys::kErrLogFile);
            !errLog.isEmpty())
            logs.setErrLogPath(errLog);
    }

    std::unique_ptr<foundation::MessageBoxes> boxes;
    if (!setupOnly)
        boxes = std::make_unique<foundation::MessageBoxes>();
    foundation::StartUp startUp(settings, logs, boxes.get());
    const foundation::StartupState state = startUp.Main(line, nullptr);
    if (state.setupOnly)
        return 0;

    // A step of the main window's load, done here until that window exists.
    foundation::Texts texts(logs, settings);
    texts.loadAtStart();

    // The main window, the status bar and the event loop come with later issues.
    return 0;
}
