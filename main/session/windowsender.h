#pragma once
// ObjFrmWinsock.EnvoyerData of the live link: looked up at every send, since the
// connection window may go while a handler pumps events.
#include "acdpeers.h"

namespace dalvora::link {

class CtiLink;

class CtiLinkWindowSender final : public ConnectionWindowSender {
public:
    explicit CtiLinkWindowSender(CtiLink& link) : m_link(link) {}
    bool EnvoyerData(int opcode, const QString& text) override;

private:
    CtiLink& m_link;
};

} // namespace dalvora::link
