#include "features/windows/formparcage.h"

#include "features/parcage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace dalvora::features {

FormParcage::FormParcage(Parcage& logic) : ParkCardWindow(logic, "FormParcage"), m_logic(logic)
{
    glisserDuFond();
    QLabel* titre = label("lab_form", {210, 30, 1515, 255}, QStringLiteral("Parcage"));
    titre->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    glisserDepuis(titre);
    label("Label3", {210, 360, 2025, 255}, QStringLiteral("Votre correspondant :"));
    m_labelPark = label("Label_park", {2460, 360, 3800, 255});
    label("Label1", {210, 720, 1995, 285}, QStringLiteral("Parcage en position n°"));
    m_idPark = label("IdPark", {2460, 600, 855, 435});
    m_idPark->setFont(QFont(QStringLiteral("Arial"), 20));
    m_idPark->setStyleSheet(QStringLiteral("color: #ff8000;"));
    m_labelComments = label("LabelComments_ForVyl", {180, 1080, 6045, 255});
    m_commentaires = new QPlainTextEdit(this);
    m_commentaires->setObjectName(QStringLiteral("Commentaires"));
    m_commentaires->setGeometry(px(QRect(150, 1380, 6075, 1305)));
    m_envoyer = button("Cde_envoyer", {3330, 2910, 795, 285}, QStringLiteral("\u2709"));
    m_reprendre = button("Cde_Reprendre", {4410, 2910, 795, 285}, QStringLiteral("\u260E"));
    m_quit = button("Cde_Quit", {5370, 2910, 795, 285}, QStringLiteral("\u2715"));

    connect(m_commentaires, &QPlainTextEdit::textChanged, this,
            [this] { m_logic.setCommentaires(m_commentaires->toPlainText()); });
    connect(m_envoyer, &QToolButton::clicked, &m_logic, &Parcage::Cde_envoyer_Click);
    connect(m_reprendre, &QToolButton::clicked, &m_logic, &Parcage::Cde_Reprendre_Click);
    connect(m_quit, &QToolButton::clicked, &m_logic, &Parcage::Cde_Quit_Click);
    connect(&m_logic, &Parcage::changed, this, &FormParcage::actualiser);
    actualiser();
}

void FormParcage::actualiser()
{
    m_labelPark->setText(m_logic.Label_park());
    m_idPark->setText(QString::number(m_logic.IdPark()));
    m_labelComments->setText(m_logic.LabelComments_ForVyl());
    if (m_commentaires->toPlainText() != m_logic.Commentaires()) {
        const QSignalBlocker blocker(m_commentaires);
        m_commentaires->setPlainText(m_logic.Commentaires());
    }
    const bool offre = !m_logic.shortForm();
    m_labelComments->setVisible(offre);
    m_commentaires->setVisible(offre);
    m_envoyer->setVisible(offre);
    for (QToolButton* b : {m_reprendre, m_quit})
        b->move(b->x(), px(m_logic.buttonsTop()));
    follow();
}

} // namespace dalvora::features
