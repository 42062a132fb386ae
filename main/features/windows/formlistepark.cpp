#include "features/windows/formlistepark.h"

#include "features/listepark.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>

namespace dalvora::features {

namespace {
// Top of the grid: under the title bar.
constexpr int kTopGrille = 240;
// The park id row: label, box and button Tops, as designed and in the short window.
struct RangCode {
    int label, box, button;
};
constexpr RangCode kRang{1740, 1680, 1710};
constexpr RangCode kRangCourt{500, 350, 400};
} // namespace

FormListePark::FormListePark(ListePark& logic)
    : ParkCardWindow(logic, "FormListePark"), m_logic(logic), m_menu(new QMenu(this))
{
    m_titre = label("lab_form", {180, 30, 4155, 255});
    m_titre->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    glisserDepuis(m_titre);
    m_close = bouton("Img_Close", {ListePark::kTaille.width() - 400, 60, 195, 165}, QStringLiteral("\u2715"));
    m_grille = new QTableWidget(0, 2, this);
    m_grille->setObjectName(QStringLiteral("ListeCallParck"));
    m_grille->setFont(QFont(QStringLiteral("Verdana"), 8));
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grille->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grille->horizontalHeader()->hide();
    m_grille->verticalHeader()->hide();
    m_grille->horizontalHeader()->setStretchLastSection(true);
    m_grille->setColumnWidth(0, px(700));
    m_grille->viewport()->installEventFilter(this);
    const QSize t = ListePark::kTaille;
    m_grille->setGeometry(px(QRect(0, kTopGrille, t.width() - 100, t.height() - (kTopGrille + 700))));
    m_labCode = label("Lab_CodePark", {90, kRang.label, 3255, 345}, QStringLiteral("Indiquer le numéro de parcage"));
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("CodeParkTxt"));
    m_code->setFont(QFont(QStringLiteral("Sans Serif"), 13));
    m_code->setGeometry(px(QRect(3510, kRang.box, 435, 405)));
    m_unpark = bouton("CdeUnpark", {4140, kRang.button, 360, 360}, QStringLiteral("\u260E"));
    QAction* reprise = m_menu->addAction(QStringLiteral("Reprise de parcage"));
    reprise->setObjectName(QStringLiteral("Mnu_Park"));

    connect(m_code, &QLineEdit::textEdited, &m_logic, &ListePark::setCodeParkTxt);
    connect(m_code, &QLineEdit::returnPressed, &m_logic, &ListePark::CodeParkTxt_Enter);
    connect(m_unpark, &QToolButton::clicked, &m_logic, &ListePark::CdeUnpark_Click);
    connect(m_close, &QToolButton::clicked, &m_logic, &ListePark::Img_Close_Click);
    connect(reprise, &QAction::triggered, &m_logic, &ListePark::Mnu_Park_Click);
    connect(m_grille, &QTableWidget::cellClicked, &m_logic, [this](int row, int) { m_logic.ligne_Click(row); });
    connect(m_grille, &QTableWidget::cellDoubleClicked, &m_logic, [this](int row, int) { m_logic.ligne_DblClick(row); });
    connect(&m_logic, &ListePark::changed, this, &FormListePark::actualiser);
    actualiser();
}

FormListePark::~FormListePark() = default;

bool FormListePark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grille->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            if (m_logic.ligne_MenuPress(m_grille->rowAt(press->position().toPoint().y())))
                m_menu->popup(press->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    return ParkCardWindow::eventFilter(watched, event);
}

void FormListePark::actualiser()
{
    m_titre->setText(m_logic.titre());
    const auto& lignes = m_logic.lignes();
    m_grille->setRowCount(int(lignes.size()));
    QFont grand = m_grille->font();
    grand.setPointSize(14);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        auto* id = new QTableWidgetItem(QString::number(lignes[i].parkId));
        id->setFont(grand);
        m_grille->setItem(int(i), 0, id);
        m_grille->setItem(int(i), 1, new QTableWidgetItem(lignes[i].texte));
    }
    m_grille->setVisible(!m_logic.courte());
    const RangCode rang = m_logic.courte() ? kRangCourt : kRang;
    m_labCode->move(m_labCode->x(), px(rang.label));
    m_code->move(m_code->x(), px(rang.box));
    m_unpark->move(m_unpark->x(), px(rang.button));
    if (m_code->text() != m_logic.CodeParkTxt())
        m_code->setText(m_logic.CodeParkTxt());
    suivre();
}

} // namespace dalvora::features
