/*
 * Opens and places the windows used to configure the board, and routes the configuration menu's
 * commands either to them or to the cell configuration. That configuration is built when the owner
 * announces a board and dropped when the board unloads, together with the two lists and the
 * comment editor. The lists and the cell configuration share one drag state. The legend needs no
 * board and stays across sessions.
 */
#include "supervision/windows/boardconfigurationwindows.h"

#include "supervision/cellconfiguration.h"
#include "supervision/supervisionowner.h"
#include "supervision/windows/boardcolourdialog.h"
#include "supervision/windows/commentwindows.h"
#include "supervision/windows/draglistwindow.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylwindow.h"

#include "foundation/durations.h"
#include "foundation/texts.h"

#include <initializer_list>

namespace dalvora::supervision {

BoardConfigurationWindows::BoardConfigurationWindows(SupervisionOwner& owner, SupervisionWindows& boards,
                                                     Services services, QObject* parent)
    : QObject(parent), m_owner(owner), m_boards(boards), m_s(services),
      m_subscriberList(DragSourceList::Kind::Subscribers, m_drag, services.queues, services.subscribers,
                       services.texts.order()),
      m_queueList(DragSourceList::Kind::Queues, m_drag, services.queues, services.subscribers, services.texts.order())
{
    // Connected after the board's own windows: its window exists by then.
    connect(&owner, &SupervisionOwner::boardCreated, this, [this](BoardSession& session) {
        // The previous board's windows and cell configuration go first, because the configuration
        // is bound to the session it was built for.
        unloadBoardWindows();
        m_cells = std::make_unique<CellConfiguration>(session.board, m_drag, m_subscriberList, m_queueList,
                                                      m_s.colours);
        if (SupVylWindow* w = m_boards.SupVyl())
            w->setCellConfiguration(*m_cells);
    });
    connect(&owner, &SupervisionOwner::boardUnloading, this, [this](BoardSession&) { unloadBoardWindows(); });
}

BoardConfigurationWindows::~BoardConfigurationWindows()
{
    unloadBoardWindows();
    // unloadBoardWindows() leaves the legend alone and it is created without a parent, so it is
    // deleted here.
    delete m_legend.data();
}

DragListWindow* BoardConfigurationWindows::FormListeAbonnes() const { return m_subscriberWindow.data(); }
DragListWindow* BoardConfigurationWindows::FormListeACDForSup() const { return m_queueWindow.data(); }
SupVylColorWindow* BoardConfigurationWindows::SupVylColor() const { return m_commentWindow.data(); }
LegendWindow* BoardConfigurationWindows::FormAideSupVYL() const { return m_legend.data(); }

void BoardConfigurationWindows::unloadBoardWindows()
{
    // A pointer may be null here, when its window was not opened or is already deleted; unload()
    // ignores those.
    for (QWidget* window : std::initializer_list<QWidget*>{m_subscriberWindow, m_queueWindow, m_commentWindow})
        m_s.boxes.unload(window);
    // Cleared by hand because a window unloaded during a box or a drag stays alive, hidden, until
    // that returns. With the pointer kept, showList() would show the dying window again instead of
    // building a new one.
    m_subscriberWindow.clear();
    m_queueWindow.clear();
    m_commentWindow.clear();
    m_cells.reset();
}

void BoardConfigurationWindows::showList(QPointer<DragListWindow>& window, DragSourceList& list)
{
    // The list is loaded only when its window is created; a window that still exists is just shown
    // and placed again.
    if (!window) {
        list.load();
        window = new DragListWindow(list, m_s.texts, m_s.durations.dragHoldDelay, m_s.boxes);
    }
    // Shown before it is placed, as frameGeometry() counts the title bar and borders only once the
    // window has been shown.
    window->show();
    if (const SupVylWindow* board = m_boards.SupVyl()) {
        // Against the board's left side; on its right side when that would leave the screen.
        int left = board->x() - window->frameGeometry().width();
        // With the board at x 200 and a list 260 wide, left is -60, so beside a board 800 wide the
        // list goes to x 1000. A result of exactly 0 also moves it to the right.
        if (left <= 0)
            left = board->x() + board->frameGeometry().width();
        window->move(left, board->y());
    }
    window->raise();
}

void BoardConfigurationWindows::configureCell(const QString& command, int row, int col)
{
    // Without an open board there are no cells to act on, so the command is dropped. An unknown
    // command name falls through the chain with no effect.
    if (!m_cells)
        return;
    if (command == QLatin1String("MenuConfigsupervision_Agent"))
        showList(m_subscriberWindow, m_subscriberList);
    else if (command == QLatin1String("MenuConfigsupervision_ACD"))
        showList(m_queueWindow, m_queueList);
    else if (command == QLatin1String("MenuConfigsupervision_Delete"))
        m_cells->MenuConfigsupervision_Delete(row, col);
    else if (command == QLatin1String("MenuConfigsupervision_backcolor"))
        m_cells->MenuConfigsupervision_backcolor();
    else if (command == QLatin1String("MenuConfigsupervision_Texte"))
        showCellColour(row, col);
}

void BoardConfigurationWindows::startCellDrag(int row, int col)
{
    if (SupVylWindow* w = m_boards.SupVyl())
        w->runCellDrag(row, col);
}

void BoardConfigurationWindows::showCellColour(int row, int col)
{
    BoardSession* session = m_owner.ObjSupVYL();
    if (!m_cells || !session)
        return;
    // The editor is built for one cell, with that cell's comment and text, so an open one is
    // replaced, not reused.
    delete m_commentWindow.data();
    m_commentWindow = new SupVylColorWindow(*m_cells, m_s.colours, m_cells->commentFor(row, col),
                                            session->board.grid().at(row, col).text, m_s.texts);
    // Deleted later because the request comes from the editor's own code, which is still running;
    // the QPointer then turns null by itself.
    connect(m_commentWindow, &SupVylColorWindow::unloadRequested, m_commentWindow, &QObject::deleteLater);
    if (const SupVylWindow* board = m_boards.SupVyl())
        m_commentWindow->move(board->pos());
    m_commentWindow->show();
    m_commentWindow->raise();
}

void BoardConfigurationWindows::showLegend(int, int)
{
    if (!m_legend)
        m_legend = new LegendWindow(m_s.texts);
    if (const SupVylWindow* board = m_boards.SupVyl())
        m_legend->move(board->pos());
    m_legend->show();
    m_legend->raise();
}

} // namespace dalvora::supervision
