#pragma once
// The program in demonstration mode with its real windows: the station with Demo=Oui (no
// server is reached), the agent's file with the incoming-call pop-up on, and the readings of
// the call table, of the kit's lines and of the history that the kit's tests check.
#include "programharness.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace dalvora::test {

// A URL handler that keeps what the desktop was asked to open (QDesktopServices).
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList opened;
    Q_INVOKABLE void open(const QUrl& url) { opened << url.toString(); }
};

// One call of the call table, as the script reads it.
struct DemoCall {
    qint32 refCom = 0;
    qint32 etat = 0;
    QString numberValue;
};

// One line of the kit (TabLignesKit) with the connection drawing of its phone.
struct DemoKitLine {
    qint32 etat = 0;
    qint32 refCom = 0;
    QString numberValue;
    std::vector<bool> segments; // segments 1..n of the phone, at [0..n-1]
};

// One row of the history table Historique.
struct DemoHistoryRow {
    QString tel;
    QString typeCall;
    qint64 ref = -1;
    bool answered = false; // DateCom set
};

class DemoProgram {
public:
    // Writes the station (Demo=Oui, then stationMore) and the agent's file (InfoAppelEntrant=Oui,
    // then agentMore).
    DemoProgram(ProgramHarness& harness, ProgramScript& script, const QByteArray& agentMore = {},
                const QByteArray& stationMore = {});

    // Starts the program and waits for the kit window; false (with a test failure) otherwise.
    bool start();
    // Waits for the kit window, which the connection shows once it has been through what it
    // asks the agent.
    bool waitForKit();

    // The calls of the call table, head of the used chain first.
    std::vector<DemoCall> calls();
    // Line 1..4 of the kit.
    DemoKitLine kitLine(int index);
    // The text of kit text box Tel1, Tel2 or Tel3 (the numbers the phones present).
    QString kitNumber(int telephone);
    // The tooltip of a named child of the kit window (the phones' tooltips follow their lines).
    QString kitToolTip(const QString& name);
    // A named child of the kit window (CdeTel1, CdeComExt, ...), read on the main thread.
    QWidget* kitChild(const QString& name);
    // Queues a left click in the middle of w: clicks may start nested waits.
    void click(QWidget* w);
    // The rows of file/Vyl101.db, opened read-only on a connection of its own in the calling
    // thread; empty when the database cannot be read.
    std::vector<DemoHistoryRow> historyRows();
    // The call table and the kit's lines, for failure messages.
    QString describe();

    ProgramHarness& harness;
    ProgramScript& script;
};

} // namespace dalvora::test
