#pragma once
// ChoixBv: the agent picks a subscriber's mailbox from the subscriber list, and may ask the
// server for a fresh list first. The caller gives the mailbox to leave out and reads the
// choice back; an empty choice means the agent cancelled.
#include <QObject>
#include <QString>
#include <QVector>
#include <optional>

class QEventLoop;

namespace dalvora::foundation {
class Texts;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::voicemail {

class VoiceMailCommands;
class MajBoite;

struct SubscriberRow {
    QString nameText;      // name, a blank, first name
    QString mailboxNumber; // the mailbox number as the server sent it
};

class ChoixBv : public QObject {
    Q_OBJECT
public:
    ChoixBv(MajBoite& tables, const VoiceMailCommands& commandSet,
            foundation::UserQuestions& questions, const foundation::Texts& texts,
            const foundation::Durations& durations, QObject* parent = nullptr);

    // Load: every listed subscriber but the one left out; no row selected.
    void load(const QString& excluded);
    const QVector<SubscriberRow>& rows() const { return m_rows; }

    // Cde_Actualiser: asks for the list and waits for it (events keep running) at most the
    // subscriber-list wait; then lists every listed subscriber.
    void refresh();
    bool waiting() const { return m_waiting; }
    // Cde_Ok with the selected row; false (the dialog stays) when none is selected.
    bool validate(std::optional<int> rowFor);
    void cancel();
    // The window that opened the choice unloads: the choice is cancelled, and a refresh under way
    // stops waiting and shows nothing more.
    void unload();
    // NumeroRappelBV once the dialog is hidden.
    const QString& choice() const { return m_choice; }

Q_SIGNALS:
    void rowsChanged();
    void waitCursor(bool awaiting);
    // The modal display ends.
    void hideWindow();

private:
    void populate(const QString& excluded);

    MajBoite& m_tables;
    const VoiceMailCommands& m_commands;
    foundation::UserQuestions& m_questions;
    const foundation::Texts& m_texts;
    const foundation::Durations& m_durations;
    QVector<SubscriberRow> m_rows;
    QString m_choice;
    bool m_waiting = false;
    bool m_unloaded = false;
    QEventLoop* m_awaiting = nullptr;
};

} // namespace dalvora::voicemail
