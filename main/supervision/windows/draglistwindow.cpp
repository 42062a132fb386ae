/*
 * Lists the rows of a DragSourceList in a table and turns a held press into a drag of one row.
 * fill copies the list into the table at the start and again on rowsChanged, so the table is only
 * a view. A press is first stored in the list and starts a timer; if the button is still down when
 * it runs out, startDrag asks the list for the text to carry. The list counts rows and columns
 * from 1, the table from 0.
 */
#include "supervision/windows/draglistwindow.h"
#include "foundation/waits.h"

#include "supervision/draglists.h"
#include "supervision/windows/boardcolourdialog.h"

#include "foundation/texts.h"
#include "platform/twips.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>

namespace dalvora::supervision {

QString DragListWindow::mimeType() { return QStringLiteral("application/x-dalvora-list-row"); }

// The list's kind fixes the column count here and the names and headings below: one column for
// Queues, otherwise two. The list and the boxes are held by reference and must outlive the window.
DragListWindow::DragListWindow(DragSourceList& list, const foundation::Texts& texts, int holdDelay, BoardBoxes& boxes,
                               QWidget* parent)
    : QWidget(parent, Qt::Tool), m_list(list), m_boxes(boxes),
      m_label(new QLabel(texts.ReadString(textids::kDragRowOntoBoard), this)),
      m_grid(new QTableWidget(0, list.kind() == DragSourceList::Kind::Queues ? 1 : 2, this))
{
    const bool queues = list.kind() == DragSourceList::Kind::Queues;
    setObjectName(queues ? QStringLiteral("FormListeACDForSup") : QStringLiteral("FormListeAbonnes"));
    // Closed by the supervisor, the list is unloaded: opened again, it is loaded afresh from the
    // tables as they are then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(texts.ReadString(queues ? textids::kSkillGroups : textids::kAgents));
    m_label->setObjectName(QStringLiteral("Label1"));
    m_grid->setObjectName(queues ? QStringLiteral("ListeACD") : QStringLiteral("ListeAbo"));
    m_grid->setHorizontalHeaderLabels(queues ? QStringList{texts.ReadString(textids::kSkillGroups)}
                                             : QStringList{QStringLiteral("BV"), texts.ReadString(textids::kAgents)});
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setAcceptDrops(true);
    m_grid->viewport()->setAcceptDrops(true);
    m_grid->viewport()->installEventFilter(this);
    // The header's section 0 is the list's column 1. The list does the work, and the table is
    // refilled when rowsChanged comes back.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, &m_list,
            [this](int section) { m_list.headerClick(section + 1); });
    connect(&m_list, &DragSourceList::rowsChanged, this, &DragListWindow::fill);
    m_timeOutMouseDown.setSingleShot(true);
    m_timeOutMouseDown.setInterval(holdDelay);
    connect(&m_timeOutMouseDown, &QTimer::timeout, this, &DragListWindow::startDrag);
    resize(260, 360);
    fill();
}

// Rewrites all rows, list row 1 going into table row 0. setItem deletes the item it replaces, and
// setRowCount drops the surplus rows when the list has become shorter.
void DragListWindow::fill()
{
    m_grid->setRowCount(m_list.rowCount());
    for (int r = 1; r <= m_list.rowCount(); ++r) {
        const ListRow row = m_list.row(r);
        m_grid->setItem(r - 1, 0, new QTableWidgetItem(row.col1));
        if (m_grid->columnCount() > 1)
            m_grid->setItem(r - 1, 1, new QTableWidgetItem(row.col2));
    }
}

// Runs when the hold timer ends. QDrag takes ownership of the mime data. The drag is the last
// step, and no member is used after it, since the window may be closed and deleted in the
// meantime.
void DragListWindow::startDrag()
{
    auto* mime = new QMimeData;
    mime->setData(mimeType(), m_list.dragStart().toLatin1());
    auto* drag = new QDrag(m_grid);
    drag->setMimeData(mime);
    m_boxes.drag(waits::kDragListDrag, *drag, Qt::CopyAction | Qt::MoveAction);
}

bool DragListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QModelIndex index = m_grid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A press beside the cells is passed on as row 0, column 0.
        m_list.press(index.isValid() ? index.row() + 1 : 0, index.isValid() ? index.column() + 1 : 0);
        m_timeOutMouseDown.start();
        break;
    }
    // Released before the delay is over, the press stays a plain click.
    case QEvent::MouseButtonRelease: m_timeOutMouseDown.stop(); break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Only this table's own drag is taken in; the same format from another list is refused.
        if (drag->mimeData()->hasFormat(mimeType()) && drag->source() == m_grid)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop:
        // Back onto the list itself: the drag is over, nothing else changes.
        m_list.dropOnItself();
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void DragListWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double dpi = logicalDpiY();
    const auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
    m_label->setGeometry(4, 2, width() - 8, m_label->sizeHint().height());
    const int top = m_label->geometry().bottom() + 4;
    m_grid->setGeometry(0, top, std::max(0, width() - px(100)), std::max(0, height() - top - px(400)));
}

} // namespace dalvora::supervision
