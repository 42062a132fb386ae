#pragma once
// The real program on a program folder with the station of the end-to-end tests, and its
// log-in against the scripted CTI server.
#include "dalvoraprocess.h"
#include <QList>
#include <QString>
#include "tests/support/fakectiserver.h"
#include "tests/support/stationlogin.h"
#include "tests/support/tempprogramfolder.h"

namespace dalvora::test {

struct LoggedIn {
    // stationMore and agentMore: lines appended to the station file and to the agent's file.
    explicit LoggedIn(const QByteArray& stationMore = {}, const QByteArray& agentMore = {});
    // Starts the program and runs the log-in up to the server's acceptance, which carries
    // that profile.
    void logIn(const QByteArray& acceptance = kAcceptance);

    FakeCtiServer server;
    TempProgramFolder folder;
    DalvoraProcess program;
};

// Call 4711 from 0102030405 rings on the agent's set 2001.
inline constexpr const char* kRinging4711 = "2001|09|4711|0102030405|2001|2001||||||||||";
// With identification requests allowed, call 4711 rings and its caller, unnamed, is asked for.
void ringUnnamedCall(LoggedIn& s);

// The rows of table Historique in that agent database; -1 when it does not read.
qint64 historyRows(const QString& file);

// One row of Historique, as its columns read.
struct HistoryRow {
    QString Tel;
    QString TypeCall;
    qint64 Ref = 0;
    QString AffTps;
};
// The rows of Historique in the order they were added; empty when the file does not read.
QList<HistoryRow> historyTable(const QString& file);

} // namespace dalvora::test
