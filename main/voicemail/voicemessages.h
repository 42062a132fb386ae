#pragma once
// The server's updates of the message list in the binary generation: the whole list (225),
// a new message (226), a deletion (227), a message heard (228) or archived (229), and a
// message's mail-client reference (230). The list stays sorted by state; the mailbox
// window's lists and the message window follow.
#include "session/dispatchhandlers.h"

namespace dalvora::foundation { class Logs; }

namespace dalvora::voicemail {

class MessageIndicator;
class MajBoite;
struct MessageRecord;

class VoiceMessages final : public session::BinaryMessageHandler {
public:
    VoiceMessages(MajBoite& tables, MessageIndicator& indicator, const foundation::Logs& logs)
        : m_tables(tables), m_indicator(indicator), m_logs(logs)
    {
    }

    void reception(int Opcode, QString& StrData) override;

    // One entry of the list: state, id (4), date (10), time (8), caller up to an optional
    // "|" and the reference after it.
    static MessageRecord entry(const QString& textProtocol);

private:
    void listing(const QString& data);
    void newEntry(const QString& data);
    void removeMessage(const QString& data);
    void etat(const QString& data, const QString& etat);
    void reference(QString data);
    void indicate(bool screenActif);
    void rebuild();

    MajBoite& m_tables;
    MessageIndicator& m_indicator;
    const foundation::Logs& m_logs;
};

} // namespace dalvora::voicemail
