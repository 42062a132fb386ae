#pragma once
// FrmCloseSocket: tells the agent that the link with the CTI server was lost, or could not
// be set up, and offers to log in again. The window observes this object.
#include <QObject>

namespace dalvora::link { class LinkFlags; }

namespace dalvora::agent {

class LostLinkPrompt : public QObject {
    Q_OBJECT
public:
    explicit LostLinkPrompt(const link::LinkFlags& flags, QObject* parent = nullptr);

    bool isShown() const { return m_shown; }
    // Loaded, or shown again when it is open: topmost, without activation.
    void show();
    // Unloaded.
    void close();

    // CdeOk: a new connection when the log-in is no longer accepted, then the window goes.
    void CdeOk_Click();
    void Cde_Annuler_Click() { close(); }

Q_SIGNALS:
    void shown();
    void closed();
    // The tray menu's connect command (MnuConnexion_Click) is to run.
    void connectionRequested();

private:
    const link::LinkFlags& m_flags;
    bool m_shown = false;
};

} // namespace dalvora::agent
