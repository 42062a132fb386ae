#include "app/wiring/programend.h"

#include "agent/connectcommand.h"
#include "agent/connectfrm.h"
#include "agent/logoff.h"
#include "app/wiring/terminationsignal.h"
#include "app/program.h"
#include "foundation/mainwindow.h"
#include "platform/clock.h"

#include <QGuiApplication>

namespace dalvora::app {

void quitProgram(ProgramHost& host)
{
    platform::ProgramEnd::ask();
    host.end(0);
}

void wireProgramEnd(const ProgramEndSources& s, const std::function<void()>& end)
{
    // Qt's own end when the last window closes would take every window down with it, in no
    // set order: a message box closed with the status bar hidden ended the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The end is asked as soon as a request is made: what runs before the event loop takes
    // the end begins no wait and no connection.
    const auto ask = [&connectCommand = s.connectCommand] {
        connectCommand.stop();
        platform::ProgramEnd::ask();
    };
    const auto endOn = [&](const auto* sender, auto signal) {
        QObject::connect(sender, signal, &s.mainWindow, ask);
        // The status bar refuses to close: the program ends without asking its windows.
        QObject::connect(sender, signal, &s.mainWindow, end, Qt::QueuedConnection);
    };
    endOn(&s.mainWindow, &foundation::Dalvora::programEnd);
    endOn(&s.agent, &agent::ConnectFRM::programEndRequested);
    endOn(&s.logOff, &agent::LogOffQuit::programEndRequested);
    endOn(&s.connectCommand, &agent::ConnectCommand::quitRequested);
    // A desktop's request to end closes the main window, as the session's end does.
    QObject::connect(&s.termination, &TerminationSignal::terminationRequested, &s.mainWindow,
                     &foundation::Dalvora::closeRequest);
}

} // namespace dalvora::app
