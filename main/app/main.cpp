// Dalvora: the application object and its event loop around the program.
#include "app/display.h"
#include "app/program.h"
#include "app/wiring/terminationsignal.h"

#include "foundation/startup.h"
#include "platform/mallocthresholds.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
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

class ApplicationHost final : public app::ProgramHost {
public:
    ApplicationHost(QCoreApplication& application, bool terminationBlocked)
        : m_application(application), m_terminationBlocked(terminationBlocked)
    {
    }
    int run(app::ProgramWindows&) override { return m_application.exec(); }
    void end(int code) override { QCoreApplication::exit(code); }
    bool terminationBlocked() const override { return m_terminationBlocked; }

private:
    QCoreApplication& m_application;
    bool m_terminationBlocked;
};

} // namespace

int main(int argc, char** argv)
{
    // A burst of calls leaves no memory behind it.
    platform::fixMallocThresholds();
    const QString line = commandLine(argc, argv);
    const bool setupOnly = foundation::StartUp::isSetupCommand(line);

    // The windows rely on their own positions and on staying on top: on Wayland, XWayland.
    if (!setupOnly && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (!setupOnly && !app::displayAvailable()) {
        std::fputs(app::noDisplayMessage(), stderr);
        std::fputc('\n', stderr);
        return 1;
    }
    // Before any thread starts, so that every thread leaves them to the event loop.
    const bool terminationBlocked = app::TerminationSignal::blockTermination();
    // "setup;" loads no window: it needs no display.
    std::unique_ptr<QCoreApplication> application = setupOnly
        ? std::make_unique<QCoreApplication>(argc, argv)
        : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dalvora"));
    ApplicationHost host(*application, terminationBlocked);
    return app::runProgram(line, host);
}
