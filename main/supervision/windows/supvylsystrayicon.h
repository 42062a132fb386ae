#pragma once
// The tray icon of SupVylSystray, present while it is loaded; a click is the left press.
#include <QObject>

class QSystemTrayIcon;

namespace dalvora::supervision {

class SupVylSystray;

class SupVylSystrayIcon : public QObject {
    Q_OBJECT
public:
    explicit SupVylSystrayIcon(SupVylSystray& tray, QObject* parent = nullptr);
    ~SupVylSystrayIcon() override;

    QSystemTrayIcon* icon() const { return m_icon; }

private:
    void follow(bool loaded);

    SupVylSystray& m_tray;
    QSystemTrayIcon* m_icon = nullptr;
};

} // namespace dalvora::supervision
