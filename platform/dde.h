#pragma once
// DDE over the D-Bus session bus (names in common/dde.h): a label that opens conversations
// with an application's topic as a destination, and a topic that the program serves itself.
#include "platform/buscall.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace dalvora::platform {

// The bus name and object path of a DDE application and topic.
QString ddeServiceName(const QString& application);
QString ddeObjectPath(const QString& topic);
// The platform's description of a DDE error number.
QString ddeErrorDescription(int number);

// A label used as a DDE destination: LinkTopic "<application>|<topic>", LinkMode 2 opens a
// manual conversation, then each request, poke and execute is one call that waits for the
// partner's answer while the program's other events run. Each operation reports whether it
// worked and leaves its error number and description until the next operation.
class DdeLink {
public:
    static constexpr int kManual = 2;
    static constexpr int kClosed = 0;

    DdeLink(const QDBusConnection& bus, int timeoutMs);

    // A new topic ends the conversation in progress.
    void setLinkTopic(const QString& topic);
    const QString& LinkTopic() const { return m_topic; }
    // kManual opens the conversation (error 282 when nobody serves the topic); kClosed ends it.
    // Each call to the partner is a wait of the caller's, named by site.
    bool setLinkMode(const WaitSite& site, int mode);
    int LinkMode() const { return m_mode; }
    void setLinkItem(const QString& item) { m_item = item; }
    const QString& LinkItem() const { return m_item; }
    void setCaption(const QString& caption) { m_caption = caption; }
    const QString& Caption() const { return m_caption; }

    // The partner's text of LinkItem into Caption; a request that gets no answer leaves an
    // empty caption rather than the previous answer.
    bool LinkRequest(const WaitSite& site);
    // Caption into the partner's LinkItem.
    bool LinkPoke(const WaitSite& site);
    bool LinkExecute(const WaitSite& site, const QString& command);

    int error() const { return m_error; }
    const QString& errorDescription() const { return m_description; }

private:
    bool callMethod(const WaitSite& site, const QString& method, const QVariantList& arguments, QVariant* reply);
    bool fail(int numberValue, const QString& description = {});

    QDBusConnection m_bus;
    int m_timeout;
    QString m_topic;
    QString m_service;
    QString m_path;
    int m_mode = kClosed;
    QString m_item;
    QString m_caption;
    int m_error = 0;
    QString m_description;
};

// Pokes and executes that the program does not wait for: each one goes out at once as a
// conversation of its own with the partner of its topic ("<application>|<topic>"), and the
// partner's answer is looked at when it comes. The bus keeps one partner's requests in the
// order they were sent; the timeout of each counts from its sending or from the partner's
// answer to the one before, whichever is later.
class DdePusher {
public:
    using Failure = std::function<void(const QString& description)>;

    DdePusher(const QDBusConnection& bus, int timeoutMs);
    DdePusher(const DdePusher&) = delete;
    DdePusher& operator=(const DdePusher&) = delete;

    // onFailure runs later, from the event loop, with the platform's description of what
    // went wrong; never once the pusher is gone.
    void poke(const QString& topic, const QString& item, const QString& data, Failure onFailure);
    void execute(const QString& topic, const QString& command, Failure onFailure);

private:
    void send(const QString& topic, const QString& method, const QVariantList& arguments, Failure onFailure);

    QDBusConnection m_bus;
    int m_timeout;
    // By the partner's bus name and object path.
    std::map<std::pair<QString, QString>, std::unique_ptr<PacedCalls>> m_partners;
};

// What a served topic does with the partners' requests.
class DdeTopicHandler {
public:
    virtual ~DdeTopicHandler() = default;
    // False: the partner's execute fails.
    virtual bool execute(const QString& command) = 0;
    // Nothing: the item has no answer.
    virtual std::optional<QString> request(const QString& item) = 0;
    virtual bool poke(const QString& item, const QString& data) = 0;
};

// One topic of one application, served on a connection while the object lives.
class DdeServer : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    DdeServer(const QDBusConnection& bus, const QString& application, const QString& topic,
              DdeTopicHandler& handler, QObject* parent = nullptr);
    ~DdeServer() override;
    DdeServer(const DdeServer&) = delete;
    DdeServer& operator=(const DdeServer&) = delete;

    // The topic is reachable; otherwise error() tells why not.
    bool inService() const { return m_inService; }
    const QString& error() const { return m_error; }

public Q_SLOTS:
    void Ping() {}
    bool Execute(const QString& command);
    QString Request(const QString& item);
    bool Poke(const QString& item, const QString& data);

private:
    QDBusConnection m_bus;
    QString m_service;
    QString m_path;
    DdeTopicHandler& m_handler;
    bool m_object = false;
    bool m_inService = false;
    QString m_error;
};

} // namespace dalvora::platform
