#pragma once
// The supervisor chat: the help request's supervisor list (FormListSUP), and TabChatSup, the
// agent's conversations with supervisors over opcode 9992 ("open_chat", "chat_to_sup",
// "close_chat" out; "liste_supto_vyl", "sup_chat_tovyl", "close_chat" in). The windows follow
// the signals and hand back the agent's choice, texts and closings.
#include "supervision/chatruns.h"
#include "supervision/chatvyl.h"

#include <QList>
#include <QObject>
#include <array>

namespace dalvora::cti { class TabCom; }
namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class SocketHolder;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::supervision {

struct ChatSupRecord {
    bool EnCours = false;
    QString NomSup;         // compared exactly
    qint32 IdSup = 0;
};

// One supervisor of the server's list: ListSup shows "nom - libelle", ListSup2 keeps the name
// with the identifier.
struct SupEntry {
    QString nameText;
    QString label;
    qint32 id = 0;
    bool operator==(const SupEntry&) const = default;
};

// The call the call window's list has selected: its index in the call table, 0 for none.
class SelectedCall {
public:
    virtual ~SelectedCall() = default;
    virtual qint32 selectedCall() const = 0;
};

class SupervisorChat : public QObject {
    Q_OBJECT
public:
    struct Services {
        const foundation::Texts& texts;
        const foundation::SocketHolder& socket;
        const foundation::AgentIdentity& identity;
        const cti::TabCom& calls;
        const SelectedCall& selection;
        foundation::UserQuestions& questions;
        const foundation::Logs& logs;
    };
    // A list longer than this is cut: the server lists a site's supervisors, never thousands.
    static constexpr qint64 kMaxSupervisors = 1000;

    explicit SupervisorChat(Services services, QObject* parent = nullptr);

    // The call window's help button, once "ask_liste_sup" left: the list window is loaded,
    // placed, shown and marked as waiting for the server's list.
    void requestList();
    // "liste_supto_vyl": the rest of the message after the word.
    void RemplirListeSup(QString donnees);
    // Cde_Ok or a double-click: the entry at that position of the list; -1 for none.
    void choose(int position);
    // The list window went: a later list is dropped.
    void closeList();
    bool listWaiting() const { return m_listWaiting; }
    const QList<SupEntry>& listing() const { return m_list; }

    // The typing box of the slot's window sent; slot 0: a window without one.
    ChatSendResult send(int slot, const QString& content);
    // "sup_chat_tovyl": identifier, name and text (line breaks as LF) of the message.
    void AfficherChatSup(const QString& idText, const QString& nameText, const QString& content);
    // "close_chat" from the server: identifier and name.
    void FermerChatSup(const QString& idText, const QString& nameText);
    // The slot's window went.
    void shutDown(int slot);
    // Program exit: every open conversation's window closes.
    void closeAll();

    const ChatSupRecord& record(int slot) const { return m_table.at(std::size_t(slot - 1)); }

Q_SIGNALS:
    void listRequested();
    // The list as received: the current entry (-1 for none), and whether it can be used; with no
    // supervisor the one line is the given text.
    void listFilled(int current, bool available, const QString& noneText);
    void listClosed();
    // A new conversation: loaded, titled, placed next to the call window and shown; a
    // description that is not empty prefills the typing box before the "Question : " prefix.
    void opened(int slot, const QString& title, const QString& description);
    void restored(int slot);
    void appended(int slot, const dalvora::supervision::ChatRun& run);
    // The supervisor ended it: the typing box and the send button are disabled.
    void locked(int slot);
    void closeRequested(int slot);

private:
    // The open slots of that supervisor; a non-numeric identifier matches none.
    QList<int> conversations(const QString& idText, const QString& nameText) const;
    QString description() const;

    Services m_s;
    bool m_listWaiting = false;
    QList<SupEntry> m_list;
    std::array<ChatSupRecord, chat::kSlots> m_table;
};

} // namespace dalvora::supervision
