/*
 * Turns the signals of the two conversation logics into windows and hands what the user does back
 * to them. Each logic has a table of windows indexed by slot; opened fills an entry, and the
 * window's closing signal empties it and calls shutDown. Signals for a slot without a window are
 * dropped. The supervisor list follows the same pattern with a single pointer, and its choice goes
 * straight to SupervisorChat.
 */
#include "supervision/windows/chatwindows.h"

#include "supervision/chatsup.h"
#include "supervision/chatvyl.h"
#include "supervision/windows/chatwindow.h"
#include "supervision/windows/listsupwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

namespace dalvora::supervision {

namespace {

// What the window does with the typed text once its owner answered.
void afterSend(ChatWindow& w, ChatSendResult result, const QString& text)
{
    // ChatWindow::send() has already emptied the box, so any other result needs nothing more.
    if (result == ChatSendResult::Kept)
        w.typingBox().setPlainText(text);
    else if (result == ChatSendResult::Close)
        w.close();
}

} // namespace

ChatWindows::ChatWindows(AgentChat& agents, SupervisorChat& supervisors, Services services, QObject* parent)
    : QObject(parent), m_agents(agents), m_supervisors(supervisors), m_s(services)
{
    wireAgents();
    wireSupervisors();
}

ChatWindows::~ChatWindows()
{
    // The windows still open unload with the program: each keeps its place as a close does.
    const auto unload = [](QWidget* w) {
        // The raw pointer is needed because close() runs the closing handler, which clears the
        // table entry or m_list before the delete. That handler also calls the chat objects, so
        // both must outlive this one.
        if (!w)
            return;
        w->close();
        delete w;
    };
    unload(m_list.data());
    for (Windows* windows : {&m_vyl, &m_sup})
        for (QPointer<ChatWindow>& w : *windows)
            unload(w.data());
}

ChatWindow* ChatWindows::at(const Windows& windows, int slot)
{
    // Slots count from 1 and the array from 0: slot 1 reads entry 0, while slot 0 or one past the
    // size gives null.
    return slot >= 1 && slot <= int(windows.size()) ? windows.at(std::size_t(slot - 1)).data() : nullptr;
}

ChatWindow* ChatWindows::FormChatVYL(int slot) const { return at(m_vyl, slot); }
ChatWindow* ChatWindows::FormChatSUP(int slot) const { return at(m_sup, slot); }
ListSupWindow* ChatWindows::FormListSUP() const { return m_list.data(); }

// The slot must lie within the table, as at() throws otherwise. The window gets no parent: its own
// close deletes it, or the destructor above.
template <typename Chat>
ChatWindow* ChatWindows::open(Windows& windows, Chat& chat, bool agent, int slot, const QString& title)
{
    auto* w = new ChatWindow(agent ? ChatWindow::agentDesign() : ChatWindow::supervisorDesign(), slot, m_s.settings,
                             m_s.texts);
    windows.at(std::size_t(slot - 1)) = w;
    connect(w, &ChatWindow::closing, this, [&windows, &chat](int tag) {
        // Cleared before shutDown, so a signal the chat sends for this slot during the call finds
        // no window to act on.
        windows.at(std::size_t(tag - 1)) = nullptr;
        chat.shutDown(tag);
    });
    // The window is the connection's context, so the captured w cannot be used after its deletion.
    // The answer is handled within the signal, while the text still exists.
    connect(w, &ChatWindow::sendRequested, w,
            [w, &chat](const QString& text) { afterSend(*w, chat.send(w->tag(), text), text); });
    w->setTitle(title);
    return w;
}

// The table is captured by reference, which holds because it is a member of this object and the
// connections end with it.
template <typename Chat>
void ChatWindows::follow(Chat& chat, Windows& windows)
{
    connect(&chat, &Chat::restored, this, [&windows](int slot) {
        if (ChatWindow* w = at(windows, slot))
            w->restore();
    });
    connect(&chat, &Chat::appended, this, [&windows](int slot, const ChatRun& run) {
        if (ChatWindow* w = at(windows, slot))
            w->append(run);
    });
}

void ChatWindows::wireAgents()
{
    connect(&m_agents, &AgentChat::opened, this, [this](int slot, const QString& title, bool question) {
        ChatWindow* w = open(m_vyl, m_agents, true, slot, title);
        // A new conversation opens at the top right, 1000 twips down, whatever was saved.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // right() + 1 is the first pixel past the area: 1920 for a screen that wide, so a
            // 350-pixel window goes to 1570. The product comes before the division to stay in
            // whole numbers: 96 * 1000 / 1440 gives 66, whereas 1000 / 1440 would be 0.
            w->move(area.right() + 1 - w->frameGeometry().width(), area.top() + w->logicalDpiY() * 1000 / 1440);
        }
        w->showOnTop();
        if (question)
            w->prefixQuestion();
    });
    follow(m_agents, m_vyl);
}

void ChatWindows::wireSupervisors()
{
    connect(&m_supervisors, &SupervisorChat::listRequested, this, &ChatWindows::showList);
    connect(&m_supervisors, &SupervisorChat::listFilled, this,
            [this](int current, bool available, const QString& noneText) {
                // A filled list may arrive with no window open, so one is made and placed first.
                if (!m_list)
                    showList();
                m_list->fill(m_supervisors.listing(), current, available, noneText);
                m_list->show();
            });
    connect(&m_supervisors, &SupervisorChat::listClosed, this, [this] {
        if (ListSupWindow* list = m_list)
            list->close();
    });
    connect(&m_supervisors, &SupervisorChat::opened, this,
            [this](int slot, const QString& title, const QString& description) {
                ChatWindow* w = open(m_sup, m_supervisors, false, slot, title);
                // Just above the call window, or just below it when there is no room above.
                const QRect call = m_s.callWindow.frameGeometry();
                // The height is already final, as the constructor sets it. A call window at 200
                // and a chat window 440 high give -240, so the chat goes under the call window
                // instead.
                int top = call.top() - w->frameGeometry().height();
                if (top < 0)
                    top = call.top() + call.height();
                w->move(call.left(), top);
                w->showOnTop();
                if (!description.isEmpty())
                    w->prefixQuestion(description);
            });
    follow(m_supervisors, m_sup);
    connect(&m_supervisors, &SupervisorChat::locked, this, [this](int slot) {
        if (ChatWindow* w = FormChatSUP(slot))
            w->lock();
    });
    connect(&m_supervisors, &SupervisorChat::closeRequested, this, [this](int slot) {
        // Takes the same path as a close by the user: the position is saved, the entry emptied and
        // shutDown called.
        if (ChatWindow* w = FormChatSUP(slot))
            w->close();
    });
}

void ChatWindows::showList()
{
    if (!m_list) {
        m_list = new ListSupWindow(m_s.settings, m_s.texts);
        connect(m_list, &ListSupWindow::chosen, &m_supervisors, &SupervisorChat::choose);
        connect(m_list, &ListSupWindow::closing, this, [this] {
            // Forgotten before closeList(), so a listClosed signal sent in reply does not close
            // the same window again.
            m_list = nullptr;
            m_supervisors.closeList();
        });
    }
    // Beside the call window: on its left, or on its right when the screen ends there.
    const QRect call = m_s.callWindow.frameGeometry();
    // With the call window at 300 and a list 350 wide this gives -50, so the list moves to the
    // first pixel past the call window's right edge.
    int left = call.left() - m_list->frameGeometry().width();
    if (left < 0)
        left = call.right() + 1;
    m_list->move(left, call.top());
    m_list->show();
    m_list->raise();
}

} // namespace dalvora::supervision
