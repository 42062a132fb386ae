#pragma once
// The Maximizer CRM as a business application of the test: it owns its bus name on the
// program's bus and records each request, read on the main thread.
#include "common/automation.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

namespace dalvora::test {

class FakeMaximizer final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.dalvora.CRM.maximizer")
public:
    // False when the name or the object could not be taken.
    bool publish(QDBusConnection bus)
    {
        return bus.registerObject(QLatin1String(common::automation::kMaximizerPath), this,
                                  QDBusConnection::ExportAllSlots)
            && bus.registerService(QLatin1String(common::automation::kMaximizerBusName));
    }
    QStringList requests;

public Q_SLOTS:
    void Identification(int reference, const QString& numberValue)
    {
        requests << QStringLiteral("Identification %1 ").arg(reference) + numberValue;
    }
    void ViewFicheContact(const QString& id1, const QString& id2)
    {
        requests << QStringLiteral("ViewFicheContact ") + id1 + u' ' + id2;
    }
};

} // namespace dalvora::test
