#pragma once
// The dispatcher's automation class AppliClientCls as an object of the program on the bus:
// outside callers ask it for the caller notice.
#include <QObject>

namespace dalvora::session { class CallerDisplayRequest; }

namespace dalvora::appinterface {

class AppliClientBus : public QObject {
    Q_OBJECT
public:
    explicit AppliClientBus(session::CallerDisplayRequest& display, QObject* parent = nullptr)
        : QObject(parent), m_display(display)
    {
    }

public Q_SLOTS:
    void AffichageIndicationAppel(const QString& caller, const QString& called);

private:
    session::CallerDisplayRequest& m_display;
};

} // namespace dalvora::appinterface
