#pragma once
// The chat windows as long as their conversations live: a window per open slot of each table,
// made when the slot opens, gone when the agent closes it; the supervisor list window while a
// help request waits. New supervisor conversations and the list show beside the call window.
#include "supervision/chatsettings.h"

#include <QObject>
#include <QPointer>
#include <array>

class QWidget;

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::supervision {

class AgentChat;
class ChatWindow;
class ListSupWindow;
class SupervisorChat;

class ChatWindows : public QObject {
    Q_OBJECT
public:
    struct Services {
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        // FormAppelSortantCsta: where supervisor conversations and the list show.
        const QWidget& callWindow;
    };
    ChatWindows(AgentChat& agents, SupervisorChat& supervisors, Services services, QObject* parent = nullptr);
    ~ChatWindows() override;

    // slot 1 to 20; nullptr when the slot has no window.
    ChatWindow* FormChatVYL(int slot) const;
    ChatWindow* FormChatSUP(int slot) const;
    ListSupWindow* FormListSUP() const;

private:
    using Windows = std::array<QPointer<ChatWindow>, chat::kSlots>;
    void wireAgents();
    void wireSupervisors();
    // A new conversation window of that table: titled, its sending and its close handed to chat.
    template <typename Chat>
    ChatWindow* open(Windows& windows, Chat& chat, bool agent, int slot, const QString& title);
    // The table's windows restored and written as chat asks.
    template <typename Chat>
    void follow(Chat& chat, Windows& windows);
    void showList();
    static ChatWindow* at(const Windows& windows, int slot);

    AgentChat& m_agents;
    SupervisorChat& m_supervisors;
    Services m_s;
    Windows m_vyl;
    Windows m_sup;
    QPointer<ListSupWindow> m_list;
};

} // namespace dalvora::supervision
