#pragma once
// The communication window's call-control commands: a button's code and the selected call
// become commands to the server (opcode 9998) or to the softphone, by PBX model and state.
#include <QObject>
#include <QString>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class ServerSender;
class SocketHolder;
class Texts;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::cti {
class TabCom;
class Pabx;
} // namespace dalvora::cti

namespace dalvora::calls {

class CallContext;
class CallSoftphone;

class CallCommandDispatcher : public QObject {
    Q_OBJECT
public:
    struct Peers {
        foundation::ServerSender& sender;
        const foundation::SocketHolder& socket; // direct sends, kept from the simulator
        cti::TabCom& calls;
        const cti::Pabx& pabx;
        CallContext& context;
        CallSoftphone* softphone; // nullptr while there is no softphone
    };

    CallCommandDispatcher(const foundation::Logs& logs, const foundation::Texts& texts,
                          foundation::UserQuestions& questions, const foundation::AgentIdentity& identity,
                          const foundation::Durations& durations, Peers peers, QObject* parent = nullptr);

    // The button of that code for the selected call (its record index; 0: no row selected).
    void Execute(const QString& code, qint32 selection);
    // The answer picture Select_Call: answers the ringing or queued call of record k.
    void AnswerCom(qint32 k);

Q_SIGNALS:
    // Code "01": the dial pad is to open for a new number.
    void dialPadRequested();
    // Code "09": the redirect window is to open for the call of that record.
    void redirectionRequested(qint32 index);

private:
    void send(const QString& payload);
    void sendCode(QStringView code, qint32 ref);
    void sendCode(QStringView code, qint32 ref1, qint32 ref2);
    bool zoiper() const;

    void answer(qint32 s);
    void hold(qint32 s);
    void retrieve(qint32 s);
    void transfer(qint32 s);
    void alternate();
    void conference();
    void park(qint32 s);

    const foundation::Logs& m_logs;
    const foundation::Texts& m_texts;
    foundation::UserQuestions& m_questions;
    const foundation::AgentIdentity& m_identity;
    const foundation::Durations& m_durations;
    Peers m_peers;
};

} // namespace dalvora::calls
