#pragma once
// AppliClientCls: the binary dispatcher. Every complete frame from the server gets a fresh
// instance, whose reception routes the opcode to its handler; an opcode without a handler
// writes one trace line and is dropped.
#include "dispatchhandlers.h"
#include "link/linkservices.h"

namespace dalvora::foundation { class Logs; }

namespace dalvora::session {

class LoginAcceptance;
class ServerNotices;

struct DispatchRoutes {
    LoginAcceptance& acceptance;
    ServerNotices& notices;
    TextMessageDispatcher& text;
    DispatchHandlers handlers;
    const foundation::Logs& logs;
};

class AppliClientCls final : public link::FrameDispatcher {
public:
    explicit AppliClientCls(const DispatchRoutes& routes) : m_routes(routes) {}

    void reception(int Opcode, const QString& StrData) override;

    // " Reception Opcode <n> - Data : <payload>"
    static QString unhandledTrace(int Opcode, const QString& StrData);

private:
    void route(int Opcode, QString& StrData);
    void routeLow(int Opcode, QString& StrData);
    void routeMailbox(int Opcode, QString& StrData);
    void routeSession(int Opcode, QString& StrData);
    void routeHigh(int Opcode, QString& StrData);
    void routeAcd(int Opcode, QString& StrData);
    void to(BinaryMessageHandler* handler, int Opcode, QString& StrData);
    void unhandled(int Opcode, const QString& StrData);

    const DispatchRoutes& m_routes;
};

class AppliClientFactory final : public link::FrameDispatcherFactory {
public:
    explicit AppliClientFactory(DispatchRoutes routes) : m_routes(std::move(routes)) {}
    std::unique_ptr<link::FrameDispatcher> createDispatcher(link::CtiLink& link) override;

private:
    DispatchRoutes m_routes;
};

} // namespace dalvora::session
