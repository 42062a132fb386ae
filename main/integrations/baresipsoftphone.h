#pragma once
// The softphone roles on baresip, through its ctrl_tcp control module: netstring-framed JSON
// commands and events on a loopback TCP connection. baresip numbers its calls by id; the
// adapter keeps them on six lines of its own, in the order they appear, so that the program
// sees the softphone's lines 0 to 5. Commands act on baresip's current call, so each one that
// addresses a line first makes that line's call the current one.
#include "integrations/netstring.h"
#include "integrations/softphone.h"

#include <QJsonObject>
#include <QObject>
#include <QTcpSocket>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace dalvora::foundation {
class Logs;
class Settings;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::integrations {

class BaresipSoftphone final : public QObject, public SoftphoneRoles {
    Q_OBJECT
public:
    // socket: connected to baresip's control port.
    BaresipSoftphone(std::unique_ptr<QTcpSocket> socket, SoftphoneEvents& events, const foundation::Logs& logs,
                     int commandTimeout, QObject* parent = nullptr);
    ~BaresipSoftphone() override;

    QStringList accountList() override;
    std::optional<qint32> registrationState(const QString& account) override;
    qint32 activeLine() const override { return m_active; }
    void selectLine(qint32 index) override;
    void hold() override;
    void answer(qint32 index) override;
    void dial(const QString& number, const QString& text) override;
    void hangUp(qint32 index) override;
    void transfer(qint32 heldIndex, qint32 activeIndex) override;
    void detach() override;
    std::optional<QString> refusal() const override { return m_refusal; }

private:
    struct Line {
        QString callId;  // empty: no call, or a call dialled whose id has not come yet
        QString peer;    // the other party's URI
        QString number;
        qint32 state = linestate::kIdle;
    };
    using Answer = std::function<void(bool ok, const QString& data)>;

    // The command's token; empty when the connection is gone.
    QString command(const QString& name, const QString& params = {}, Answer answer = {});
    // Sends the command and waits for its answer's data; nothing when it failed or timed out.
    std::optional<QString> ask(const QString& name);
    // Makes the line's call baresip's current call; false when the line has no call.
    bool current(qint32 index);
    // Holds the current call of that line, or resumes it when it is held.
    void toggleHold(qint32 index);
    void received();
    void take(const QByteArray& payload);
    void callEvent(const QString& type, const QJsonObject& event);
    void setState(qint32 index, qint32 state);
    qint32 lineOf(const QString& callId) const;
    qint32 freeLine() const;
    // The line of a call dialled here that has no id yet, else -1.
    qint32 pendingDial() const;
    void report(std::function<void(SoftphoneEvents&)> event);
    void deliver();
    void exited(qint32 code, const QString& text);
    static bool valid(qint32 index) { return index >= 0 && index < kSoftphoneLines; }

    std::unique_ptr<QTcpSocket> m_socket;
    SoftphoneEvents* m_events;
    const foundation::Logs& m_logs;
    const int m_commandTimeout;
    NetstringReader m_reader;
    std::array<Line, kSoftphoneLines> m_lines{};
    qint32 m_active = 0;
    quint64 m_nextToken = 1;
    std::map<QString, Answer> m_answers;
    std::deque<std::function<void(SoftphoneEvents&)>> m_reports;
    bool m_deliveryQueued = false;
    bool m_exited = false;
    std::optional<QString> m_refusal;
};

// Connects to baresip's control port on 127.0.0.1, the per-user setting PortZoiper.
class BaresipSoftphoneFactory final : public SoftphoneFactory {
public:
    BaresipSoftphoneFactory(const foundation::Settings& settings, const foundation::Logs& logs,
                            const foundation::Durations& durations)
        : m_settings(settings), m_logs(logs), m_durations(durations)
    {
    }
    std::unique_ptr<SoftphoneRoles> create(SoftphoneEvents& events) override;

private:
    const foundation::Settings& m_settings;
    const foundation::Logs& m_logs;
    const foundation::Durations& m_durations;
};

} // namespace dalvora::integrations
