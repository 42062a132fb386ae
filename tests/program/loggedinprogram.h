#pragma once
// A script's fake CTI server with the station of the end-to-end tests written to the
// program's folder, and the log-in run up to the server's acceptance.
#include "programharness.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/stationlogin.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <utility>

namespace dalvora::test {

// A business application's two connections to the local sockets have been paired once the
// kit log names the client.
bool waitApplicationRegistered(const QString& folder);

// The running program's command and event ports (2500 and 2501 in the field, free ones here).
std::pair<quint16, quint16> applicationPorts(ProgramScript& p);


// A business application on the running program's local sockets, on the script's thread.
struct SocketApplication {
    QTcpSocket commands;
    QTcpSocket events;
};
// Connects both and waits until the program has paired them; false (with a test failure) when
// a step failed.
bool connectSocketApplication(ProgramHarness& harness, ProgramScript& p, SocketApplication& application);

class LoggedInProgram;
// Starts gateway on a free port, logs in on the station of the end-to-end tests naming that
// port (on the server's host) with stationMore appended, and has the server tell the program
// to open its gateway link: the program's connection as the gateway accepted it, or null
// (with a test failure).
QTcpSocket* logInWithGateway(ProgramHarness& harness, LoggedInProgram& s, QTcpServer& gateway,
                             const QByteArray& stationMore = {});

class LoggedInProgram {
public:
    // stationMore and agentMore: lines appended to the station file and to the agent's file.
    LoggedInProgram(ProgramHarness& harness, ProgramScript& script, const QByteArray& stationMore = {},
                    const QByteArray& agentMore = {});

    // Starts the program and answers its log-in with that acceptance payload; false (with a
    // test failure) when a step failed.
    bool logIn(const char* acceptance = kAcceptance);
    // Starts the program, announces the text style during the log-in's pause and takes the
    // text log-in; false (with a test failure) when a step failed.
    bool textLogIn();
    // The server starts the agent's ACD session (500) and the program asks for the agent to be
    // made available; false (with a test failure) when it does not.
    bool startAcdSession();

    FakeCtiServer server;
    ProgramScript& script;
};

} // namespace dalvora::test
