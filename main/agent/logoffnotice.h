#pragma once
// The server's log-off notices: FrmDelogAuto (message 520, the agent left the call
// distribution after an unanswered call) and FrmDelogbluetooth (message 631, the agent left
// the station). Each offers one way back: its button asks the server for ready (opcode 106)
// while a link exists, then the notice goes. A second message while it is open shows the
// same notice again. The window observes this object.
#include <QObject>

namespace dalvora::foundation { class SocketHolder; }

namespace dalvora::agent {

class LogOffNotice : public QObject {
    Q_OBJECT
public:
    explicit LogOffNotice(const foundation::SocketHolder& socket, QObject* parent = nullptr);

    bool isShown() const { return m_shown; }
    void show();
    void close();
    void Cde_Ok_Click();

Q_SIGNALS:
    void shown();
    void closed();

private:
    const foundation::SocketHolder& m_socket;
    bool m_shown = false;
};

} // namespace dalvora::agent
