#pragma once
// ComposerNumero: the single make-call routine of every dialling path (dial pad, speed
// dials, directory and history, hand-off poll, the server's dial message, applications).
#include "foundation/mainwindowpeers.h"

#include <QObject>
#include <QString>

namespace dalvora::foundation {
class Settings;
class Logs;
class ServerSender;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::cti {
class TabCom;
class Pabx;
} // namespace dalvora::cti

namespace dalvora::calls {

class CallContext;
class CallSoftphone;
class CallFailureWatch;
class NumberFormatter;

class Dialler final : public QObject, public foundation::Dialler {
    Q_OBJECT
public:
    struct Peers {
        foundation::ServerSender& sender;
        cti::TabCom& calls;
        const cti::Pabx& pabx;
        CallContext& context;
        CallSoftphone* softphone; // nullptr while there is no softphone
    };

    Dialler(const foundation::Settings& settings, const foundation::Logs& logs,
            const foundation::Durations& durations, const NumberFormatter& formatter,
            CallFailureWatch& watch, Peers peers, QObject* parent = nullptr);

    void ComposerNumero(const QString& numberValue) override;

    // The number last passed to ComposerNumero, as passed.
    const QString& DernierNumero() const { return m_lastNumber; }

    // Sends "26|<line>" when a line is monitored, then lets the events run for the wait.
    void endListening();

private:
    int timeOutCall() const;
    void send(const QString& payload);

    const foundation::Settings& m_settings;
    const foundation::Logs& m_logs;
    const foundation::Durations& m_durations;
    const NumberFormatter& m_formatter;
    CallFailureWatch& m_watch;
    Peers m_peers;
    QString m_lastNumber;
};

} // namespace dalvora::calls
