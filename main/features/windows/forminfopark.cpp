/*
 * Presents an InfoPark as a card with the caller, a comment to read, a box for an answer and a row
 * of buttons. Typed answers and clicks go to the logic; its changed signal comes back through
 * refreshEntry(), which refills a built card and then calls follow(). The logic also decides which
 * buttons are visible and at what height they stand.
 */
#include "features/windows/forminfopark.h"

#include "features/infopark.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace dalvora::features {

FormInfopark::FormInfopark(InfoPark& logic) : ParkCardWindow(logic, "FormInfopark"), m_logic(logic)
{
    dragFromBackground();
    connect(&m_logic, &InfoPark::changed, this, &FormInfopark::refreshEntry);
    // Takes in the logic's present state. Before the card is built this comes down to follow().
    refreshEntry();
}

// Rectangles are left, top, width and height, converted to pixels by px() where the code sets the
// geometry itself. The signals are connected before the closing fill(), which therefore has to
// guard the answer box.
void FormInfopark::buildCard()
{
    label("Label1", {120, 420, 975, 315}, QStringLiteral("Parcage n°"));
    m_idPark = label("IdPark", {1620, 390, 645, 255});
    m_idPark->setFont(QFont(QStringLiteral("Arial"), 10));
    m_idPark->setStyleSheet(QStringLiteral("color: #0000ff;"));
    // Up to the caller line, where the label's text fits whole.
    label("Label2", {120, 870, 1605 - 120, 285}, QStringLiteral("Correspondant :"));
    m_clientLabel = label("LabClient", {1605, 870, 3480, 315});
    label("Label4", {150, 1260, 4935, 315}, QStringLiteral("Commentaires de "));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("CommentsfromVyl"));
    m_text->setReadOnly(true);
    m_text->setGeometry(px(QRect(60, 1500, 5175, 1005)));
    m_labAnswer = label("Lab_reponse", {180, 2550, 4935, 285}, QStringLiteral("Votre réponse"));
    m_answer = new QPlainTextEdit(this);
    m_answer->setObjectName(QStringLiteral("Commentaires"));
    m_answer->setGeometry(px(QRect(60, 2790, 5175, 1215)));
    m_chatButton = button("Cde_discuter", {1740, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u270E"));
    m_acceptButton = button("Cde_accepter", {2640, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u2714"));
    m_answerButton = button("Cde_Répondre", {3540, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u260E"));
    m_refuseButton = button("Cde_refuser", {4440, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u2718"));
    // The buttons stand 900 apart and are 795 wide, which leaves gaps of 105. Quit starts in the
    // same place as refuse, so which one is seen depends on their visibility and on the height
    // fill() gives quit.
    m_quit = button("Cde_Quit", {4440, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u2715"));

    // textChanged reports changes made by code too, not just typing.
    connect(m_answer, &QPlainTextEdit::textChanged, this, [this] { m_logic.setCommentaires(m_answer->toPlainText()); });
    connect(m_chatButton, &QToolButton::clicked, &m_logic, &InfoPark::Cde_discuter_Click);
    connect(m_acceptButton, &QToolButton::clicked, &m_logic, &InfoPark::Cde_accepter_Click);
    connect(m_answerButton, &QToolButton::clicked, &m_logic, &InfoPark::Cde_Repondre_Click);
    connect(m_refuseButton, &QToolButton::clicked, &m_logic, &InfoPark::Cde_refuser_Click);
    connect(m_quit, &QToolButton::clicked, &m_logic, &InfoPark::Cde_Quit_Click);
    fill();
}

void FormInfopark::refreshEntry()
{
    if (isBuilt())
        fill();
    follow();
}

void FormInfopark::fill()
{
    m_idPark->setText(QString::number(m_logic.IdPark()));
    m_clientLabel->setText(m_logic.LabClient());
    m_text->setPlainText(m_logic.CommentsfromVyl());
    // While the user types, the logic already holds the same text, and skipping the write keeps
    // the cursor and the undo history.
    if (m_answer->toPlainText() != m_logic.Commentaires()) {
        // Keeps the new text from being sent back through setCommentaires(). The block ends with
        // this branch, so later typing is reported again.
        const QSignalBlocker blocker(m_answer);
        m_answer->setPlainText(m_logic.Commentaires());
    }
    m_acceptButton->setVisible(m_logic.acceptVisible());
    m_refuseButton->setVisible(m_logic.refuseVisible());
    m_answerButton->setVisible(m_logic.answerVisible());
    m_quit->setVisible(m_logic.quitVisible());
    m_chatButton->setVisible(m_logic.chatVisible());
    // The caption and the answer box share one flag, so they appear and disappear together.
    m_labAnswer->setVisible(m_logic.answerBoxVisible());
    m_answer->setVisible(m_logic.answerBoxVisible());
    // Moves the button vertically and keeps the horizontal place from buildCard().
    m_quit->move(m_quit->x(), px(m_logic.quitTop()));
    m_answerButton->move(m_answerButton->x(), px(m_logic.answerTop()));
    // The chat button keeps to the row of the buttons left.
    m_chatButton->move(m_chatButton->x(), px(m_logic.quitTop()));
}

} // namespace dalvora::features
