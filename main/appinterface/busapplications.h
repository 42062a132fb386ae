#pragma once
// The classes API and DIAL as objects of the program on the D-Bus session bus, under the
// names of common/automation.h. A registering application names its callback object by path;
// the object's owner is always the caller's own connection.
#include "appinterface/applicationclients.h"
#include "platform/buscall.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>

namespace dalvora::foundation { class Logs; }

namespace dalvora::appinterface {

class Api;
class Dial;

// An application's callback object, reached through the bus.
class BusListener final : public ApplicationListener {
public:
    BusListener(const QDBusConnection& bus, const QString& service, const QString& path, int delayMs);
    // Tells the application that its slot is gone.
    ~BusListener() override;
    BusListener(const BusListener&) = delete;
    BusListener& operator=(const BusListener&) = delete;

    // Sends the event and returns at once: the bus keeps the application's events in the
    // order sent. An answer that is an error, or none within the delay, is reported to the
    // table, except the refusal of a call made while the application is busy, which loses
    // this event only. The delay of an event counts from its sending or from the answer to
    // the event before, whichever is later: an application that takes its events one after
    // the other has the delay for each.
    SendResult SendOCX(const QString& message) override;
    void setFailureReport(FailureReport report) override { m_report = std::move(report); }

private:
    QDBusConnection m_bus;
    QString m_service;
    QString m_path;
    FailureReport m_report;
    platform::PacedCalls m_pushes;
};

class ApiBus : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    ApiBus(Api& api, int sendDelayMs, QObject* parent = nullptr);

public Q_SLOTS:
    int ConnexionInformatique(const QDBusObjectPath& callback);
    bool DeconnexionInformatique(int id);
    bool MessageOCXVYL(const QString& message);

private:
    Api& m_api;
    int m_delay;
};

class DialBus : public QObject {
    Q_OBJECT
public:
    explicit DialBus(Dial& dial, QObject* parent = nullptr) : QObject(parent), m_dial(dial) {}

public Q_SLOTS:
    QString Dialing(const QString& number);
    void CRM_Identification(int refApp, const QString& customerName, const QString& customerFirstName,
                            const QString& customerCompany, const QString& crmId1, const QString& crmId2,
                            const QString& crmId3);

private:
    Dial& m_dial;
};

// Puts both objects and the program's bus name on a connection; an error is logged and the
// program runs on without them.
class BusApplications {
public:
    BusApplications(const QDBusConnection& bus, ApiBus& api, DialBus& dial, const foundation::Logs& logs);
    ~BusApplications();
    BusApplications(const BusApplications&) = delete;
    BusApplications& operator=(const BusApplications&) = delete;

    bool inService() const { return m_inService; }

private:
    QDBusConnection m_bus;
    bool m_inService = false;
};

} // namespace dalvora::appinterface
