/*
 * Shows the parked calls as a two-column grid and passes the user's actions on to the logic
 * object, which holds the rows, the typed id and the choice between full and short form. Data
 * comes back one way: the logic emits changed, refreshEntry() runs, and fill() copies the state
 * into the widgets. The widgets exist only once buildCard() has run, so earlier changes are
 * skipped there and picked up by the fill() that ends the build.
 */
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
constexpr int kGridTop = 240;
// The park id row: label, box and button Tops, as designed and in the short window.
struct CodeRow {
    int label, box, button;
};
constexpr CodeRow kRow{1740, 1680, 1710};
// In short form the grid is hidden, so the same three widgets move up: the label goes from 1740 to
// 500, for example.
constexpr CodeRow kShortRank{500, 350, 400};
} // namespace

FormListePark::FormListePark(ListePark& logic)
    : ParkCardWindow(logic, "FormListePark"), m_logic(logic), m_menu(new QMenu(this))
{
    connect(&m_logic, &ListePark::changed, this, &FormListePark::refreshEntry);
    // Takes over the state the logic already has, since changed may have been emitted before the
    // connection was made.
    refreshEntry();
}

void FormListePark::buildCard()
{
    m_titleText = label("lab_form", {180, 30, 4155, 255});
    m_titleText->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    dragFrom(m_titleText);
    m_close = button("Img_Close", {ListePark::kSize.width() - 400, 60, 195, 165}, QStringLiteral("\u2715"));
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("ListeCallParck"));
    m_grid->setFont(QFont(QStringLiteral("Verdana"), 8));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // Rows as tall as their texts: three parked calls stand whole in the designed grid.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, px(700));
    // Mouse events of an item view arrive at its viewport, not at the table itself, so the filter
    // has to sit there.
    m_grid->viewport()->installEventFilter(this);
    const QSize t = ListePark::kSize;
    // Top 240 and height H - 940 put the grid's lower edge at H - 700, which leaves the strip
    // below it for the park id row.
    m_grid->setGeometry(px(QRect(0, kGridTop, t.width() - 100, t.height() - (kGridTop + 700))));
    m_labCode = label("Lab_CodePark", {90, kRow.label, 3255, 345}, QStringLiteral("Indiquer le numéro de parcage"));
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("CodeParkTxt"));
    m_code->setFont(QFont(QStringLiteral("Sans Serif"), 13));
    m_code->setGeometry(px(QRect(3510, kRow.box, 435, 405)));
    m_unpark = button("CdeUnpark", {4140, kRow.button, 360, 360}, QStringLiteral("\u260E"));
    QAction* resumption = m_menu->addAction(QStringLiteral("Reprise de parcage"));
    resumption->setObjectName(QStringLiteral("Mnu_Park"));

    // textEdited reports the user's typing but not setText(), so fill() can write the box without
    // calling back into the logic.
    connect(m_code, &QLineEdit::textEdited, &m_logic, &ListePark::setCodeParkTxt);
    connect(m_code, &QLineEdit::returnPressed, &m_logic, &ListePark::CodeParkTxt_Enter);
    connect(m_unpark, &QToolButton::clicked, &m_logic, &ListePark::CdeUnpark_Click);
    connect(m_close, &QToolButton::clicked, &m_logic, &ListePark::Img_Close_Click);
    connect(resumption, &QAction::triggered, &m_logic, &ListePark::Mnu_Park_Click);
    connect(m_grid, &QTableWidget::cellClicked, &m_logic, [this](int row, int) { m_logic.ListeCallParck_Click(row); });
    // Qt reports the first click of a double click as a plain click, so ListeCallParck_Click runs
    // before this handler.
    connect(m_grid, &QTableWidget::cellDoubleClicked, &m_logic, [this](int row, int) { m_logic.ListeCallParck_DblClick(row); });
    fill();
}

FormListePark::~FormListePark() = default;

bool FormListePark::eventFilter(QObject* watched, QEvent* event)
{
    // m_grid is null until buildCard() creates it, and events can be filtered before that.
    if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            // rowAt() gives -1 below the last row. The logic receives that value too and decides
            // whether the menu opens.
            if (m_logic.rowMenuPress(m_grid->rowAt(press->position().toPoint().y())))
                m_menu->popup(press->globalPosition().toPoint());
            // The right press is consumed even when no menu opens, so the table does not handle it
            // as a selection click.
            return true;
        }
        return false;
    }
    return ParkCardWindow::eventFilter(watched, event);
}

void FormListePark::refreshEntry()
{
    if (isBuilt())
        fill();
    follow();
}

// Needs the widgets, so it is called from the end of buildCard() or behind an isBuilt() check.
void FormListePark::fill()
{
    m_titleText->setText(m_logic.titleText());
    const auto& rows = m_logic.rows();
    m_grid->setRowCount(int(rows.size()));
    QFont large = m_grid->font();
    large.setPointSize(14);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* id = new QTableWidgetItem(QString::number(rows[i].parkId));
        id->setFont(large);
        // The table owns its items: setItem() deletes the one that was in the cell, so refilling
        // does not pile up old items.
        m_grid->setItem(int(i), 0, id);
        m_grid->setItem(int(i), 1, new QTableWidgetItem(rows[i].content));
    }
    m_grid->setVisible(!m_logic.shortForm());
    const CodeRow rank = m_logic.shortForm() ? kShortRank : kRow;
    m_labCode->move(m_labCode->x(), px(rank.label));
    m_code->move(m_code->x(), px(rank.box));
    m_unpark->move(m_unpark->x(), px(rank.button));
    // Writing the same text again would move the cursor to the end while the user is typing.
    if (m_code->text() != m_logic.CodeParkTxt())
        m_code->setText(m_logic.CodeParkTxt());
}

} // namespace dalvora::features
