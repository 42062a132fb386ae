#pragma once
// A D-Bus daemon of the test's own, so that the program's bus names never reach the user's
// session: started at construction, stopped at destruction.
#include <QProcess>
#include <QString>

namespace dalvora::test {

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon could not start.
    const QString& address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace dalvora::test
