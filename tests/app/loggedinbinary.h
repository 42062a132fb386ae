#pragma once
// The real program on a program folder with the station of the end-to-end tests, and its
// log-in against the scripted CTI server.
#include "dalvoraprocess.h"
#include <QString>
#include "tests/support/fakectiserver.h"
#include "tests/support/stationlogin.h"
#include "tests/support/tempprogramfolder.h"

namespace dalvora::test {

struct LoggedIn {
    // stationMore and agentMore: lines appended to the station file and to the agent's file.
    explicit LoggedIn(const QByteArray& stationMore = {}, const QByteArray& agentMore = {});
    // Starts the program and runs the log-in up to the server's acceptance, which carries
    // that profile. platform: the Qt platform the program draws on.
    void logIn(const QByteArray& acceptance = kAcceptance, const QString& platform = QStringLiteral("offscreen"));

    FakeCtiServer server;
    TempProgramFolder folder;
    DalvoraProcess program;
};

} // namespace dalvora::test
