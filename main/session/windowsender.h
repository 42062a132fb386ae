#pragma once
// ObjFrmWinsock.EnvoyerData of the live link: looked up at every send, since the
// connection window may go while a handler pumps events.
#include "acdpeers.h"

namespace dalvora::link {
class CtiLink;
} // namespace dalvora::link

namespace dalvora::session {

class CtiLinkWindowSender final : public ConnectionWindowSender {
public:
    explicit CtiLinkWindowSender(link::CtiLink& link) : m_link(link) {}
    bool EnvoyerData(int opcode, const QString& text) override;

private:
    link::CtiLink& m_link;
};

} // namespace dalvora::session
