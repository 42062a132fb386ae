#pragma once
// The call tray icon (AppelForm) and its menu MnuConfigAppel, drawn from the call tray's logic.
#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace dalvora::foundation { class Texts; }
namespace dalvora::cti { class MenuView; }

namespace dalvora::calls {

class CallTray;

class AppelForm : public QObject {
    Q_OBJECT
public:
    AppelForm(CallTray& tray, const foundation::Texts& texts, QObject* parent = nullptr);
    ~AppelForm() override;

    QSystemTrayIcon* icon() const { return m_icon; }
    // MnuConfigAppel, the popup of the right click.
    QMenu* MnuConfigAppel() const;
    cti::MenuView& view() { return *m_view; }

    // Where the desktop has no notification area: what the icon offers goes into that menu
    // (the status bar's), before the entry `before`, while the icon would show: its left
    // click as an entry that opens the dial pad, and MnuConfigAppel as a submenu, once the
    // line's state made it available. The first call places the entries; they stay on that
    // menu, hidden while a notification area holds the icon again (returnToTray()).
    void fallBackTo(QMenu& host, QAction* before);
    void returnToTray();
    // The entries on the host menu; nullptr until the first fall-back.
    QAction* fallbackKeypad() const { return m_keypad; }
    QAction* fallbackMenu() const { return m_features; }

private:
    void placeFallback(QMenu& host, QAction* before);
    void showFallback();

    CallTray& m_tray;
    const foundation::Texts& m_texts;
    QMenu* m_root;
    cti::MenuView* m_view;
    QSystemTrayIcon* m_icon;
    QAction* m_separator = nullptr;
    QAction* m_keypad = nullptr;
    QAction* m_features = nullptr;
    bool m_fallsBack = false;
};

} // namespace dalvora::calls
