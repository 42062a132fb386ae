#include "tests/support/privatebus.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace dalvora::test {

PrivateBus::PrivateBus()
{
    // A process that ends without its destructors (a crash, or a fuzz run's quick exit) takes
    // its daemon with it: the daemon is ended when the thread that started it ends, which is
    // the one that stops it otherwise.
    const pid_t parent = getpid();
    m_daemon.setChildProcessModifier([parent] {
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
            _exit(1);
    });
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nosyslog"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000))
        return;
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000))
        m_daemon.kill();
    m_daemon.waitForFinished(1000);
}

} // namespace dalvora::test
