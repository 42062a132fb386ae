#pragma once
// TabChatVyl: the agent's conversations with colleagues, relayed by the CTI server (8001 out,
// "chatVyl" in). Twenty slots, each holding one colleague; the windows follow the signals and
// hand back what the agent sends and when a window goes.
#include "supervision/chatruns.h"
#include "supervision/chatsettings.h"
#include "supervision/supervisionpeers.h"

#include <QObject>
#include <array>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class SocketHolder;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::history { class ListeAbonnes; }

namespace dalvora::supervision {

struct ChatVylRecord {
    bool EnCours = false;
    QString IdDestinataire; // compared exactly
    QString Libelle;        // from the subscriber list at opening; kept when the slot is freed
};

// What a window does with its typing box once the agent sent it.
enum class ChatSendResult {
    Cleared,   // sent, or too short to be sent: the box stays empty
    Kept,      // nothing sent (no link): the text goes back into the box
    Close,     // the window has no slot: it closes itself
};

class AgentChat : public QObject, public ColleagueChat {
    Q_OBJECT
public:
    struct Services {
        const foundation::Texts& texts;
        const foundation::SocketHolder& socket;
        const foundation::AgentIdentity& identity;
        const history::ListeAbonnes& subscriberList;
        const foundation::Logs& logs;
    };
    explicit AgentChat(Services services, QObject* parent = nullptr);

    int OuvrirChatVyl(const QString& collegue, bool question) override;
    // A colleague's text (line breaks as CRLF) into the conversation of that slot.
    void AfficherChatVyl(int slot, const QString& content);
    // The typing box of the slot's window sent (Enter or Cde_send); slot 0: a window without one.
    ChatSendResult send(int slot, const QString& content);
    // The slot's window went, whatever closed it.
    void shutDown(int slot);

    // slot 1 to 20.
    const ChatVylRecord& record(int slot) const { return m_table.at(std::size_t(slot - 1)); }

Q_SIGNALS:
    // A new conversation: its window is loaded, titled, placed at the top right, shown on top,
    // given the focus, and its typing box prefixed when question is true.
    void opened(int slot, const QString& title, bool question);
    // The slot's window back to its normal state and shown.
    void restored(int slot);
    void appended(int slot, const dalvora::supervision::ChatRun& run);

private:
    Services m_s;
    std::array<ChatVylRecord, chat::kSlots> m_table;
};

} // namespace dalvora::supervision
