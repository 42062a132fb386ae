/*
 * Splits the choice into a dialog that lives for one use and a launcher that outlasts it. The
 * launcher keeps references to the services a choice needs and, while a dialog is open, a pointer
 * through which it can be ended from elsewhere.
 */
#pragma once
// The subscriber mailbox choice: a modal dialog over ChoixBv, and the launcher the mailbox
// window calls, which builds both for each use.
#include "voicemail/choixbv.h"
#include "voicemail/voicemailpeers.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace dalvora::foundation { class HeaderSort; }

namespace dalvora::voicemail {

class ChoixBvDialog : public QDialog {
    Q_OBJECT
public:
    ChoixBvDialog(ChoixBv& choice, const foundation::Texts& texts, QWidget* parent = nullptr);

    QTreeWidget* ListeViewBV() const { return m_list; }
    QPushButton* Cde_Ok() const { return m_ok; }
    QPushButton* Cde_Actualiser() const { return m_refresh; }
    QPushButton* Cde_Annuler() const { return m_cancel; }

protected:
    void reject() override;

private:
    void populate();

    // Not owned; it must outlive the dialog, whose slots and fills use it.
    ChoixBv& m_choice;
    QTreeWidget* m_list;
    // Created in the constructor body over m_list. Rows are added through it, not to the list
    // directly.
    foundation::HeaderSort* m_sort = nullptr;
    QPushButton* m_ok;
    QPushButton* m_refresh;
    QPushButton* m_cancel;
    // True while this dialog has its wait cursor on Qt's stack.
    bool m_cursor = false;
};

class ChoixBvWindow final : public MailboxChoice {
public:
    // All five are kept by reference and must outlive the launcher, as each choose() builds a new
    // ChoixBv from them.
    ChoixBvWindow(MajBoite& tables, const VoiceMailCommands& commandSet, foundation::UserQuestions& questions,
                   const foundation::Texts& texts, const foundation::Durations& durations)
        : m_tables(tables), m_commands(commandSet), m_questions(questions), m_texts(texts), m_durations(durations)
    {
    }
    QString choose(const QString& excluded) override;
    bool cancel() override;

private:
    MajBoite& m_tables;
    const VoiceMailCommands& m_commands;
    foundation::UserQuestions& m_questions;
    const foundation::Texts& m_texts;
    const foundation::Durations& m_durations;
    // Null except while choose() runs its dialog; not owned.
    ChoixBv* m_open = nullptr;
};

} // namespace dalvora::voicemail
