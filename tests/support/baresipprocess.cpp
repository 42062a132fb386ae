#include "tests/support/baresipprocess.h"

#include "tests/support/eventwait.h"

#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QUdpSocket>

namespace dalvora::test {

namespace {

// A port free for TCP and UDP alike (baresip takes both for SIP), below the system's range of
// ports for outgoing connections and free listeners, so that no other test takes it before
// baresip binds it.
quint16 freePort()
{
    for (;;) {
        const auto port = quint16(QRandomGenerator::global()->bounded(20001, 32768));
        QTcpServer tcp;
        QUdpSocket udp;
        if (tcp.listen(QHostAddress::LocalHost, port) && udp.bind(QHostAddress::LocalHost, port))
            return port;
    }
}

} // namespace

QString BaresipProcess::program() { return QStandardPaths::findExecutable(QStringLiteral("baresip")); }

BaresipProcess::BaresipProcess(const QString& account, const QString& accountParameters)
    : user(account), sipPort(freePort()), controlPort(freePort()), m_accountParameters(accountParameters)
{
}

BaresipProcess::~BaresipProcess()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QString BaresipProcess::aor() const { return QStringLiteral("sip:%1@127.0.0.1:%2").arg(user).arg(sipPort); }

bool BaresipProcess::start()
{
    // The media address is taken from the interface named here: only loopback is sure to exist.
    const QString config = QStringLiteral(
                               "poll_method epoll\n"
                               "sip_listen 127.0.0.1:%1\n"
                               "net_interface 127.0.0.1\n"
                               "call_max_calls 6\n"
                               // Media apart from the SIP and control ports.
                               "rtp_ports 10000-20000\n"
                               "audio_source ausine,440\n"
                               "ausrc_srate 48000\n"
                               "ausrc_channels 2\n"
                               "module_path /usr/lib/baresip/modules\n"
                               "module g711.so\n"
                               "module ausine.so\n"
                               "module_tmp account.so\n"
                               "module_app menu.so\n"
                               "module_app ctrl_tcp.so\n"
                               "ctrl_tcp_listen 127.0.0.1:%2\n")
                               .arg(sipPort)
                               .arg(controlPort);
    return start(config, QLatin1Char('<') + aor() + QStringLiteral(">;regint=0") + m_accountParameters
                             + QLatin1Char('\n'));
}

bool BaresipProcess::start(const QString& config, const QString& accounts)
{
    if (!write(QStringLiteral("config"), config) || !write(QStringLiteral("accounts"), accounts))
        return false;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program(), {QStringLiteral("-f"), m_folder.path()});
    if (!process.waitForStarted(5000))
        return false;
    // Its control module serves one connection at a time: no probe may take the place of the
    // connection that will drive it, so the start is read from its output.
    runEventsUntil(
        [this] {
            m_output += process.readAll();
            return process.state() == QProcess::NotRunning || m_output.contains("baresip is ready.");
        },
        10000, 20);
    return process.state() == QProcess::Running && m_output.contains("baresip is ready.");
}

QByteArray BaresipProcess::output()
{
    m_output += process.readAll();
    return m_output;
}

std::unique_ptr<QTcpSocket> BaresipProcess::control() const
{
    // The control port may open just after the ready line; a refused attempt leaves nothing
    // behind on the other side.
    std::unique_ptr<QTcpSocket> socket;
    runEventsUntil(
        [&] {
            socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, controlPort);
            return socket->waitForConnected(200);
        },
        3000, 20);
    return socket->state() == QAbstractSocket::ConnectedState ? std::move(socket) : nullptr;
}

bool BaresipProcess::write(const QString& name, const QString& text)
{
    QFile file(m_folder.filePath(name));
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace dalvora::test
