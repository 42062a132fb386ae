#pragma once
// A business application's DDE server on a private bus, scripted by the test: it records
// every request, execute and poke in order ("R:item", "E:command", "P:item=data") and answers
// requests from its script.
#include "platform/dde.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace dalvora::test {

class DdePartner final : public platform::DdeTopicHandler {
public:
    DdePartner(const QString& busAddress, const QString& application, const QString& topic);
    ~DdePartner() override;
    DdePartner(const DdePartner&) = delete;
    DdePartner& operator=(const DdePartner&) = delete;

    bool inService() const { return m_server && m_server->inService(); }
    // The answers to an item, one per request; the last one is repeated.
    void answer(const QString& item, const QStringList& texts) { m_answers[item] = texts; }
    void answer(const QString& item, const QString& text) { m_answers[item] = {text}; }
    // Leaves the bus: the application has closed its server. Asked while it answers, it
    // leaves right after the answer.
    void stop();

    bool execute(const QString& command) override;
    std::optional<QString> request(const QString& item) override;
    bool poke(const QString& item, const QString& data) override;

    QStringList log;
    bool executeResult = true;
    bool pokeResult = true;
    // Run at each execute, before it answers: what the application does meanwhile.
    std::function<void(const QString&)> onExecute;
    std::function<void(const QString&)> onRequest;

private:
    // Runs a handler, then a stop it asked for.
    template <typename F>
    auto serve(F f);

    QObject m_context;
    bool m_serving = false;
    bool m_stopAsked = false;
    QString m_connection;
    QDBusConnection m_bus;
    std::unique_ptr<platform::DdeServer> m_server;
    QHash<QString, QStringList> m_answers;
};

} // namespace dalvora::test
