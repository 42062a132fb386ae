#pragma once
// The CTI link subsystem: holds the connection object ObjSocket while a link exists, the
// link flags, the message trace, and what the link needs of the rest of the program.
#include "linkflags.h"
#include "messagetrace.h"

#include "foundation/serversender.h"

#include <QObject>
#include <QPointer>

namespace dalvora::foundation {
class AgentIdentity;
class Settings;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::link {

class FrameDispatcherFactory;
class FrmWinsock;
class LinkCloseObserver;
class LinkLog;
class LinkTexts;
class WinsockCls;

struct LinkDependencies {
    foundation::Settings& settings;
    foundation::AgentIdentity& identity;
    const foundation::Durations& durations;
    LinkLog& log;
    const LinkTexts& texts;
    foundation::UserQuestions& questions;
    LinkCloseObserver& closeObserver;
};

class CtiLink : public QObject, public foundation::SocketHolder, public foundation::FrameSink {
    Q_OBJECT
public:
    explicit CtiLink(const LinkDependencies& deps, QObject* parent = nullptr);
    ~CtiLink() override;

    // The dispatcher reaches every subsystem, and they all send through this link: it is
    // the one piece wired after construction, once, by the program's wiring.
    void setDispatcherFactory(FrameDispatcherFactory* factory) { m_dispatchers = factory; }
    FrameDispatcherFactory* dispatcherFactory() const { return m_dispatchers; }

    // ObjSocket: a new connection object when there is none (New WinsockCls).
    WinsockCls& createObjSocket();
    WinsockCls* objSocket() const { return m_objSocket; }
    foundation::FrameSink* ObjSocket() const override;
    quint64 connectionNumber() const override { return m_flags.connection(); }
    // ObjSocket = Nothing: the object's release closes a live link first.
    void releaseObjSocket();
    // ObjFrmWinsock: the connection window while the link exists.
    FrmWinsock* ObjFrmWinsock() const;

    // Through ObjSocket; with no link the frame is dropped and reported.
    void SendSocket(int opcode, const QString& strData) override;
    // A frame that found no connection: error log, trace, and the lost-link notice once
    // until the next connection request.
    void reportLostSend(const QString& where, int opcode, const QString& strData);

    LinkFlags& flags() { return m_flags; }
    MessageTrace& trace() { return m_trace; }
    foundation::Settings& settings() const { return m_deps.settings; }
    foundation::AgentIdentity& identity() const { return m_deps.identity; }
    const foundation::Durations& durations() const { return m_deps.durations; }
    LinkLog& log() const { return m_deps.log; }
    const LinkTexts& texts() const { return m_deps.texts; }
    foundation::UserQuestions& questions() const { return m_deps.questions; }
    LinkCloseObserver& closeObserver() const { return m_deps.closeObserver; }

Q_SIGNALS:
    // A new connection window exists (the debug window observes it).
    void connectionWindowCreated(FrmWinsock* window);
    // The socket connected: the login sequence runs here, inside the connect event.
    void socketConnected(FrmWinsock& window);
    // ConnectFRM.AgentACD: the reconnection after a refused connection sets state 0.
    void agentACDRequested(int state);

private:
    LinkDependencies m_deps;
    LinkFlags m_flags;
    MessageTrace m_trace;
    FrameDispatcherFactory* m_dispatchers = nullptr;
    QPointer<WinsockCls> m_objSocket;
    bool m_lostNoticeShown = false;
};

} // namespace dalvora::link
