#pragma once
// SignalerAppelJournal: what a call that ended unanswered leaves behind: the missed-call
// notice, or, with a numeric server that keeps the list itself, a report to the server.
#include <QObject>
#include <QString>

namespace dalvora::foundation {
class Settings;
class SocketHolder;
} // namespace dalvora::foundation

namespace dalvora::calls {

class CallContext;

class MissedCallSignal : public QObject {
    Q_OBJECT
public:
    MissedCallSignal(const foundation::Settings& settings, const CallContext& context,
                     const foundation::SocketHolder& socket, QObject* parent = nullptr);

    // tel: the call's number, nameText: its display text.
    void SignalerAppelJournal(const QString& tel, const QString& nameText);

Q_SIGNALS:
    // The notice window AvertirAppelJournalFrm is to show, topmost and without focus, with
    // that count (AvertirMsg).
    void AvertirMsg(int count);

private:
    const foundation::Settings& m_settings;
    const CallContext& m_context;
    const foundation::SocketHolder& m_socket;
};

} // namespace dalvora::calls
