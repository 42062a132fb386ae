#include "features/windows/forminfopark.h"

#include "features/infopark.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace dalvora::features {

FormInfopark::FormInfopark(InfoPark& logic) : ParkCardWindow(logic, "FormInfopark"), m_logic(logic)
{
    glisserDuFond();
    label("Label1", {120, 420, 975, 315}, QStringLiteral("Parcage n°"));
    m_idPark = label("IdPark", {1620, 390, 645, 255});
    m_idPark->setFont(QFont(QStringLiteral("Arial"), 10));
    m_idPark->setStyleSheet(QStringLiteral("color: #0000ff;"));
    label("Label2", {120, 870, 1400, 285}, QStringLiteral("Correspondant :"));
    m_clientLabel = label("LabClient", {1605, 870, 3480, 315});
    label("Label4", {150, 1260, 4935, 315}, QStringLiteral("Commentaires de "));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("CommentsfromVyl"));
    m_text->setReadOnly(true);
    m_text->setGeometry(px(QRect(60, 1500, 5175, 1005)));
    m_labReponse = label("Lab_reponse", {180, 2550, 4935, 285}, QStringLiteral("Votre réponse"));
    m_reponse = new QPlainTextEdit(this);
    m_reponse->setObjectName(QStringLiteral("Commentaires"));
    m_reponse->setGeometry(px(QRect(60, 2790, 5175, 1215)));
    m_discuter = button("Cde_discuter", {1740, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u270E"));
    m_accepter = button("Cde_accepter", {2640, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u2714"));
    m_repondre = button("Cde_Répondre", {3540, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u260E"));
    m_refuser = button("Cde_refuser", {4440, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u2718"));
    m_quit = button("Cde_Quit", {4440, InfoPark::kButtonsTop, 795, 285}, QStringLiteral("\u2715"));

    connect(m_reponse, &QPlainTextEdit::textChanged, this, [this] { m_logic.setCommentaires(m_reponse->toPlainText()); });
    connect(m_discuter, &QToolButton::clicked, &m_logic, &InfoPark::Cde_discuter_Click);
    connect(m_accepter, &QToolButton::clicked, &m_logic, &InfoPark::Cde_accepter_Click);
    connect(m_repondre, &QToolButton::clicked, &m_logic, &InfoPark::Cde_Repondre_Click);
    connect(m_refuser, &QToolButton::clicked, &m_logic, &InfoPark::Cde_refuser_Click);
    connect(m_quit, &QToolButton::clicked, &m_logic, &InfoPark::Cde_Quit_Click);
    connect(&m_logic, &InfoPark::changed, this, &FormInfopark::actualiser);
    actualiser();
}

void FormInfopark::actualiser()
{
    m_idPark->setText(QString::number(m_logic.IdPark()));
    m_clientLabel->setText(m_logic.LabClient());
    m_text->setPlainText(m_logic.CommentsfromVyl());
    if (m_reponse->toPlainText() != m_logic.Commentaires()) {
        const QSignalBlocker blocker(m_reponse);
        m_reponse->setPlainText(m_logic.Commentaires());
    }
    m_accepter->setVisible(m_logic.accepterVisible());
    m_refuser->setVisible(m_logic.refuserVisible());
    m_repondre->setVisible(m_logic.repondreVisible());
    m_quit->setVisible(m_logic.quitVisible());
    m_discuter->setVisible(m_logic.discuterVisible());
    m_labReponse->setVisible(m_logic.reponseVisible());
    m_reponse->setVisible(m_logic.reponseVisible());
    m_quit->move(m_quit->x(), px(m_logic.topQuit()));
    m_repondre->move(m_repondre->x(), px(m_logic.topRepondre()));
    // The chat button keeps to the row of the buttons left.
    m_discuter->move(m_discuter->x(), px(m_logic.topQuit()));
    follow();
}

} // namespace dalvora::features
