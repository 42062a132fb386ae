/*
 * Shows a BoardSession as a table with menus and turns mouse, menu and drag events into calls on
 * it. The session holds the state: cells, sizes and check marks come back through its signals,
 * which repaint or re-mark the widgets. A held left press leads through a timer and m_peers to a
 * cell drag; drags over the table pass through dragEvent to m_cells, which decides what a drop
 * does. Board rows and columns count from 1, table ones from 0, and 0 stands for no cell. Closing
 * only asks for an unload.
 */
#include "supervision/windows/supvylwindow.h"
#include "foundation/waits.h"

#include "supervision/windows/bgrcolour.h"
#include "supervision/windows/boardcolourdialog.h"

#include "foundation/windows/windowhelpers.h"
#include "supervision/cellconfiguration.h"
#include "supervision/cellstates.h"
#include "supervision/windows/draglistwindow.h"
#include "supervision/supervisionowner.h"
#include "supervision/supervisionpeers.h"

#include "foundation/texts.h"
#include "platform/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>

namespace dalvora::supervision {

namespace {

// The design client area, in twips.
constexpr int kDesignWidth = 21600;
constexpr int kDesignHeight = 6675;
// The window's margin below the grid, in twips.
constexpr int kGridMargin = 100;
constexpr int kDragDelayMs = 100;

// The drop target's red frame.
class FrameDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell is painted first, or its background would cover the frame.
        QStyledItemDelegate::paint(painter, option, index);
        if (index != framed)
            return;
        painter->save();
        painter->setPen(QPen(Qt::red, 2, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
    // Invalid by default, which matches no painted cell, so no frame is shown.
    QPersistentModelIndex framed;
};

} // namespace

// The order matters: items exist before paintCell fills them, menus before applyChecks and
// applyAgentItems look their actions up by name, and the saved layout is applied before
// trackGeometry records it.
SupVylWindow::SupVylWindow(BoardSession& session, const foundation::Texts& texts, SupervisionActions& actions,
                           BoardBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window), m_session(session), m_peers(actions), m_boxes(boxes)
{
    setObjectName(QStringLiteral("SupVyl"));
    // Closing must not delete the window; closeEvent refuses the close, and the board's unload
    // ends its life.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromBgr(SupVyl::kWindowColour));
    setPalette(pal);
    setMouseTracking(true);

    m_menuBar = new QMenuBar(this);
    m_grid = new QTableWidget(BoardGrid::kRows, BoardGrid::kCols, this);
    m_grid->setObjectName(QStringLiteral("GridSup"));
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setContextMenuPolicy(Qt::PreventContextMenu);
    m_grid->viewport()->installEventFilter(this);
    m_grid->viewport()->setMouseTracking(true);
    m_grid->viewport()->setAcceptDrops(true);
    m_frame = new FrameDelegate(m_grid);
    m_grid->setItemDelegate(m_frame);
    // Each cell gets an item up front, since paintCell skips a cell without one.
    for (int r = 0; r < BoardGrid::kRows; ++r)
        for (int c = 0; c < BoardGrid::kCols; ++c) {
            auto* item = new QTableWidgetItem;
            m_grid->setItem(r, c, item);
        }
    buildMenus(texts);

    const BoardGrid& grid = m_session.board.grid();
    for (int r = 1; r <= BoardGrid::kRows; ++r) {
        m_grid->setRowHeight(r - 1, rowPixels(grid.rowHeight(r)));
        for (int c = 1; c <= BoardGrid::kCols; ++c)
            paintCell(r, c);
    }
    for (int c = 1; c <= BoardGrid::kCols; ++c)
        m_grid->setColumnWidth(c - 1, columnPixels(grid.columnWidth(c)));
    connect(&grid, &BoardGrid::cellChanged, this, &SupVylWindow::paintCell);
    connect(&grid, &BoardGrid::rowHeightChanged, this,
            [this](int row, int height) { m_grid->setRowHeight(row - 1, rowPixels(height)); });
    // m_applyingLayout is true while the width comes from the header itself; setting it again
    // would snap the column to whole characters during the resize.
    connect(&grid, &BoardGrid::columnWidthChanged, this, [this](int col, int width) {
        if (!m_applyingLayout)
            m_grid->setColumnWidth(col - 1, columnPixels(width));
    });
    // A column the supervisor widens keeps its width, in characters, for the unload.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int index, int, int size) {
        // Pixels are rounded to the nearest whole character, with 1 as the least. With a unit of
        // 7, 52 pixels give (52 + 3) / 7 = 7 and 53 give 8.
        const int unit = columnPixels(1);
        m_applyingLayout = true;
        m_session.board.grid().setColumnWidth(index + 1, std::max(1, (size + unit / 2) / unit));
        m_applyingLayout = false;
    });
    // DblClick takes the column before the row, unlike the other calls here.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { m_session.interaction.DblClick(col + 1, row + 1); });
    connect(&m_session.board, &SupVyl::sizeChoicesChanged, this, &SupVylWindow::applyChecks);
    connect(&m_session.board, &SupVyl::checkMarksChanged, this, &SupVylWindow::applyChecks);
    connect(&m_session.interaction, &BoardInteraction::agentItemsChanged, this, &SupVylWindow::applyAgentItems);

    m_timeOutMouseDown.setSingleShot(true);
    m_timeOutMouseDown.setInterval(kDragDelayMs);
    // The cell is the one the interaction has stored as pressed, not the one under the pointer
    // when the timer ends.
    connect(&m_timeOutMouseDown, &QTimer::timeout, this, [this] {
        m_peers.startCellDrag(m_session.interaction.m_lPressRow(), m_session.interaction.m_lPressCol());
    });

    const double dpi = logicalDpiY();
    // Saved column widths are read only together with a saved geometry; a column without one keeps
    // the width set above. A width changed here also reaches the sectionResized handler, so the
    // board's grid learns the restored value.
    if (const std::optional<BoardGeometry>& g = m_session.board.savedGeometry()) {
        foundation::sizeWindow(*this, QSize(g->width, g->height), dpi);
        foundation::placeFrame(*this, QPoint(g->left, g->top), dpi);
        for (int c = 1; c <= BoardGrid::kCols; ++c)
            if (const std::optional<int> w = m_session.board.savedColumnWidth(c))
                m_grid->setColumnWidth(c - 1, columnPixels(*w));
    } else {
        resize(platform::twipsToPixels(QSize(kDesignWidth, kDesignHeight), dpi));
    }
    // The signals report later changes only, so the present marks and visibilities are fetched
    // once.
    applyChecks();
    applyAgentItems();
    trackGeometry();
}

// The button text colour comes from the palette, so it follows the theme. For the others the top
// byte is masked off before the conversion, 0x020000FF becoming 0x0000FF.
QColor SupVylWindow::colourOf(quint32 winColour) const
{
    if (winColour == colour::kButtonText)
        return palette().color(QPalette::ButtonText);
    return fromBgr(winColour & 0xFFFFFF);
}

int SupVylWindow::rowPixels(int height) const { return height * 2 + 4; }

// Widths are counted in average characters of the window's font. The minimum of 1 also keeps the
// divisor in the sectionResized handler from being 0.
int SupVylWindow::columnPixels(int width) const { return width * std::max(1, fontMetrics().averageCharWidth()); }

// The name is the key by which gridPress finds the menu later.
QMenu* SupVylWindow::addMenu(const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    m_menus.insert(name, menu);
    return menu;
}

// The action is filed under its name for applyChecks and applyAgentItems, so an item renamed here
// must be renamed there too.
QAction* SupVylWindow::addItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    m_actions.insert(name, action);
    return action;
}

// Builds the menu bar and the three popups, which are not added to the bar and open through
// gridPress. Choices go to the board, the interaction or m_peers; the window keeps no setting of
// its own.
void SupVylWindow::buildMenus(const foundation::Texts& texts)
{
    BoardInteraction& i = m_session.interaction;
    SupVyl& board = m_session.board;

    QMenu* config = addMenu(QStringLiteral("MnuConfig"), texts.ReadString(textids::kBoardConfiguration));
    QMenu* sizes = addMenu(QStringLiteral("mnu_taille"), texts.ReadString(textids::kRowHeight));
    // The range must match the loop in applyChecks, which looks up mnu_taille6 to mnu_taille12 and
    // would dereference a null action for a missing name.
    for (int n = 6; n <= 12; ++n) {
        QAction* a = addItem(sizes, QStringLiteral("mnu_taille%1").arg(n), QString::number(n));
        a->setCheckable(true);
        connect(a, &QAction::triggered, &board, [&board, n] { board.SelectFontSize(n); });
    }
    config->addMenu(sizes);
    QMenu* widths = addMenu(QStringLiteral("MnuTailleColonne"), texts.ReadString(textids::kColumnWidth));
    for (int k = 1; k <= 8; ++k) {
        QAction* a = addItem(widths, QStringLiteral("mnuCol%1").arg(k), QString::number(k));
        a->setCheckable(true);
        connect(a, &QAction::triggered, &board, [&board, k] { board.SelectSizeColonne(QString::number(k)); });
    }
    config->addMenu(widths);
    QAction* go = addItem(config, QStringLiteral("MnuGo"), texts.ReadString(textids::kOpenAutomatically));
    go->setCheckable(true);
    connect(go, &QAction::triggered, &board, &SupVyl::MnuGo_Click);
    QAction* onTop = addItem(config, QStringLiteral("Mnu_AffPrioritaire"), texts.ReadString(textids::kAlwaysOnTop));
    onTop->setCheckable(true);
    connect(onTop, &QAction::triggered, &board, &SupVyl::Mnu_AffPrioritaire_Click);
    m_menuBar->addMenu(config);
    QMenu* help = addMenu(QStringLiteral("mnuAide0"), QStringLiteral("?"));
    connect(addItem(help, QStringLiteral("mnuAide"), texts.ReadString(textids::kBoardHelp)), &QAction::triggered, this, [this] {
        const BoardGeometry& g = m_session.board.currentGeometry();
        m_peers.showLegend(g.top, g.left);
    });
    m_menuBar->addMenu(help);

    QMenu* agent = addMenu(QStringLiteral("MnuActionPoste"), QStringLiteral("MnuActionPoste"));
    connect(addItem(agent, QStringLiteral("MnuCallAgent"), texts.ReadString(textids::kCallAgent)), &QAction::triggered, &i,
            &BoardInteraction::MnuCallAgent_Click);
    connect(addItem(agent, QStringLiteral("MnuChat"), texts.ReadString(textids::kChatWithAgent)), &QAction::triggered, &i,
            &BoardInteraction::MnuChat_Click);
    connect(addItem(agent, QStringLiteral("MnuParcage"), texts.ReadString(textids::kParkForThisAgent)), &QAction::triggered, &i,
            &BoardInteraction::MnuParcage_Click);
    connect(addItem(agent, QStringLiteral("MnuPick"), texts.ReadString(textids::kPickUpCall)), &QAction::triggered, &i,
            &BoardInteraction::MnuPick_Click);

    QMenu* queue = addMenu(QStringLiteral("MnuActionACD"), QStringLiteral("MnuActionACD"));
    connect(addItem(queue, QStringLiteral("MnuRedirectGC"), QStringLiteral("Rediriger vers le GC")),
            &QAction::triggered, &i, &BoardInteraction::MnuRedirectGC_Click);
    connect(addItem(queue, QStringLiteral("MnuCallGC"), QStringLiteral("Appeler le GC")), &QAction::triggered, &i,
            &BoardInteraction::MnuCallGC_Click);

    QMenu* cells = addMenu(QStringLiteral("MenuConfigsupervision"), QStringLiteral("MenuConfigsupervision"));
    // The names are passed on to configureCell as they stand; the captions hold accented letters
    // and are therefore decoded as UTF-8.
    const struct {
        const char* name;
        const char* caption;
    } commands[] = {
        {"MenuConfigsupervision_Agent", "Agents"},
        {"MenuConfigsupervision_ACD", " Groupes de Compétences"},
        {"MenuConfigsupervision_Delete", "Supprimer"},
        {"MenuConfigsupervision_backcolor", "Couleur du fond"},
        {"MenuConfigsupervision_Texte", "Insérer un commentaire"},
    };
    for (const auto& c : commands) {
        const QString name = QString::fromLatin1(c.name);
        QAction* a = addItem(cells, name, QString::fromUtf8(c.caption));
        if (const std::optional<bool>& enabled = board.configurationEnabled())
            a->setEnabled(*enabled);
        connect(a, &QAction::triggered, this, [this, name] {
            m_peers.configureCell(name, m_session.interaction.m_lPressRow(), m_session.interaction.m_lPressCol());
        });
    }
}

// Copies one board cell into its table item; row and col are the board's, so 1, 1 is item 0, 0.
void SupVylWindow::paintCell(int row, int col)
{
    QTableWidgetItem* item = m_grid->item(row - 1, col - 1);
    if (item == nullptr)
        return;
    const Cell& cell = m_session.board.grid().at(row, col);
    item->setText(cell.text);
    item->setBackground(colourOf(cell.back));
    item->setForeground(colourOf(cell.fore));
    // The font is replaced only when the size differs, which spares an item update on a mere
    // change of text or colour.
    if (item->font().pointSize() != cell.fontSize) {
        QFont f = item->font();
        f.setPointSize(cell.fontSize);
        item->setFont(f);
    }
}

// Sets the marks from the board, so at most one size and one width is ticked. setChecked does not
// emit triggered, so this cannot start another selection.
void SupVylWindow::applyChecks()
{
    const SupVyl& board = m_session.board;
    for (int n = 6; n <= 12; ++n)
        m_actions.value(QStringLiteral("mnu_taille%1").arg(n))->setChecked(n == board.rowChoice());
    for (int k = 1; k <= 8; ++k)
        m_actions.value(QStringLiteral("mnuCol%1").arg(k))->setChecked(k == board.columnChoice());
    m_actions.value(QStringLiteral("MnuGo"))->setChecked(board.MnuGoChecked());
    m_actions.value(QStringLiteral("Mnu_AffPrioritaire"))->setChecked(board.keepsOnTop());
}

void SupVylWindow::applyAgentItems()
{
    const BoardInteraction& i = m_session.interaction;
    m_actions.value(QStringLiteral("MnuCallAgent"))->setVisible(i.MnuCallAgentVisible());
    m_actions.value(QStringLiteral("MnuChat"))->setVisible(i.MnuChatVisible());
    m_actions.value(QStringLiteral("MnuParcage"))->setVisible(i.MnuParcageVisible());
    m_actions.value(QStringLiteral("MnuPick"))->setVisible(i.MnuPickVisible());
}

void SupVylWindow::showBoard()
{
    const SupVyl& board = m_session.board;
    const bool onTop = board.displayMode() && board.topmost();
    // Changing a window flag makes Qt hide the window, hence the show() at the end.
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    foundation::showWithoutFocus(*this, board.displayMode());
    m_menuBar->setVisible(board.menuBarVisible());
    if (!board.displayMode()) {
        // Back on the screen: an edge beyond it, or above or left of it, goes to 0.
        const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableVirtualGeometry();
        // Only the offending coordinate is reset: at (-40, 300) the window goes to (0, 300).
        QPoint p = pos();
        if (p.y() < 0 || p.y() > screen.height())
            p.setY(0);
        if (p.x() < 0 || p.x() > screen.width())
            p.setX(0);
        move(p);
    }
    // The menu bar may have been switched without a resize, so the grid is placed again.
    layOutGrid();
    show();
    raise();
}

// Stacks the menu bar, the board's own gap and the table. A hidden menu bar counts as 0, and a
// window too low for the rest gives the table a height of 0 instead of a negative one.
void SupVylWindow::layOutGrid()
{
    const double dpi = logicalDpiY();
    const SupVyl& board = m_session.board;
    const int menu = board.menuBarVisible() ? m_menuBar->sizeHint().height() : 0;
    const int top = menu + platform::twipsToPixels(board.gridTop(), dpi);
    const int margin = platform::twipsToPixels(kGridMargin, dpi);
    m_menuBar->setGeometry(0, 0, width(), menu);
    m_grid->setGeometry(0, top, width(), std::max(0, height() - top - margin));
}

void SupVylWindow::trackGeometry()
{
    const double dpi = logicalDpiY();
    const QPoint p = foundation::framePlace(*this, dpi);
    const QSize s = foundation::windowSize(*this, dpi);
    // The values go in as top, left, width, height, so y comes before x.
    m_session.board.setCurrentGeometry(BoardGeometry{p.y(), p.x(), s.width(), s.height()});
}

void SupVylWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    trackGeometry();
}

void SupVylWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutGrid();
    trackGeometry();
    // A minimised or maximised size is not saved, so it does not replace the last normal one.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        m_session.board.saveGeometry();
}

// Refuses the close and asks for the unload instead. The window stays whole until the board is
// taken down, which removes it.
void SupVylWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Q_EMIT unloadRequested();
}

void SupVylWindow::mousePressEvent(QMouseEvent* event)
{
    // The window's own surface drags it, as a title bar would.
    foundation::startWindowMove(*this);
    event->accept();
}

void SupVylWindow::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(Qt::SizeAllCursor);
    QWidget::mouseMoveEvent(event);
}

void SupVylWindow::popUp(QMenu* menu, const QPoint& global)
{
    m_lastPopup = menu;
    menu->popup(global);
}

// Passes the press on as a board cell and lets the interaction decide: for a right press which
// popup opens, for a left press whether the hold timer starts and a drag may follow.
void SupVylWindow::gridPress(QMouseEvent* event)
{
    const QModelIndex index = m_grid->indexAt(event->position().toPoint());
    const int row = index.isValid() ? index.row() + 1 : 0;
    const int col = index.isValid() ? index.column() + 1 : 0;
    BoardInteraction& i = m_session.interaction;
    if (event->button() == Qt::RightButton) {
        switch (i.rightPress(row, col)) {
        case BoardInteraction::Popup::None: break;
        case BoardInteraction::Popup::Agent: popUp(m_menus.value(QStringLiteral("MnuActionPoste")), event->globalPosition().toPoint()); break;
        case BoardInteraction::Popup::Queue: popUp(m_menus.value(QStringLiteral("MnuActionACD")), event->globalPosition().toPoint()); break;
        case BoardInteraction::Popup::Configuration:
            popUp(m_menus.value(QStringLiteral("MenuConfigsupervision")), event->globalPosition().toPoint());
            break;
        }
    } else if (event->button() == Qt::LeftButton && i.leftPress(row, col)) {
        m_timeOutMouseDown.start();
    }
}

QString SupVylWindow::cellMimeType() { return QStringLiteral("application/x-dalvora-board-cell"); }

// Carries one cell drag from start to end: startDrag supplies the text, the drag call returns when
// the drag is over, and endDrag gets the outcome. Without m_cells there is nothing to drag.
void SupVylWindow::runCellDrag(int row, int col)
{
    if (!m_cells)
        return;
    auto* mime = new QMimeData;
    // Without a text the mime data stays empty, and dragEvent refuses it over the table.
    if (const std::optional<QString> text = m_cells->startDrag(row, col))
        mime->setData(cellMimeType(), text->toUtf8());
    auto* drag = new QDrag(m_grid);
    drag->setMimeData(mime);
    // The board may unload while the supervisor drags: its cells are gone then.
    const std::optional<Qt::DropAction> done = m_boxes.drag(waits::kBoardCellDrag, *drag, Qt::CopyAction | Qt::MoveAction);
    // An empty result stands for that case, so no member is touched, not even to report the end.
    if (!done)
        return;
    // Other results, such as a refused or cancelled drop, are reported as None.
    m_cells->endDrag(*done == Qt::MoveAction   ? CellConfiguration::Move
                     : *done == Qt::CopyAction ? CellConfiguration::Copy
                                               : CellConfiguration::None);
}

void SupVylWindow::frameCell(const QModelIndex& index)
{
    auto* delegate = static_cast<FrameDelegate*>(m_frame);
    if (delegate->framed == index)
        return;
    // Kept as a copy, since both the cell losing the frame and the one gaining it need repainting.
    const QModelIndex old = delegate->framed;
    delegate->framed = index;
    if (old.isValid())
        m_grid->viewport()->update(m_grid->visualRect(old));
    if (index.isValid())
        m_grid->viewport()->update(m_grid->visualRect(index));
}

void SupVylWindow::autoScroll(const QPoint& at)
{
    // Near an edge of the grid the view moves on by one row or column.
    constexpr int kMargin = 12;
    // With a viewport 400 high, y = 5 scrolls up one step and y = 390, being over 388, scrolls
    // down one; near a corner both directions move. The scroll bars clamp the value at their ends.
    const QRect r = m_grid->viewport()->rect();
    QScrollBar* v = m_grid->verticalScrollBar();
    QScrollBar* h = m_grid->horizontalScrollBar();
    if (at.y() < kMargin)
        v->setValue(v->value() - 1);
    else if (at.y() > r.height() - kMargin)
        v->setValue(v->value() + 1);
    if (at.x() < kMargin)
        h->setValue(h->value() - 1);
    else if (at.x() > r.width() - kMargin)
        h->setValue(h->value() + 1);
}

// Handles entering, moving and dropping alike, because both drag events derive from QDropEvent. It
// returns true on every path, so the table's built-in drop handling does not run.
bool SupVylWindow::dragEvent(QEvent* event)
{
    auto* drag = static_cast<QDropEvent*>(event);
    const QMimeData* mime = drag->mimeData();
    const bool ours = mime->hasFormat(cellMimeType()) || mime->hasFormat(DragListWindow::mimeType());
    // Drops come only from the board's own lists and grid.
    if (!m_cells || !ours || drag->source() == nullptr) {
        // A drag from another program has no source here and is refused, even with a matching
        // format.
        drag->ignore();
        return true;
    }
    const QModelIndex index = m_grid->indexAt(drag->position().toPoint());
    const int row = index.isValid() ? index.row() + 1 : 0;
    const int col = index.isValid() ? index.column() + 1 : 0;
    const bool ctrl = drag->modifiers() & Qt::ControlModifier;
    // This is only what the keyboard asks for; on a drop the effect returned by m_cells counts
    // instead.
    const Qt::DropAction action = ctrl ? Qt::CopyAction : Qt::MoveAction;
    frameCell(event->type() == QEvent::Drop ? QModelIndex() : index);
    if (event->type() != QEvent::Drop) {
        autoScroll(drag->position().toPoint());
        const bool canDrop = m_cells->dragOver(row, col, ctrl);
        // The grid takes the drag in, even over the cell it starts from: a refused entry would
        // get no further moves, and a drag started by the held press, the pointer still on
        // its cell, could then never be dropped.
        if (event->type() == QEvent::DragEnter) {
            drag->setDropAction(action);
            drag->accept();
            return true;
        }
        if (canDrop) {
            drag->setDropAction(action);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    std::optional<QString> text;
    // Each format is decoded as its sender encoded it: UTF-8 from runCellDrag, Latin-1 from
    // DragListWindow.
    if (mime->hasFormat(cellMimeType()))
        text = QString::fromUtf8(mime->data(cellMimeType()));
    else if (mime->hasFormat(DragListWindow::mimeType()))
        text = QString::fromLatin1(mime->data(DragListWindow::mimeType()));
    const CellConfiguration::Effect effect = m_cells->drop(row, col, text);
    if (effect == CellConfiguration::None) {
        drag->ignore();
        return true;
    }
    // This action comes back as the result of the sender's drag, and for a cell drag it reaches
    // endDrag.
    drag->setDropAction(effect == CellConfiguration::Copy ? Qt::CopyAction : Qt::MoveAction);
    drag->accept();
    return true;
}

bool SupVylWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return dragEvent(event);
    case QEvent::DragLeave: frameCell(QModelIndex()); break;
    case QEvent::MouseButtonPress:
        gridPress(static_cast<QMouseEvent*>(event));
        // A right press ends here, its popup already opened if there is one; other presses go on
        // to the table.
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    case QEvent::MouseButtonRelease:
        m_timeOutMouseDown.stop();
        break;
    case QEvent::MouseMove:
        m_grid->viewport()->unsetCursor();
        break;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_grid->indexAt(help->pos());
        if (!index.isValid())
            break;
        // The note is asked for at each request rather than stored in the item; an empty one
        // removes a tip left from the cell before.
        const QString note = m_session.interaction.tipRequest(index.row() + 1, index.column() + 1);
        if (!note.isEmpty())
            QToolTip::showText(help->globalPos(), note, m_grid->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dalvora::supervision
