#pragma once
// The CTI link as the login sequence and the dispatcher reach it: the connection window
// and the connection object are looked up at every call, since either may go away while
// a handler pumps events.
#include "loginacceptance.h"
#include "loginsequence.h"

namespace dalvora::link {

class CtiLink;

class CtiLinkAccess final : public LoginConnection, public ConnectionWindowAccess {
public:
    explicit CtiLinkAccess(CtiLink& link) : m_link(link) {}

    bool isConnected() const override;
    QString LocalIP() const override;
    void SendFrames(const QString& frames) override;
    void SendSocket(int opcode, const QString& text) override;
    void closeAndUnload() override;
    bool setEtatConnection(int state) override;

private:
    CtiLink& m_link;
};

} // namespace dalvora::link
