#pragma once
// The dispatcher's automation class AppliClientCls as an object of the program on the bus:
// outside callers ask it for the caller notice.
#include <QObject>

namespace dalvora::link { class CallerDisplayRequest; }

namespace dalvora::appinterface {

class AppliClientBus : public QObject {
    Q_OBJECT
public:
    explicit AppliClientBus(link::CallerDisplayRequest& display, QObject* parent = nullptr)
        : QObject(parent), m_display(display)
    {
    }

public Q_SLOTS:
    void AffichageIndicationAppel(const QString& caller, const QString& called);

private:
    link::CallerDisplayRequest& m_display;
};

} // namespace dalvora::appinterface
