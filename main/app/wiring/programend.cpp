#include "app/wiring/programend.h"

#include "agent/connectcommand.h"
#include "agent/connectfrm.h"
#include "agent/logoff.h"
#include "app/wiring/terminationsignal.h"
#include "foundation/mainwindow.h"

#include <QGuiApplication>

namespace dalvora::app {

void wireProgramEnd(const ProgramEndSources& s, const std::function<void()>& end)
{
    // Qt's own end when the last window closes would take every window down with it, in no
    // set order: a message box closed with the status bar hidden ended the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The status bar refuses to close: the program ends without asking its windows.
    QObject::connect(&s.mainWindow, &foundation::Dalvora::programEnd, &s.mainWindow, end, Qt::QueuedConnection);
    QObject::connect(&s.agent, &agent::ConnectFRM::programEndRequested, &s.mainWindow, end, Qt::QueuedConnection);
    QObject::connect(&s.logOff, &agent::LogOffQuit::programEndRequested, &s.mainWindow, end, Qt::QueuedConnection);
    // A desktop's request to end closes the main window, as the session's end does.
    QObject::connect(&s.termination, &TerminationSignal::terminationRequested, &s.mainWindow,
                     &foundation::Dalvora::closeRequest);
    QObject::connect(&s.connectCommand, &agent::ConnectCommand::quitRequested, &s.mainWindow, end,
                     Qt::QueuedConnection);
}

} // namespace dalvora::app
