/*
 * Shows a confirmed park with its position number and, in the full form, a comment box and a send
 * button. The logic holds the state: edits and clicks go to it, and its changed signal brings
 * refreshEntry() and fill() back to redraw the card. The comment travels both ways, so fill() has
 * to keep its own writing from being reported as an edit.
 */
#include "features/windows/formparcage.h"

#include "features/parcage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace dalvora::features {

FormParcage::FormParcage(Parcage& logic) : ParkCardWindow(logic, "FormParcage"), m_logic(logic)
{
    dragFromBackground();
    connect(&m_logic, &Parcage::changed, this, &FormParcage::refreshEntry);
    refreshEntry();
}

void FormParcage::buildCard()
{
    QLabel* titleText = label("lab_form", {210, 30, 1515, 255}, QStringLiteral("Parcage"));
    titleText->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    dragFrom(titleText);
    label("Label3", {210, 360, 2025, 255}, QStringLiteral("Votre correspondant :"));
    m_labelPark = label("Label_park", {2460, 360, 3800, 255});
    // Up to the park id: at its designed width the system font cuts the "°".
    label("Label1", {210, 720, 2235, 285}, QStringLiteral("Parcage en position n°"));
    m_idPark = label("IdPark", {2460, 600, 855, 435});
    m_idPark->setFont(QFont(QStringLiteral("Arial"), 20));
    m_idPark->setStyleSheet(QStringLiteral("color: #ff8000;"));
    m_labelComments = label("LabelComments_ForVyl", {180, 1080, 6045, 255});
    m_commentsBox = new QPlainTextEdit(this);
    m_commentsBox->setObjectName(QStringLiteral("Commentaires"));
    m_commentsBox->setGeometry(px(QRect(150, 1380, 6075, 1305)));
    m_sendButton = button("Cde_envoyer", {3330, 2910, 795, 285}, QStringLiteral("\u2709"));
    m_takeBackButton = button("Cde_Reprendre", {4410, 2910, 795, 285}, QStringLiteral("\u260E"));
    m_quit = button("Cde_Quit", {5370, 2910, 795, 285}, QStringLiteral("\u2715"));

    // textChanged carries no text, so the lambda reads the box. It fires for changes made by code
    // as well as by the user.
    connect(m_commentsBox, &QPlainTextEdit::textChanged, this,
            [this] { m_logic.setCommentaires(m_commentsBox->toPlainText()); });
    connect(m_sendButton, &QToolButton::clicked, &m_logic, &Parcage::Cde_envoyer_Click);
    connect(m_takeBackButton, &QToolButton::clicked, &m_logic, &Parcage::Cde_Reprendre_Click);
    connect(m_quit, &QToolButton::clicked, &m_logic, &Parcage::Cde_Quit_Click);
    fill();
}

void FormParcage::refreshEntry()
{
    // Before buildCard() has run the widget pointers are null; the card then fills itself at the
    // end of the build.
    if (isBuilt())
        fill();
    follow();
}

void FormParcage::fill()
{
    m_labelPark->setText(m_logic.Label_park());
    m_idPark->setText(QString::number(m_logic.IdPark()));
    m_labelComments->setText(m_logic.LabelComments_ForVyl());
    if (m_commentsBox->toPlainText() != m_logic.Commentaires()) {
        // setPlainText() would emit textChanged and send the text back to the logic in the middle
        // of this update.
        const QSignalBlocker blocker(m_commentsBox);
        m_commentsBox->setPlainText(m_logic.Commentaires());
    }
    // In short form the comment, its caption and the send button are hidden; take-back and close
    // remain.
    const bool offer = !m_logic.shortForm();
    m_labelComments->setVisible(offer);
    m_commentsBox->setVisible(offer);
    m_sendButton->setVisible(offer);
    // These two keep their column and take their height from the logic.
    for (QToolButton* b : {m_takeBackButton, m_quit})
        b->move(b->x(), px(m_logic.buttonsTop()));
}

} // namespace dalvora::features
