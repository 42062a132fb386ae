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
    cti::MenuView& view() { return *m_view; }

private:
    CallTray& m_tray;
    QMenu* m_root;
    cti::MenuView* m_view;
    QSystemTrayIcon* m_icon;
};

} // namespace dalvora::calls
