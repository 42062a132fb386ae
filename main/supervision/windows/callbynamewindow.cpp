/*
 * Shows the call-by-name board as a small frameless window: a grid of colleagues, a bar to move it
 * by, two buttons and a context menu. The board object holds the rows, layout and menu state; its
 * signals make this window repaint, and clicks, keys, column widths and window size go back to it.
 * The grid counts rows and columns from 0 and the board from 1, so each crossing adds or subtracts
 * 1. The flag m_applying keeps widths set by the code from being reported as the user's.
 */
#include "supervision/windows/callbynamewindow.h"

#include "supervision/callbyname.h"
#include "supervision/windows/statepictures.h"

#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

namespace dalvora::supervision {

namespace {

constexpr int kColumns = 4;
// In points, like the row height: at 96 dpi, 4 * 96 / 72 = 5.33 gives a header 5 pixels high.
constexpr int kHeaderHeight = 4;
constexpr int kPictureColumn = 2; // 0-based: column 3
constexpr int kStateColumn = 3;   // column 4

} // namespace

CallByNameWindow::CallByNameWindow(CallByName& board, const foundation::Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_board(board),
      m_bar(new QLabel(this)), m_close(new QToolButton(this)), m_tools(new QToolButton(this)),
      m_grid(new QTableWidget(0, kColumns, this)), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("FormCallByName"));
    foundation::showWithoutFocus(*this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x2d, 0x4f, 0x86));
    setPalette(pal);

    m_bar->setObjectName(QStringLiteral("img_Barre"));
    m_bar->setFixedHeight(18);
    m_bar->setStyleSheet(QStringLiteral("background-color: #1b3157;"));
    // A QLabel has no signal for a press, so eventFilter() catches it to move the window, which
    // has no title bar of its own.
    m_bar->installEventFilter(this);
    m_close->setObjectName(QStringLiteral("Img_Close"));
    m_close->setText(QStringLiteral("\u2715"));
    m_close->setAutoRaise(true);
    m_close->setFixedSize(16, 16);
    m_tools->setObjectName(QStringLiteral("Cde_Outils"));
    m_tools->setText(QStringLiteral("\u2699"));
    m_tools->setAutoRaise(true);
    m_tools->setFixedSize(16, 16);
    m_tools->setToolTip(texts.ReadString(textids::kSettings));
    connect(m_close, &QToolButton::clicked, this, &CallByNameWindow::closeRequested);
    connect(m_tools, &QToolButton::clicked, this, &CallByNameWindow::settingsRequested);

    m_grid->setObjectName(QStringLiteral("ListeBVToCall"));
    m_grid->setFont(QFont(QStringLiteral("Verdana")));
    m_grid->setStyleSheet(QStringLiteral("QTableWidget { background-color: white; }"));
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // With this policy right presses are sure to arrive as mouse events, and eventFilter() opens
    // the menu from them.
    m_grid->setContextMenuPolicy(Qt::PreventContextMenu);
    m_grid->setHorizontalHeaderLabels({QString(), QString(), QString(), QString()});
    // Two filters are needed: keys go to the table itself, mouse presses to its viewport.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    // The board takes the column first: a double click on grid row 2, column 0 becomes DblClick(1,
    // 3).
    connect(m_grid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { m_board.DblClick(col + 1, row + 1); });
    // The width is reported in average characters to two decimals: 100 pixels with a unit of 7
    // give 14.29. Without the m_applying test, applyLayout() would send the board its own widths
    // back, altered by pixel rounding.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int index, int, int size) {
        if (!m_applying)
            m_board.columnResized(index + 1, std::round(size / columnUnit() * 100.0) / 100.0);
    });

    const struct {
        const char* name;
        int text;
        void (CallByName::*slot)();
    } items[] = {
        {"MnuCall", textids::kCallAgent, &CallByName::MnuCall_Click},
        {"MnuPick", textids::kPickUpCall, &CallByName::MnuPick_Click},
        {"MnuParcage", textids::kParkForThisAgent, &CallByName::MnuParcage_Click},
        {"MnuChat", textids::kChatWithAgent, &CallByName::MnuChat_Click},
    };
    m_menu->setObjectName(QStringLiteral("MnuActionPoste"));
    for (const auto& item : items) {
        QAction* a = m_menu->addAction(texts.ReadString(item.text));
        a->setObjectName(QString::fromLatin1(item.name));
        // applyMenuItems() finds the actions by these names, so a name changed here must change
        // there too.
        m_actions.insert(a->objectName(), a);
        connect(a, &QAction::triggered, &m_board, item.slot);
    }

    connect(&m_board, &CallByName::rowsChanged, this, &CallByNameWindow::fillRows);
    connect(&m_board, &CallByName::rowChanged, this, &CallByNameWindow::paintRow);
    connect(&m_board, &CallByName::layoutChanged, this, &CallByNameWindow::applyLayout);
    connect(&m_board, &CallByName::menuItemsChanged, this, &CallByNameWindow::applyMenuItems);
    applyLayout();
    fillRows();
}

// Points to pixels, 72 points to the inch: a height of 15 gives 20 pixels at 96 dpi.
int CallByNameWindow::rowPixels(int height) const { return int(std::lround(height * logicalDpiY() / 72.0)); }

double CallByNameWindow::columnUnit() const
{
    // Never below 1, because the sectionResized handler divides by it.
    return std::max(1, QFontMetrics(m_grid->font()).averageCharWidth());
}

void CallByNameWindow::fillRows()
{
    m_grid->setRowCount(m_board.rowCount());
    for (int r = 1; r <= m_board.rowCount(); ++r)
        paintRow(r);
    // Rows just added have the default height, so the layout is applied again after filling.
    applyLayout();
}

void CallByNameWindow::paintRow(int row)
{
    const ColleagueRow& r = m_board.row(row);
    const auto item = [this, row](int col) {
        QTableWidgetItem* it = m_grid->item(row - 1, col);
        // A cell gets its item at its first painting and keeps it afterwards; the table owns it
        // and deletes it when the row goes.
        if (!it) {
            it = new QTableWidgetItem;
            m_grid->setItem(row - 1, col, it);
        }
        return it;
    };
    item(0)->setText(r.name);
    item(1)->setText(r.mailbox);
    QTableWidgetItem* picture = item(kPictureColumn);
    picture->setIcon(QIcon(statePicture(r.picture, 16)));
    picture->setToolTip(r.note);
    item(kStateColumn)->setText(r.stateText);
}

void CallByNameWindow::applyLayout()
{
    const CallByNameLayout& l = m_board.layout();
    m_applying = true;
    QFont font = m_grid->font();
    // The font is set before the widths because columnUnit() measures it. A size of 0 or less
    // keeps the current font.
    if (l.size > 0)
        font.setPointSize(l.size);
    m_grid->setFont(font);
    // Lowered to 1 because the style's own minimum would stop the small heights and widths the
    // layout may ask for.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < m_grid->rowCount(); ++r)
        m_grid->setRowHeight(r, rowPixels(l.HRow));
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    m_grid->horizontalHeader()->setFixedHeight(rowPixels(kHeaderHeight));
    for (int c = 0; c < kColumns; ++c)
        m_grid->setColumnWidth(c, int(std::lround(l.col[std::size_t(c)] * columnUnit())));
    m_grid->setColumnHidden(kStateColumn, l.stateColumnHidden());
    const QSize size = platform::twipsToPixels(QSize(l.Width, l.Height), logicalDpiY());
    // A negative size is not applied and an unchanged one is skipped. A real change runs
    // resizeEvent(), which reports the new size to the board.
    if (size.isValid() && size != this->size())
        resize(size);
    m_applying = false;
}

void CallByNameWindow::applyMenuItems()
{
    m_actions.value(QStringLiteral("MnuCall"))->setVisible(m_board.MnuCallVisible());
    m_actions.value(QStringLiteral("MnuPick"))->setVisible(m_board.MnuPickVisible());
    m_actions.value(QStringLiteral("MnuParcage"))->setVisible(m_board.MnuParcageVisible());
    m_actions.value(QStringLiteral("MnuChat"))->setVisible(m_board.MnuChatVisible());
}

void CallByNameWindow::layOut()
{
    const double dpi = logicalDpiY();
    // The margins are in twips, 1440 to the inch: at 96 dpi 100 twips are about 7 pixels and 400
    // about 27.
    const auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
    const int w = width();
    m_bar->setGeometry(0, 0, std::max(0, w - px(100)), m_bar->height());
    m_close->move(w - px(400), px(60));
    m_tools->move(w - px(400) - m_tools->width() - 2, px(60));
    const int top = m_bar->height() + px(20);
    m_grid->setGeometry(0, top, std::max(0, w - px(100)), std::max(0, height() - px(400)));
}

void CallByNameWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
    // Kept in twips, so the stored size does not depend on the screen's resolution.
    const QSize twips = platform::pixelsToTwips(size(), logicalDpiY());
    m_board.setCurrentSize(twips.width(), twips.height());
}

void CallByNameWindow::focusGrid()
{
    activateWindow();
    m_grid->setFocus();
    // Makes the first row current, so Enter acts on it without an arrow key first.
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, 0);
}

bool CallByNameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bar && event->type() == QEvent::MouseButtonPress) {
        foundation::startWindowMove(*this);
        return true;
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter does the same as a double click on the current cell; with no current cell both
            // values are -1 and the board gets 0, 0.
            m_board.DblClick(m_grid->currentColumn() + 1, m_grid->currentRow() + 1);
            return true;
        }
        if (key == Qt::Key_Escape) {
            m_board.escape();
            return true;
        }
    }
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const QModelIndex index = m_grid->indexAt(mouse->position().toPoint());
            // The board is asked first, and the menu opens only when it accepts the cell.
            if (index.isValid() && m_board.rightPress(index.row() + 1, index.column() + 1))
                m_menu->popup(mouse->globalPosition().toPoint());
            // Consumed even when no menu opens, so a right press does not move the grid's
            // selection.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dalvora::supervision
