#pragma once
// FormParcage: the confirmed park, with the comment for the colleague, the offer, the take-back
// and the close.
#include "features/windows/parkcardwindow.h"

class QPlainTextEdit;

namespace dalvora::features {

class Parcage;

class FormParcage : public ParkCardWindow {
    Q_OBJECT
public:
    explicit FormParcage(Parcage& logic);

    QLabel* Label_park() const { return m_labelPark; }
    QLabel* IdPark() const { return m_idPark; }
    QLabel* LabelComments_ForVyl() const { return m_labelComments; }
    QPlainTextEdit* Commentaires() const { return m_commentsBox; }
    QToolButton* Cde_envoyer() const { return m_sendButton; }
    QToolButton* Cde_Reprendre() const { return m_takeBackButton; }
    QToolButton* Cde_Quit() const { return m_quit; }

private:
    void refreshEntry();

    Parcage& m_logic;
    QLabel* m_labelPark;
    QLabel* m_idPark;
    QLabel* m_labelComments;
    QPlainTextEdit* m_commentsBox;
    QToolButton* m_sendButton;
    QToolButton* m_takeBackButton;
    QToolButton* m_quit;
};

} // namespace dalvora::features
