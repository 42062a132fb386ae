/*
 * Starts the program with its folders, platform and session bus given through the environment, and
 * ends it again, with a kill where asking is not enough.
 */
#include "dalvoraprocess.h"

#include "tests/support/testpaths.h"

#include <QProcessEnvironment>

namespace dalvora::test {

DalvoraProcess::~DalvoraProcess()
{
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool DalvoraProcess::start(const QString& home, const QStringList& arguments, const QString& platform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DALVORA_HOME", home);
    env.insert("DALVORA_RUNTIME_DIR", home + "/runtime");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("QT_QPA_PLATFORM", platform);
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
    // The environment begins as a copy of the test's own, so a value set there would otherwise
    // reach the program.
    for (const char* name : {"VylAbonne", "VylCode", "VylTelephone", "LineName", "VylStart"})
        env.remove(name);
    if (!m_installed.isEmpty())
        env.remove("DALVORA_SHARE");
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    const QString program = m_installed.isEmpty() ? binDir() + "/dalvora" : m_installed;
    // With the prefix {a, b} the command run is a, followed by b, the program and its arguments.
    if (m_prefix.isEmpty())
        m_process.start(program, arguments);
    else
        m_process.start(m_prefix.first(), m_prefix.mid(1) + QStringList{program} + arguments);
    return m_process.waitForStarted(10000);
}

bool DalvoraProcess::waitForEnd(int timeoutMs)
{
    // waitForFinished() returns false for a process that has already ended, hence the look at the
    // state first.
    const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
    // Called for its effect: it moves what is still unread into m_output.
    output();
    return ended;
}

bool DalvoraProcess::terminate(int timeoutMs)
{
    if (isRunning())
        m_process.terminate();
    if (!waitForEnd(timeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(5000);
        return false;
    }
    return !crashed() && exitCode() == 0;
}

} // namespace dalvora::test
