#pragma once
// Whether the desktop has a notification area, followed while the program runs: a panel that
// starts late, stops or is restarted changes where the program's icons and menus belong.
#include <QObject>

class QScreen;

namespace dalvora::foundation {

class TrayAvailability : public QObject {
    Q_OBJECT
public:
    explicit TrayAvailability(QObject* parent = nullptr);
    bool available() const { return m_available; }

Q_SIGNALS:
    void availabilityChanged(bool available);

private Q_SLOTS:
    // The X platform saw the notification area's window come or go.
    void trayWindowChanged(QScreen* screen);

private:
    bool m_available;
};

} // namespace dalvora::foundation
