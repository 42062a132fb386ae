/*
 * Carries DDE conversations as D-Bus calls: the application becomes a service name, the topic an
 * object path, and the operations the methods Ping, Request, Poke and Execute. DdeLink makes a
 * call and waits for its answer, keeping the conversation's state in m_mode. DdePusher hands its
 * calls to one PacedCalls per partner and reports only failures. DdeServer is the receiving end
 * and passes what arrives to its handler. Callers and server build their addresses with the same
 * escaping, which is what lets them meet, so a change to it must reach both sides at once.
 */
#include "platform/dde.h"

#include "common/dde.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "platform/buscall.h"

#include <tuple>

namespace dalvora::platform {

namespace dde = common::dde;

namespace {

// Makes a text fit for a bus name or path element. ASCII letters stay, and digits too except in
// first place, where a bus name allows none; any other UTF-8 byte becomes "_" and two hex digits.
// "3 A" gives "_33_20A". The underscore itself becomes "_5F", so two different names cannot give
// the same result, and the lone "_" is left for the empty name.
QString escapeName(const QString& nameText)
{
    if (nameText.isEmpty())
        return QStringLiteral("_");
    QString r;
    const QByteArray bytes = nameText.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool isDigit = c >= '0' && c <= '9';
        if (letter || (isDigit && i > 0))
            r += QLatin1Char(c);
        else
            r += u'_' + QString::number(quint8(c), 16).toUpper().rightJustified(2, u'0');
    }
    return r;
}

// The DDE error of a failed call; closed tells that the partner is gone.
int ddeErrorOf(const QDBusError& error, bool* closed = nullptr)
{
    // closed is only ever set to true here, so the caller must start it at false. A timeout does
    // not set it: a slow partner keeps its conversation.
    const QString nameText = error.name();
    if (nameText == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        nameText == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
        return dde::kErrTimeout;
    if (nameText == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        nameText == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
        nameText == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        if (closed)
            *closed = true;
        return dde::kErrNoAnswer;
    }
    return dde::kErrRefused;
}

// The bus name and object path of a topic "<application>|<topic>".
std::pair<QString, QString> ddeAddress(const QString& topic)
{
    // The first bar separates: "app|a|b" is the application "app" and the topic "a|b". Without a
    // bar the whole text is the application, and the empty topic gives the path "/_".
    const qsizetype bar = topic.indexOf(u'|');
    return {ddeServiceName(bar < 0 ? topic : topic.left(bar)), ddeObjectPath(bar < 0 ? QString() : topic.mid(bar + 1))};
}

} // namespace

QString ddeServiceName(const QString& application)
{
    return QLatin1String(dde::kServicePrefix) + escapeName(application);
}

QString ddeObjectPath(const QString& topic) { return u'/' + escapeName(topic); }

QString ddeErrorDescription(int number)
{
    switch (number) {
    case dde::kErrNoAnswer: return QStringLiteral("No foreign application responded to a DDE initiate");
    case dde::kErrRefused: return QStringLiteral("Foreign application won't perform DDE method or operation");
    case dde::kErrTimeout: return QStringLiteral("Timeout while waiting for DDE response");
    case dde::kErrNoLink: return QStringLiteral("DDE method invoked with no channel open");
    default: return QStringLiteral("DDE error %1").arg(number);
    }
}

DdeLink::DdeLink(const QDBusConnection& bus, int timeoutMs) : m_bus(bus), m_timeout(timeoutMs) {}

void DdeLink::setLinkTopic(const QString& topic)
{
    // Nothing is sent to the old partner: on this side a conversation is no more than m_mode and
    // the address.
    m_mode = kClosed;
    m_topic = topic;
    std::tie(m_service, m_path) = ddeAddress(topic);
}

bool DdeLink::setLinkMode(const WaitSite& site, int mode)
{
    m_error = 0;
    m_description.clear();
    // Any mode other than kManual closes, and closing cannot fail.
    if (mode != kManual) {
        m_mode = kClosed;
        return true;
    }
    // The mode stays closed while the Ping waits, so an operation started meanwhile by another
    // event is refused with kErrNoLink.
    m_mode = kClosed;
    if (m_topic.isEmpty() || !callMethod(site, QStringLiteral("Ping"), {}, nullptr)) {
        // Whatever went wrong, the initiate found nobody to talk to.
        return fail(dde::kErrNoAnswer);
    }
    m_mode = kManual;
    return true;
}

bool DdeLink::LinkRequest(const WaitSite& site)
{
    if (m_mode != kManual)
        return fail(dde::kErrNoLink);
    QVariant reply;
    if (!callMethod(site, QStringLiteral("Request"), {m_item}, &reply)) {
        m_caption.clear();
        return false;
    }
    m_caption = reply.toString();
    return true;
}

bool DdeLink::LinkPoke(const WaitSite& site)
{
    if (m_mode != kManual)
        return fail(dde::kErrNoLink);
    QVariant reply;
    if (!callMethod(site, QStringLiteral("Poke"), {m_item, m_caption}, &reply))
        return false;
    // A partner that answers false has refused; an answer without a value reads as false too.
    return reply.toBool() || fail(dde::kErrRefused);
}

bool DdeLink::LinkExecute(const WaitSite& site, const QString& command)
{
    if (m_mode != kManual)
        return fail(dde::kErrNoLink);
    QVariant reply;
    if (!callMethod(site, QStringLiteral("Execute"), {command}, &reply))
        return false;
    return reply.toBool() || fail(dde::kErrRefused);
}

bool DdeLink::callMethod(const WaitSite& site, const QString& method, const QVariantList& arguments, QVariant* reply)
{
    m_error = 0;
    m_description.clear();
    if (!m_bus.isConnected())
        return fail(dde::kErrNoAnswer);
    QDBusMessage callInfo =
        QDBusMessage::createMethodCall(m_service, m_path, QLatin1String(dde::kTopicInterface), method);
    // Without this the bus could start an application that is installed but not running, where a
    // DDE initiate is to find nobody.
    callInfo.setAutoStartService(false);
    callInfo.setArguments(arguments);
    const QDBusMessage r = callWithEvents(site, m_bus, callInfo, m_timeout);
    if (r.type() == QDBusMessage::ErrorMessage) {
        bool closed = false;
        const int number = ddeErrorOf(QDBusError(r), &closed);
        // A partner that went away has ended the conversation.
        if (closed)
            m_mode = kClosed;
        // Only a refusal carries the partner's own words; the other errors get the fixed
        // description, as does a refusal with an empty message.
        return fail(number, number == dde::kErrRefused ? r.errorMessage() : QString());
    }
    // value(0) gives an invalid QVariant when the answer has no arguments, as Ping's has none.
    if (reply)
        *reply = r.arguments().value(0);
    return true;
}

// Records the error and returns false, so that an operation can end with "return fail(...)" or
// chain it after "||".
bool DdeLink::fail(int numberValue, const QString& description)
{
    m_error = numberValue;
    m_description = description.isEmpty() ? ddeErrorDescription(numberValue) : description;
    return false;
}

DdePusher::DdePusher(const QDBusConnection& bus, int timeoutMs) : m_bus(bus), m_timeout(timeoutMs) {}

void DdePusher::poke(const QString& topic, const QString& item, const QString& data, Failure onFailure)
{
    send(topic, QStringLiteral("Poke"), {item, data}, std::move(onFailure));
}

void DdePusher::execute(const QString& topic, const QString& command, Failure onFailure)
{
    send(topic, QStringLiteral("Execute"), {command}, std::move(onFailure));
}

void DdePusher::send(const QString& topic, const QString& method, const QVariantList& arguments, Failure onFailure)
{
    if (topic.isEmpty() || !m_bus.isConnected()) {
        onFailure(ddeErrorDescription(dde::kErrNoAnswer));
        return;
    }
    const std::pair<QString, QString> address = ddeAddress(topic);
    QDBusMessage callInfo =
        QDBusMessage::createMethodCall(address.first, address.second, QLatin1String(dde::kTopicInterface), method);
    callInfo.setAutoStartService(false);
    callInfo.setArguments(arguments);
    // The first call to an address makes an empty slot, filled just below. Slots are not removed,
    // so later calls to that partner go through the same PacedCalls and are paced with the earlier
    // ones, while other partners have their own.
    std::unique_ptr<PacedCalls>& partner = m_partners[address];
    if (!partner)
        partner = std::make_unique<PacedCalls>(m_bus, m_timeout);
    // A call that worked is not reported. The callback holds the caller's function and nothing of
    // the pusher.
    partner->call(callInfo, [onFailure = std::move(onFailure)](const QDBusMessage& r) {
        if (r.type() == QDBusMessage::ErrorMessage) {
            const int number = ddeErrorOf(QDBusError(r));
            onFailure(number == dde::kErrRefused && !r.errorMessage().isEmpty() ? r.errorMessage()
                                                                               : ddeErrorDescription(number));
        } else if (!r.arguments().value(0).toBool()) {
            onFailure(ddeErrorDescription(dde::kErrRefused));
        }
    });
}

DdeServer::DdeServer(const QDBusConnection& bus, const QString& application, const QString& topic,
                     DdeTopicHandler& handler, QObject* parent)
    : QObject(parent), m_bus(bus), m_service(ddeServiceName(application)), m_path(ddeObjectPath(topic)),
      m_handler(handler)
{
    if (!m_bus.isConnected()) {
        m_error = QStringLiteral("Bus de session absent : ") + m_bus.lastError().message();
        return;
    }
    // The object goes on the bus before the name: a partner that finds the name then finds the
    // topic behind it.
    m_object = m_bus.registerObject(m_path, QLatin1String(dde::kTopicInterface), this,
                                   QDBusConnection::ExportAllSlots);
    if (!m_object) {
        m_error = QStringLiteral("Objet %1 non enregistre").arg(m_path);
        return;
    }
    // If the name is refused the object stays registered; m_object and m_inService are kept apart
    // so that the destructor undoes just what was done.
    if (!m_bus.registerService(m_service)) {
        m_error = QStringLiteral("Nom %1 non obtenu : %2").arg(m_service, m_bus.lastError().message());
        return;
    }
    m_inService = true;
}

DdeServer::~DdeServer()
{
    // The reverse of the constructor's order: the name goes first, so that it does not lead to a
    // missing object.
    if (m_inService)
        m_bus.unregisterService(m_service);
    if (m_object)
        m_bus.unregisterObject(m_path);
}

bool DdeServer::Execute(const QString& command) { return m_handler.execute(command); }

QString DdeServer::Request(const QString& item)
{
    if (std::optional<QString> content = m_handler.request(item))
        return *content;
    // Once the error reply is sent, Qt does not send the returned value. A DdeLink at the other
    // end sees kErrRefused with this message as its description, and empties its caption.
    sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No answer for item ") + item);
    return {};
}

bool DdeServer::Poke(const QString& item, const QString& data) { return m_handler.poke(item, data); }

} // namespace dalvora::platform
