/*
 * Declares the card for a confirmed park, whose accessors build the widgets on first use before
 * returning them, while the logic object supplies what they show.
 */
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

    QLabel* Label_park() const { return (ensureBuilt(), m_labelPark); }
    QLabel* IdPark() const { return (ensureBuilt(), m_idPark); }
    QLabel* LabelComments_ForVyl() const { return (ensureBuilt(), m_labelComments); }
    QPlainTextEdit* Commentaires() const { return (ensureBuilt(), m_commentsBox); }
    QToolButton* Cde_envoyer() const { return (ensureBuilt(), m_sendButton); }
    QToolButton* Cde_Reprendre() const { return (ensureBuilt(), m_takeBackButton); }
    QToolButton* Cde_Quit() const { return (ensureBuilt(), m_quit); }

protected:
    void buildCard() override;

private:
    // Runs on the logic's changed signal and once from the constructor, so it must cope with a
    // card that is not built yet.
    void refreshEntry();
    void fill();

    // Not owned: it has to live longer than the window.
    Parcage& m_logic;
    // Null until buildCard() assigns them.
    QLabel* m_labelPark = nullptr;
    QLabel* m_idPark = nullptr;
    QLabel* m_labelComments = nullptr;
    QPlainTextEdit* m_commentsBox = nullptr;
    QToolButton* m_sendButton = nullptr;
    QToolButton* m_takeBackButton = nullptr;
    QToolButton* m_quit = nullptr;
};

} // namespace dalvora::features
