#pragma once
// Calling a colleague's set from a board: a monitored line is stopped first and the call waits
// the server's pause; a call in communication is transferred to the colleague, or put on hold
// on the softphone; with PBX 104 a held call is retrieved first and transferred after a short
// pause; otherwise the colleague is dialled. In softphone mode the server is asked for the
// colleague's set instead of the command. A second call during a pause is refused; a call the
// server clears during the pause is not transferred, nor is the one that takes its place.
#include "supervision/supervisionservices.h"

#include <QObject>
#include <QString>

namespace dalvora::supervision {

class AgentCall : public QObject {
    Q_OBJECT
public:
    // Whether the transfer of the call in communication ends with a "|".
    enum class TransferBar { Without, With };

    // busyTrace: the trace of a refused call, followed by the colleague.
    AgentCall(const SupervisionServices& services, TransferBar bar, QString busyTrace, QObject* parent = nullptr);

    void call(const QString& agent);
    bool pending() const { return m_pending; }

Q_SIGNALS:
    // The call's last frame went out.
    void done();

private:
    using Step = void (AgentCall::*)(const QString& agent, qint32 index);

    void command(const QString& agent, qint32 inCall);
    // Waits, then goes on with the call chosen before the wait, found again by its reference
    // on the same connection; a call the server has cleared meanwhile, or whose connection has
    // gone, gets nothing but a trace.
    void afterPause(int ms, const QString& agent, qint32 refCom, Step step);
    // The call in communication goes to the colleague (on hold on the softphone).
    void transfer(const QString& agent, qint32 index);
    // The held call just retrieved goes to the colleague.
    void transferRetrieved(const QString& agent, qint32 index);
    void send(const QString& agent, const QString& command);
    void sendSocket(int opcode, const QString& text) const;

    SupervisionServices m_s;
    TransferBar m_bar;
    QString m_busyTrace;
    bool m_pending = false;
};

} // namespace dalvora::supervision
