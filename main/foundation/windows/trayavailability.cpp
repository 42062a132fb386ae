#include "foundation/windows/trayavailability.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace dalvora::foundation {

TrayAvailability::TrayAvailability(QObject* parent)
    : QObject(parent), m_available(QSystemTrayIcon::isSystemTrayAvailable())
{
    // Once asked for the area (above), the X platform watches the owner of its selection and
    // tells its native interface, as Qt's own tray icons hear it; the signal is declared by the
    // platform plugin only, so it is reached by name, and other platforms have none. The
    // interface's class is Qt's private one, with QObject as its only base: its address is its
    // QObject's.
    auto* native = reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface());
    if (native && native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0)
        connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(trayWindowChanged(QScreen*)));
}

void TrayAvailability::trayWindowChanged(QScreen*)
{
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    if (available == m_available)
        return;
    m_available = available;
    Q_EMIT availabilityChanged(available);
}

} // namespace dalvora::foundation
