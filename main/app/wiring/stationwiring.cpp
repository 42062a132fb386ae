/*
 * Brings the station up in a fixed order: program folder, logs, registry and settings, then
 * shipped files, the error log path, the questions to the user and the start-up proper. A set-up
 * command skips the preparation of files and logs but still runs the start-up, which fills state.
 * The shared services are built afterwards on the station's logs and settings.
 */
#include "app/wiring/stationwiring.h"

#include "app/program.h"
#include "common/dialhandoff.h"
#include "platform/folders.h"

#include <QDir>
#include <cstdio>

namespace dalvora::app {
namespace {

// The program folder, created before anything writes to it.
QString createdProgramFolder()
{
    const QString appPath = platform::programFolder();
    // The logs do not exist yet at this point, so a failure can only go to stderr. The path is
    // returned even then.
    if (!QDir().mkpath(appPath))
        std::fprintf(stderr, "dalvora: dossier du programme impossible à créer : %s\n", qPrintable(appPath));
    return appPath;
}

} // namespace

StationUnit::StationUnit(const QString& line, ProgramHost& host)
    : appPath(createdProgramFolder()), logs(appPath, identity), registry(appPath + QLatin1Char('/') + QLatin1String(handoff::kRegistryFileName)),
      protection(platform::DataProtection::defaultKeyFile()), settings(appPath, logs, identity, registry, protection)
{
    const bool setupOnly = foundation::StartUp::isSetupCommand(line);
    if (!setupOnly) {
        // Outside changes to the settings and logs come through the event loop: an event of
        // the program asks the kernel nothing.
        logs.changeWatch().deliverOnEventLoop();
        if (!QDir().mkpath(appPath + QStringLiteral("/file")))
            logs.LogErreur(QStringLiteral("Dossier du programme"),
                           QStringLiteral("Création impossible : ") + appPath + QStringLiteral("/file"));
        foundation::StartUp::copyShippedFiles(platform::shippedDataFolder(), appPath,
                                              {QStringLiteral("VYL.lg"), QStringLiteral("language.txt")}, logs);
        // An empty setting leaves the error log where it is.
        if (const QString errLog = settings.LireGestion(foundation::sections::kVyl, foundation::keys::kErrLogFile);
            !errLog.isEmpty())
            logs.setErrLogPath(errLog);
    }
    // The host's questions take precedence; message boxes are made only when it has none. In a
    // set-up run without host questions the pointer stays null, so userQuestions() must not be
    // called then.
    questions = host.questions();
    if (!setupOnly && questions == nullptr) {
        boxes = std::make_unique<foundation::MessageBoxes>();
        questions = boxes.get();
    }
    if (!host.terminationBlocked())
        logs.LogErreur(QStringLiteral("Dalvora"), QStringLiteral("Signaux de fin non bloqués"));
    // A set-up run gets no questions at all, even if the host supplied some.
    foundation::StartUp startUp(settings, logs, setupOnly ? nullptr : questions);
    state = startUp.Main(line, nullptr);
}

SharedServices::SharedServices(StationUnit& station, const foundation::Durations& d)
    : texts(station.logs, station.settings), durations(d), timeOfDaySetter(station.logs)
{
}

} // namespace dalvora::app
