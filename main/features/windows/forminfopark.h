/*
 * Declares a card window that puts off creating its child widgets: the public accessors call
 * ensureBuilt() first and then return the stored pointer, so asking for a widget is enough to have
 * the card built. The window works on a logic object owned elsewhere and holds its widgets as
 * plain pointers.
 */
#pragma once
// FormInfopark: a park notice between colleagues, with the reply box and the accept, refuse,
// take, chat and close buttons that its kind leaves.
#include "features/windows/parkcardwindow.h"

class QPlainTextEdit;

namespace dalvora::features {

class InfoPark;

class FormInfopark : public ParkCardWindow {
    Q_OBJECT
public:
    explicit FormInfopark(InfoPark& logic);

    QLabel* IdPark() const { return (ensureBuilt(), m_idPark); }
    QLabel* LabClient() const { return (ensureBuilt(), m_clientLabel); }
    QPlainTextEdit* CommentsfromVyl() const { return (ensureBuilt(), m_text); }
    QPlainTextEdit* Commentaires() const { return (ensureBuilt(), m_answer); }
    QToolButton* Cde_discuter() const { return (ensureBuilt(), m_chatButton); }
    QToolButton* Cde_accepter() const { return (ensureBuilt(), m_acceptButton); }
    QToolButton* Cde_Repondre() const { return (ensureBuilt(), m_answerButton); }
    QToolButton* Cde_refuser() const { return (ensureBuilt(), m_refuseButton); }
    QToolButton* Cde_Quit() const { return (ensureBuilt(), m_quit); }

protected:
    void buildCard() override;

private:
    void refreshEntry();
    void fill();

    // Held by reference, so the logic object must outlive this window.
    InfoPark& m_logic;
    // The widget pointers start null, so code that can run before buildCard() must not use them
    // directly.
    QLabel* m_idPark = nullptr;
    QLabel* m_clientLabel = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_labAnswer = nullptr;
    QPlainTextEdit* m_answer = nullptr;
    QToolButton* m_chatButton = nullptr;
    QToolButton* m_acceptButton = nullptr;
    QToolButton* m_answerButton = nullptr;
    QToolButton* m_refuseButton = nullptr;
    QToolButton* m_quit = nullptr;
};

} // namespace dalvora::features
