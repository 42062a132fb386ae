#include "tests/support/baresipprocess.h"

#include "tests/support/eventwait.h"

#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QUdpSocket>

namespace dalvora::test {

namespace {

quint16 freePort()
{
    QUdpSocket udp;
    udp.bind(QHostAddress::LocalHost, 0);
    return udp.localPort();
}

} // namespace

QString BaresipProcess::program() { return QStandardPaths::findExecutable(QStringLiteral("baresip")); }

BaresipProcess::BaresipProcess(const QString& user, const QString& accountParameters)
    : user(user), sipPort(freePort()), controlPort(freePort()), m_accountParameters(accountParameters)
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
    if (!write(QStringLiteral("config"), config)
        || !write(QStringLiteral("accounts"),
                  QLatin1Char('<') + aor() + QStringLiteral(">;regint=0") + m_accountParameters + QLatin1Char('\n')))
        return false;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program(), {QStringLiteral("-f"), m_folder.path()});
    if (!process.waitForStarted(5000))
        return false;
    runEventsUntil(
        [this] {
            if (process.state() == QProcess::NotRunning)
                return true;
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, controlPort);
            return probe.waitForConnected(100);
        },
        10000, 20);
    return process.state() == QProcess::Running && control() != nullptr;
}

std::unique_ptr<QTcpSocket> BaresipProcess::control() const
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, controlPort);
    return socket->waitForConnected(2000) ? std::move(socket) : nullptr;
}

bool BaresipProcess::write(const QString& name, const QString& text)
{
    QFile file(m_folder.filePath(name));
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace dalvora::test
