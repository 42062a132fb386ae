#pragma once
// The keyword messages of the text style (opcode 0) as far as the login needs them: "V7",
// by which a server announces the text style during the pause after connecting, and
// "csta" with "T", the text twin of the application-CSTA session start (opcode 508). Every
// other keyword goes on, whole, to the keyword dispatcher when one is built; without it an
// unknown keyword does nothing, as the text style wants.
#include "dispatchhandlers.h"

namespace dalvora::link {

struct LinkFlags;
struct LinkSession;

class TextStyleKeywords final : public TextMessageDispatcher {
public:
    // sessions: the handler of opcode 508, which "csta" with "T" runs; null while none is built.
    TextStyleKeywords(LinkFlags& flags, LinkSession& session, TextMessageDispatcher* further,
                      BinaryMessageHandler* sessions = nullptr)
        : m_flags(flags), m_session(session), m_further(further), m_sessions(sessions) {}

    void MessageForVYL(QString& StrData) override;

private:
    LinkFlags& m_flags;
    LinkSession& m_session;
    TextMessageDispatcher* m_further;
    BinaryMessageHandler* m_sessions;
};

} // namespace dalvora::link
