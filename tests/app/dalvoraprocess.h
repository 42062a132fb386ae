#pragma once
// The real program on a program folder, started with QProcess: it runs until ended by
// terminate(), which asks it to close as the desktop does (SIGTERM). Its session bus is one
// of the test's own, so that its bus names never reach the user's session.
#include "tests/support/privatebus.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace dalvora::test {

class DalvoraProcess {
public:
    DalvoraProcess() = default;
    ~DalvoraProcess();
    DalvoraProcess(const DalvoraProcess&) = delete;
    DalvoraProcess& operator=(const DalvoraProcess&) = delete;

    // platform: the Qt platform the program draws on (xcb under the test's own Xvfb).
    bool start(const QString& home, const QStringList& arguments, const QString& platform = QStringLiteral("offscreen"));
    // A command the program is started under (a profiler's), its words first.
    void setCommandPrefix(const QStringList& words) { m_prefix = words; }
    // An installed program in place of the build's: it finds the files it ships from its own
    // folder, so the build's share folder (DALVORA_SHARE) is not passed on to it.
    void setInstalledProgram(const QString& path) { m_installed = path; }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Asks the program to close and waits for its end: true when it ended by itself with
    // exit code 0 within the time.
    bool terminate(int timeoutMs = 15000);
    // Waits for the program to end by itself.
    bool waitForEnd(int timeoutMs);
    int exitCode() const { return m_process.exitCode(); }
    qint64 processId() const { return m_process.processId(); }
    bool crashed() const { return m_process.exitStatus() == QProcess::CrashExit; }
    QByteArray output() { return m_output += m_process.readAll(); }
    // The address of the program's session bus.
    const QString& busAddress() const { return m_bus.address(); }

private:
    PrivateBus m_bus;
    QProcess m_process;
    QStringList m_prefix;
    QString m_installed;
    QByteArray m_output;
};

} // namespace dalvora::test
