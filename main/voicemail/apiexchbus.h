#pragma once
// The class APIEXCH as an object of the program on the session bus, under the names of
// common/automation.h. The client is the caller of Connexion, known by its unique bus name:
// the callbacks are signals sent to that name alone, only that caller replaces or ends the
// registration, and the registration ends when the client leaves the bus. The members that
// wait answer later, so the program and the bus keep running meanwhile.
#include "apiexch.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QObject>

namespace dalvora::foundation { class Logs; }

namespace dalvora::voicemail {

// The callbacks as signals of the class's object, addressed to the client's connection.
class ClientExchBus final : public ClientExch {
public:
    ClientExchBus(const QDBusConnection& bus, const QString& service) : m_bus(bus), m_service(service) {}

    const QString& owner() const override { return m_service; }
    void EvtEtatStudio(qint32 etat) override;
    std::optional<QString> EvtFinPlay() override;
    void EvtAppelTel(qint32 resultat) override;

private:
    bool transmit(const QString& nameText, const QVariantList& arguments);

    QDBusConnection m_bus;
    QString m_service;
};

class ApiExchBus : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"org.dalvora.VYLCTI.APIEXCH\">\n"
                "    <method name=\"Connexion\">\n"
                "      <arg name=\"ObExch\" type=\"v\" direction=\"in\"/>\n"
                "      <arg type=\"b\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"PlayMessageExch\">\n"
                "      <arg name=\"IdMsgExch\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"RecordMessage\">\n"
                "      <arg name=\"AddrExchDestinataire\" type=\"s\" direction=\"in\"/>\n"
                "      <arg type=\"b\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"StopRecordMessage\">\n"
                "      <arg type=\"b\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"ReplayRecord\">\n"
                "      <arg type=\"b\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"ValiderRecordMessage\">\n"
                "      <arg type=\"b\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"AbortRecordMessage\">\n"
                "      <arg type=\"v\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"ConnexionStudio\"/>\n"
                "    <method name=\"Quit\"/>\n"
                "    <method name=\"StopPlay\"/>\n"
                "    <method name=\"AppelTelephonique\">\n"
                "      <arg name=\"NumBerTel\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"NumBerTel\" type=\"s\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"FinAppelTelephonique\"/>\n"
                "    <method name=\"EndConnexionStudio\"/>\n"
                "    <method name=\"NumeroPoste\">\n"
                "      <arg name=\"NamePoste\" type=\"s\" direction=\"in\"/>\n"
                "      <arg type=\"s\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"ListenMessage\">\n"
                "      <arg name=\"NumMessage\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <signal name=\"EvtEtatStudio\">\n"
                "      <arg name=\"etat\" type=\"i\"/>\n"
                "    </signal>\n"
                "    <signal name=\"EvtFinPlay\"/>\n"
                "    <signal name=\"EvtAppelTel\">\n"
                "      <arg name=\"resultat\" type=\"i\"/>\n"
                "    </signal>\n"
                "  </interface>\n")
public:
    ApiExchBus(ApiExch& api, const foundation::Logs& logs, QObject* parent = nullptr);
    ~ApiExchBus() override;
    ApiExchBus(const ApiExchBus&) = delete;
    ApiExchBus& operator=(const ApiExchBus&) = delete;

    // Puts the object on that connection; false, logged, when the bus refused it.
    bool publish(const QDBusConnection& bus);

public Q_SLOTS:
    bool Connexion(const QDBusVariant& ObExch);
    void PlayMessageExch(const QString& IdMsgExch);
    bool RecordMessage(const QString& AddrExchDestinataire);
    bool StopRecordMessage();
    bool ReplayRecord();
    bool ValiderRecordMessage();
    QDBusVariant AbortRecordMessage();
    void ConnexionStudio();
    void Quit();
    void StopPlay();
    QString AppelTelephonique(const QString& NumBerTel);
    void FinAppelTelephonique();
    void EndConnexionStudio();
    QString NumeroPoste(const QString& NamePoste);
    void ListenMessage(const QString& NumMessage);

private:
    // A client other than the caller holds the registration.
    bool otherClient(const QString& member);
    void departure(const QString& service);

    ApiExch& m_api;
    const foundation::Logs& m_logs;
    QDBusServiceWatcher m_departures;
    std::optional<QDBusConnection> m_bus;
};

} // namespace dalvora::voicemail
