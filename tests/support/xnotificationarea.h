#pragma once
// A minimal notification area on the test's X server (Xvfb), as a desktop's panel holds one:
// it owns the system tray selection of screen 0, announces itself to the clients, and embeds
// each icon window that asks to dock (XEmbed) side by side in its own window at the screen's
// top-right corner. Its events run in the thread's event loop.
#include <QList>
#include <QObject>
#include <QRect>

struct xcb_connection_t;
class QSocketNotifier;

namespace dalvora::test {

class XNotificationArea : public QObject {
public:
    static constexpr int kIconSize = 22;

    // Build it before the windows ask whether the desktop has a notification area.
    XNotificationArea();
    ~XNotificationArea() override;
    bool available() const { return m_connection != nullptr; }

    // The embedded icon windows that still exist, in docking order.
    int iconCount() const { return int(m_icons.size()); }
    // Where the icon stands on the screen; empty when there is none at that index.
    QRect iconPlace(int index) const;

private:
    void readEvents();
    void dock(quint32 icon);

    xcb_connection_t* m_connection = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    quint32 m_window = 0;
    quint32 m_opcode = 0;
    quint32 m_xembed = 0;
    QRect m_place;
    QList<quint32> m_icons;
};

} // namespace dalvora::test
