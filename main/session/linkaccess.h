#pragma once
// The CTI link as the login sequence and the dispatcher reach it: the connection window
// and the connection object are looked up at every call, since either may go away while
// a handler pumps events.
#include "loginacceptance.h"
#include "loginsequence.h"

namespace dalvora::link {
class CtiLink;
} // namespace dalvora::link

namespace dalvora::session {

class CtiLinkAccess final : public LoginConnection, public ConnectionWindowAccess {
public:
    explicit CtiLinkAccess(link::CtiLink& link) : m_link(link) {}

    bool isConnected() const override;
    QString LocalIP() const override;
    void SendFrames(const QString& frames) override;
    void SendSocket(int opcode, const QString& text) override;
    void closeAndUnload() override;
    bool setEtatConnection(int state) override;

private:
    link::CtiLink& m_link;
};

} // namespace dalvora::session
