#pragma once
// Requests that reach windows and commands whose owners are not built yet: the dial pad's
// line pictures, the CRM link, and what the link's handlers ask of windows that do not
// exist. Each request writes one trace line that names it and does nothing more.
#include <QString>

namespace dalvora::foundation { class Logs; }
namespace dalvora::link {
class LoginAcceptance;
} // namespace dalvora::link

namespace dalvora::app {

class PendingOwners {
public:
    explicit PendingOwners(const foundation::Logs& logs) : m_logs(logs) {}

    // " Demande sans suite : " and the request.
    void request(const QString& what) const;

    struct Sources {
        link::LoginAcceptance& acceptance;
    };
    // Connects each request of the sources to its trace line.
    void wire(const Sources& sources) const;

private:
    const foundation::Logs& m_logs;
};

} // namespace dalvora::app
