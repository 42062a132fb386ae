/*
 * Carries an API over D-Bus in both directions: incoming calls land on the slots of ApiExchBus,
 * which hand them to m_api, and events for the client leave through ClientExchBus as signals.
 * Calls can arrive once publish has registered the object. Connexion builds the ClientExchBus from
 * the connection and sender of the call being handled, and gives its ownership to m_api. Connexion
 * and Quit first ask otherClient whether another sender holds the registration. The service
 * watcher follows the registered name, and departure makes m_api forget a client whose name has
 * left the bus.
 */
#include "apiexchbus.h"

#include "common/automation.h"
#include "foundation/logs.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>

namespace dalvora::voicemail {

namespace automation = common::automation;

namespace {
const QString kPlace = QStringLiteral("Interface messagerie D-Bus");
} // namespace

bool ClientExchBus::transmit(const QString& nameText, const QVariantList& arguments)
{
    // A targeted signal reaches the one bus name in m_service, so other programs listening on the
    // same path and interface don't receive it.
    QDBusMessage signal = QDBusMessage::createTargetedSignal(m_service, QLatin1String(automation::kApiExchPath),
                                                             QLatin1String(automation::kApiExchInterface), nameText);
    signal.setArguments(arguments);
    // True means that the message was queued on the connection, not that the client has received
    // or handled it.
    return m_bus.send(signal);
}

void ClientExchBus::EvtEtatStudio(qint32 etat) { transmit(QStringLiteral("EvtEtatStudio"), {etat}); }

// The result is inverted compared with transmit: no value means the signal was sent, and a text is
// the bus's error message.
std::optional<QString> ClientExchBus::EvtFinPlay()
{
    if (transmit(QStringLiteral("EvtFinPlay"), {}))
        return std::nullopt;
    return m_bus.lastError().message();
}

void ClientExchBus::EvtAppelTel(qint32 resultat) { transmit(QStringLiteral("EvtAppelTel"), {resultat}); }

ApiExchBus::ApiExchBus(ApiExch& api, const foundation::Logs& logs, QObject* parent)
    : QObject(parent), m_api(api), m_logs(logs)
{
    // Only the loss of a name matters here, since departure ends a registration and has nothing to
    // do when a name appears.
    m_departures.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&m_departures, &QDBusServiceWatcher::serviceUnregistered, this, &ApiExchBus::departure);
}

// m_bus has a value only after a successful registration, so an object that was never published,
// or was refused, unregisters nothing.
ApiExchBus::~ApiExchBus()
{
    if (m_bus)
        m_bus->unregisterObject(QLatin1String(automation::kApiExchPath));
}

bool ApiExchBus::publish(const QDBusConnection& bus)
{
    m_bus = bus;
    m_departures.setConnection(bus);
    // ExportAllSlots puts the public slots on the bus. departure and otherClient are plain private
    // methods, so no client can call them.
    if (m_bus->registerObject(QLatin1String(automation::kApiExchPath), QLatin1String(automation::kApiExchInterface),
                              this, QDBusConnection::ExportAllSlots))
        return true;
    m_logs.LogErreur(kPlace, QStringLiteral("Objet APIEXCH non enregistre"));
    m_bus.reset();
    return false;
}

bool ApiExchBus::otherClient(const QString& member)
{
    const ClientExch* client = m_api.ObjClientExch();
    // With no client registered, or when the caller is the registered client, the call may go on.
    // For example, if :1.42 is registered, a call from :1.42 passes and one from :1.57 goes on to
    // the check below.
    if (!client || client->owner() == message().service())
        return false;
    // A client that left before its departure could be watched holds nothing.
    if (!connection().interface()->isServiceRegistered(client->owner())) {
        departure(client->owner());
        return false;
    }
    m_logs.TraceInfo(QStringLiteral(" APIEXCH : %1 de %2 ignoré, le client est %3")
                         .arg(member, message().service(), client->owner()));
    return true;
}

// The variant argument is ignored: the client is known by the sender name of the call. The same
// client may connect again, which hands m_api a new ClientExchBus for the same name.
bool ApiExchBus::Connexion(const QDBusVariant&)
{
    if (otherClient(QStringLiteral("Connexion")))
        return false;
    const QString service = message().service();
    // This replaces the whole watch list, so one name at most is watched.
    m_departures.setWatchedServices({service});
    return m_api.Connexion(std::make_unique<ClientExchBus>(connection(), service));
}

void ApiExchBus::PlayMessageExch(const QString& IdMsgExch) { m_api.PlayMessageExch(IdMsgExch); }

bool ApiExchBus::RecordMessage(const QString& AddrExchDestinataire)
{
    // With a delayed reply, Qt drops the value returned by this slot, so the false below never
    // reaches the caller. The answer is the one that the callback sends.
    setDelayedReply(true);
    // message() and connection() describe the current call only while the slot runs, so the
    // callback keeps its own copies. It does not capture this object, and can still answer after
    // the slot has returned.
    m_api.RecordMessage(AddrExchDestinataire, [callInfo = message(), bus = connection()](bool resultat) {
        bus.send(callInfo.createReply(resultat));
    });
    return false;
}

bool ApiExchBus::StopRecordMessage() { return m_api.StopRecordMessage(); }

bool ApiExchBus::ReplayRecord() { return m_api.ReplayRecord(); }

bool ApiExchBus::ValiderRecordMessage() { return m_api.ValiderRecordMessage(); }

// The bus has no empty value: an empty text stands for it.
QDBusVariant ApiExchBus::AbortRecordMessage()
{
    return m_api.AbortRecordMessage() ? QDBusVariant(true) : QDBusVariant(QString());
}

void ApiExchBus::ConnexionStudio()
{
    setDelayedReply(true);
    // The reply carries no value: its arrival alone tells the caller that the wait is over.
    m_api.ConnexionStudio([callInfo = message(), bus = connection()] { bus.send(callInfo.createReply()); });
}

void ApiExchBus::Quit()
{
    if (otherClient(QStringLiteral("Quit")))
        return;
    // The watch is dropped before m_api ends the registration, so the client leaving the bus later
    // is no longer reported.
    m_departures.setWatchedServices({});
    m_api.Quit();
}

void ApiExchBus::StopPlay() { m_api.StopPlay(); }

QString ApiExchBus::AppelTelephonique(const QString& NumBerTel)
{
    // As in RecordMessage, the empty text returned below is discarded and the callback sends the
    // real answer.
    setDelayedReply(true);
    m_api.AppelTelephonique(NumBerTel, [callInfo = message(), bus = connection()](const QString& numberValue) {
        bus.send(callInfo.createReply(numberValue));
    });
    return {};
}

void ApiExchBus::FinAppelTelephonique() { m_api.FinAppelTelephonique(); }

void ApiExchBus::EndConnexionStudio() { m_api.EndConnexionStudio(); }

QString ApiExchBus::NumeroPoste(const QString& NamePoste) { return m_api.NumeroPoste(NamePoste); }

void ApiExchBus::ListenMessage(const QString& NumMessage) { m_api.ListenMessage(NumMessage); }

void ApiExchBus::departure(const QString& service)
{
    const ClientExch* client = m_api.ObjClientExch();
    // A notice about a name that is no longer the registered client must not end the registration
    // of its successor.
    if (!client || client->owner() != service)
        return;
    m_departures.setWatchedServices({});
    m_api.forgetClient();
    m_logs.TraceInfo(QStringLiteral(" APIEXCH : le client %1 a quitté le bus").arg(service));
}

} // namespace dalvora::voicemail
