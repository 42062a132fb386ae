#pragma once
// BoiteMessage: the mailbox window's logic. Two lists, current messages (tab 0) and
// archived ones (tab 1), and the actions on the selected message: play, archive, delete,
// redirect, leave a message for a subscriber, call the caller back. The view shows the
// rows and hands the clicks on; refusals go through the user questions and send nothing.
#include "majboite.h"

#include <QObject>
#include <optional>

namespace dalvora::foundation {
class AgentIdentity;
class Dialler;
class Logs;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
struct AgentProfile;
} // namespace dalvora::session

namespace dalvora::voicemail {

class MailboxChoice;
class VoiceMailCommands;
class StudioWindows;
class MessagePlayback;
class StudioTimer;
class ExtensionForwards;
struct SessionBV;

class BoiteMessage : public QObject {
    Q_OBJECT
public:
    struct Services {
        MajBoite& tables;
        const VoiceMailCommands& commandSet;
        SessionBV& session;
        MessagePlayback& playback;
        StudioWindows& windowGroup;
        MailboxChoice& choice;
        const ExtensionForwards& forwardings;
        StudioTimer& watchdog;
        foundation::Dialler& dialler;
        foundation::UserQuestions& questions;
        const foundation::Texts& texts;
        const foundation::Logs& logs;
        const foundation::AgentIdentity& identity;
        const link::LinkFlags& flags;
        const session::AgentProfile& profile;
    };
    explicit BoiteMessage(Services s, QObject* parent = nullptr);

    // ObjListeMessages holds the window.
    bool isLoaded() const { return m_loaded; }
    // Load: the lists emptied, then filled from the table (binary generation) or asked again
    // from the server (text generation).
    void load();
    // The close box: the studio session ends; then unload.
    void closeByUser();
    // Unload by code (log-off, the link's loss): nothing is sent.
    void unload();

    const QVector<MessageRow>& rows() const { return m_rows; }
    QVector<MessageRow> rows(int listing) const;
    bool hasRows(int listing) const;
    qint32 CleTriMessages() const { return m_sortKey; }
    // "0" play, "1" record a message to send.
    const QString& Tag() const { return m_tag; }

    // The item click and the click on a list, with the list's selected row (its tag).
    void itemClick(int listing, int tag);
    void listClick(int listing, std::optional<int> selection);
    void doubleClick(int listing);

    void play(int listing, std::optional<int> selection);
    void archive(int listing);
    void remove(int listing);
    void redirect(int listing);
    void transmit(int listing);
    void callBack(int listing, std::optional<int> selection);

    // The studio session answered for a play: the message chosen when the session was asked
    // for plays, if the list still holds it.
    void playSelection();
    // The studio's dialogs disable the window while they run and enable it again.
    void enable(bool enabled) { Q_EMIT enabledChanged(enabled); }
    // Server message 266: both lists enabled.
    void enableLists() { Q_EMIT listsEnabled(); }

Q_SIGNALS:
    void rowsChanged();
    // CdeRappelMsg(listing) shown or hidden.
    void callBackVisible(int listing, bool visible);
    // The keypad window shown at this window's place.
    void keypadRequested();
    // The list of that tab takes the focus again.
    void focusList(int listing);
    void enabledChanged(bool enabled);
    void listsEnabled();
    void closed();

private:
    void rebuild();
    void appendRow(int position);
    const MessageRow* rowByTag(int tag) const;
    const MessageRecord* currentMessage() const;
    // After a question, the chooser or the studio's call, which let the server's messages in:
    // the chosen message's position when the window is still loaded and the list still holds
    // it; otherwise 0, and a trace line says that the action was dropped.
    qsizetype stillListed(const MessageRecord& chosen, const QString& action) const;
    // The forwarding refusals of Play and Send; true when one applied.
    bool blockedByForwarding();
    void requestSession();
    void playCurrent();
    void refusal(int textProtocol, int title);
    QString returnText(int id) const;

    Services m_s;
    bool m_loaded = false;
    QVector<MessageRow> m_rows;
    qint32 m_sortKey = 1;
    std::optional<MessageRow> m_currentItem;
    // The message, with its row, that a play asked the studio session for.
    struct ChosenMessage {
        MessageRecord record;
        MessageRow row;
    };
    std::optional<ChosenMessage> m_toPlay;
    QString m_tag = QStringLiteral("0");
};

} // namespace dalvora::voicemail
