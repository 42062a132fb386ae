#pragma once
// The call tray icon (AppelForm) and its menu MnuConfigAppel, drawn from the call tray's logic.
#include <QObject>

class QMenu;
class QSystemTrayIcon;

namespace dalvora::cti { class MenuView; }

namespace dalvora::calls {

class CallTray;

class AppelForm : public QObject {
    Q_OBJECT
public:
    AppelForm(CallTray& tray, QObject* parent = nullptr);
    ~AppelForm() override;

    QSystemTrayIcon* icon() const { return m_icon; }
    // MnuConfigAppel, the popup of the right click.
    QMenu* MnuConfigAppel() const;
    cti::MenuView& vue() { return *m_vue; }

private:
    CallTray& m_tray;
    QMenu* m_racine;
    cti::MenuView* m_vue;
    QSystemTrayIcon* m_icon;
};

} // namespace dalvora::calls
