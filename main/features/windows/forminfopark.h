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

    QLabel* IdPark() const { return m_idPark; }
    QLabel* LabClient() const { return m_clientLabel; }
    QPlainTextEdit* CommentsfromVyl() const { return m_text; }
    QPlainTextEdit* Commentaires() const { return m_answer; }
    QToolButton* Cde_discuter() const { return m_chatButton; }
    QToolButton* Cde_accepter() const { return m_acceptButton; }
    QToolButton* Cde_Repondre() const { return m_answerButton; }
    QToolButton* Cde_refuser() const { return m_refuseButton; }
    QToolButton* Cde_Quit() const { return m_quit; }

private:
    void refreshEntry();

    InfoPark& m_logic;
    QLabel* m_idPark;
    QLabel* m_clientLabel;
    QPlainTextEdit* m_text;
    QLabel* m_labAnswer;
    QPlainTextEdit* m_answer;
    QToolButton* m_chatButton;
    QToolButton* m_acceptButton;
    QToolButton* m_answerButton;
    QToolButton* m_refuseButton;
    QToolButton* m_quit;
};

} // namespace dalvora::features
