#pragma once
// The hand-off with the telephony provider: it writes dial and hang-up requests into the
// INI file MakeVyl.dat ([DIALER] Action=...), which this poll reads, acts on once and
// resets to "X". Anyone who can write the file could make the set dial, so only a file of
// the user's own that nobody else may write is read, and only "BREAK" and the provider's
// own alphabet (digits, "*", "#", at most 50) are acted on.
#include <QObject>
#include <QString>
#include <QTimer>

namespace dalvora::foundation {

class Settings;
class Logs;
class ServerSender;
class CallTableAccess;
class Dialler;
class Softphone;

class HandOffPoll : public QObject {
    Q_OBJECT
public:
    struct Peers {
        ServerSender& sender;
        const CallTableAccess& calls;
        Dialler& dialler;
        Softphone* softphone; // nullptr: calls are always cleared through the server
    };

    // file: FichierTAPI, the Windows folder followed by "/MakeVyl.dat".
    HandOffPoll(QString file, const Settings& settings, const Logs& logs, Peers peers,
                QObject* parent = nullptr);

    // Writes "X" and starts the poll.
    void start(int intervalMs);
    // One tick of TimerTAPI.
    void poll();

    const QString& FichierTAPI() const { return m_file; }

    static bool isDialRequest(const QString& value);

private:
    void hangUp();
    void writeIdle();

    QString m_file;
    const Settings& m_settings;
    const Logs& m_logs;
    Peers m_peers;
    QTimer m_timer;
};

} // namespace dalvora::foundation
