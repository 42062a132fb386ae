/*
 * Answers DDE commands, requests and pokes on its own bus connection, logging each one. Execute
 * and request run the test's hook inside serve, which holds back a stop asked for by that hook
 * until the call has returned.
 */
#include "tests/support/ddepartner.h"

#include <QTimer>

namespace dalvora::test {

namespace {
QString connectionName(const void* self)
{
    return QStringLiteral("dde-partner-%1").arg(quintptr(self), 0, 16);
}
} // namespace

DdePartner::DdePartner(const QString& busAddress, const QString& application, const QString& topic)
    : m_connection(connectionName(this)), m_bus(QDBusConnection::connectToBus(busAddress, m_connection)),
      m_server(std::make_unique<platform::DdeServer>(m_bus, application, topic, *this))
{
}

DdePartner::~DdePartner() { stop(); }

template <typename F>
auto DdePartner::serve(F f)
{
    m_serving = true;
    auto result = f();
    m_serving = false;
    // The zero timer lets the reply go out first; m_context ties it to this object's life.
    if (m_stopAsked)
        QTimer::singleShot(0, &m_context, [this] { stop(); });
    return result;
}

void DdePartner::stop()
{
    if (m_serving) {
        m_stopAsked = true;
        return;
    }
    if (!m_server)
        return;
    // The server goes before the connection it works on. A second stop, such as the destructor's,
    // finds it null and returns.
    m_server.reset();
    QDBusConnection::disconnectFromBus(m_connection);
}

bool DdePartner::execute(const QString& command)
{
    return serve([&] {
        log << QStringLiteral("E:") + command;
        if (onExecute)
            onExecute(command);
        return executeResult;
    });
}

std::optional<QString> DdePartner::request(const QString& item)
{
    return serve([&]() -> std::optional<QString> {
        log << QStringLiteral("R:") + item;
        if (onRequest)
            onRequest(item);
        auto it = m_answers.find(item);
        if (it == m_answers.end() || it->isEmpty())
            return std::nullopt;
        // Answers "a", "b" give "a" once, then "b" for each later request, as the last one is
        // kept.
        return it->size() > 1 ? it->takeFirst() : it->first();
    });
}

bool DdePartner::poke(const QString& item, const QString& data)
{
    log << QStringLiteral("P:") + item + u'=' + data;
    return pokeResult;
}

} // namespace dalvora::test
