#pragma once
// A real baresip process for tests: a configuration folder of its own, SIP and the control
// module (ctrl_tcp) on free ports of 127.0.0.1, one account "<user>@127.0.0.1:<SIP port>"
// without a registrar, a sine tone for its audio source and no audio player.
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace dalvora::test {

class BaresipProcess {
public:
    // The installed baresip, or empty.
    static QString program();

    // accountParameters: what follows the account's address, such as ";answermode=auto".
    explicit BaresipProcess(const QString& account, const QString& accountParameters = {});
    ~BaresipProcess();
    BaresipProcess(const BaresipProcess&) = delete;
    BaresipProcess& operator=(const BaresipProcess&) = delete;

    QString aor() const;
    // Starts it and waits until it is ready; false (its output in output()) when it did not
    // come up. Connect to it with control() only: it serves one control connection at a time.
    bool start();
    // The same with a configuration and accounts of the test's own, such as the README's: its
    // ports are then theirs.
    bool start(const QString& config, const QString& accounts);
    // All it has written so far.
    QByteArray output();
    // A connection to its control port, or nullptr.
    std::unique_ptr<QTcpSocket> control() const;

    const QString user;
    const quint16 sipPort;
    const quint16 controlPort;
    QProcess process;

private:
    bool write(const QString& name, const QString& text);

    const QString m_accountParameters;
    QTemporaryDir m_folder;
    QByteArray m_output;
};

} // namespace dalvora::test
