#pragma once
// A scripted softphone control peer for tests: baresip's control connection (netstring-framed
// JSON on 127.0.0.1, port 0) on a thread of its own, so that it answers while the thread of
// the test waits. It records the commands it receives as "name params", answers each one
// (ok with empty data unless scripted otherwise), and sends the events and bytes it is told.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <condition_variable>
#include <map>
#include <mutex>

namespace dalvora::test {

class ScriptedSoftphoneWorker;

class ScriptedSoftphone {
public:
    // The answer of "reginfo" for one account without a registrar.
    static QString reginfo(const QString& aor, const QString& status = {});

    ScriptedSoftphone();
    ~ScriptedSoftphone();
    ScriptedSoftphone(const ScriptedSoftphone&) = delete;
    ScriptedSoftphone& operator=(const ScriptedSoftphone&) = delete;

    quint16 port() const { return m_port; }
    // The answer to every later command of that name.
    void answer(const QString& command, bool ok, const QString& data);
    bool waitForConnection(int timeoutMs = 5000);
    // Waits until at least n commands have come, counting those already taken.
    bool waitForCommands(qsizetype n, int timeoutMs = 5000);
    QStringList commands() const;
    // The commands since the last take.
    QStringList takeCommands();
    // Waits until the commands since the last take are exactly these, then takes them.
    bool expectCommands(const QStringList& expected, int timeoutMs = 5000);
    // An event of class "call" for call id with that peer; direction "incoming" or "outgoing".
    void sendCallEvent(const QString& type, const QString& id, const QString& peer, const QString& direction);
    void sendEvent(const QJsonObject& event);
    void sendRaw(const QByteArray& bytes);
    // Closes the program's connection.
    void closeConnection();
    bool waitForDisconnection(int timeoutMs = 5000);

private:
    friend class ScriptedSoftphoneWorker;
    struct Answer {
        bool ok = true;
        QString data;
    };
    Answer answerFor(const QString& command) const;
    void record(const QString& command);
    void setConnected(bool connected);

    QThread m_thread;
    ScriptedSoftphoneWorker* m_worker = nullptr;
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<QString, Answer> m_answers;
    QStringList m_commands;
    qsizetype m_taken = 0;
    bool m_connected = false;
    int m_connections = 0;
};

} // namespace dalvora::test
