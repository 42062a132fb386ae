#pragma once
// The keyword messages of the text style (opcode 0) as far as the login needs them: "V7",
// by which a server announces the text style during the pause after connecting. Every
// other keyword goes on, whole, to the keyword dispatcher when one is built; without it an
// unknown keyword does nothing, as the text style wants.
#include "dispatchhandlers.h"

namespace dalvora::link {

struct LinkFlags;
struct LinkSession;

class TextStyleKeywords final : public TextMessageDispatcher {
public:
    TextStyleKeywords(LinkFlags& flags, LinkSession& session, TextMessageDispatcher* further)
        : m_flags(flags), m_session(session), m_further(further) {}

    void MessageForVYL(QString& StrData) override;

private:
    LinkFlags& m_flags;
    LinkSession& m_session;
    TextMessageDispatcher* m_further;
};

} // namespace dalvora::link
