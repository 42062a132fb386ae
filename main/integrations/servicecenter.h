#pragma once
// The one command ServiceCenter gets: a system event naming the call's state, the caller and
// the number called, over a conversation that lives for that event only.
#include <QString>

namespace dalvora::platform { class DdeLink; }
namespace dalvora::foundation {
class Logs;
class Settings;
} // namespace dalvora::foundation

namespace dalvora::integrations {

class TraceCrm;

// What the event reads of a call record.
struct ServiceCenterCall {
    qint32 Etat = 0;
    bool AppelEntrant = false;
    QString NumeroSDA;
};

class ServiceCenterEventSender {
public:
    struct Services {
        platform::DdeLink& lab;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        TraceCrm& trace;
    };

    explicit ServiceCenterEventSender(Services services) : m_s(services) {}

    // The system event of the call whose caller is numberValue.
    void send(const QString& numberValue, const ServiceCenterCall& callInfo);
    // The command text of that event.
    QString commandText(const QString& numberValue, const ServiceCenterCall& callInfo) const;

    // The topic of section PERIGRINE, or the default.
    static QString topic(const foundation::Settings& settings);

private:
    // The kit lists the error while it is open; otherwise the trace keeps one line of it.
    void error(bool kit);

    Services m_s;
};

} // namespace dalvora::integrations
