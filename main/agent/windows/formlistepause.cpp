#include "formlistepause.h"

#include "foundation/windows/windowhelpers.h"
#include "agent/pausepicker.h"
#include "agent/stateicons.h"
#include "platform/twips.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace dalvora::agent {

FormListePause::FormListePause(PausePicker& logic, StateIconCommands& commands, QWidget* parent)
    : BuiltWhenShown(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_logic(logic)
{
    setObjectName(QStringLiteral("FormListePause"));
    foundation::showWithoutFocus(*this);
    // Unbuilt, the grid is filled and sorted from the logic when it is built.
    connect(&m_logic, &PausePicker::filled, this, &FormListePause::fill);
    connect(&m_logic, &PausePicker::geometryChanged, this, &FormListePause::applyGeometry);
    connect(&m_logic, &PausePicker::visibilityChanged, this, &FormListePause::applyVisibility);
    connect(&m_logic, &PausePicker::sortRequested, this, &FormListePause::sortBy);
    connect(&commands, &StateIconCommands::ListePauseRequested, this, &FormListePause::showUnderPointer);
    applyGeometry();
}

void FormListePause::build()
{
    m_grid = new QTableWidget(0, PausePicker::kColumns, this);
    m_grid->setObjectName(QStringLiteral("ListePause"));
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("N°"), QStringLiteral(" Traitements Administratifs"), QStringLiteral("Code")});
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    m_grid->setFrameShape(QFrame::Box);
    m_grid->setLineWidth(1);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    auto* grip = new QSizeGrip(this);
    grip->setObjectName(QStringLiteral("Poignee"));

    QHeaderView* header = m_grid->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int section) { m_logic.ClickHeader(section + 1); });
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int boxSize) {
        if (!m_application)
            m_logic.ColumnResized(section + 1, platform::pixelsToTwips(boxSize, logicalDpiX()));
    });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) {
        const QTableWidgetItem* label = m_grid->item(row, 1);
        const QTableWidgetItem* code = m_grid->item(row, 2);
        if (label && code)
            m_logic.Choose(label->text(), code->text());
    });
    m_application = true;
    placeGrid();
    m_application = false;
    fill();
}

void FormListePause::fill()
{
    if (!isBuilt())
        return;
    const QSignalBlocker blocker(m_grid->horizontalHeader());
    m_grid->setRowCount(0);
    const auto& rows = m_logic.rows();
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const PauseRow& l = rows[size_t(r)];
        auto* numberValue = new QTableWidgetItem;
        numberValue->setData(Qt::DisplayRole, l.numberValue);
        auto* label = new QTableWidgetItem(l.label);
        // Numbers sort as numbers, not as text ("10" after "9").
        auto* code = new QTableWidgetItem;
        bool count = false;
        const qlonglong fieldValue = l.code.toLongLong(&count);
        if (count)
            code->setData(Qt::DisplayRole, fieldValue);
        else
            code->setText(l.code);
        m_grid->setItem(r, 0, numberValue);
        m_grid->setItem(r, 1, label);
        m_grid->setItem(r, 2, code);
    }
    if (m_logic.sortColumn() > 0)
        sortBy(m_logic.sortColumn(), m_logic.sortOrder() == SortOrder::Ascending);
    m_application = true;
    layOutGrid();
    m_application = false;
}

// The height the picker gives is a row for the header and one for each reason, up to ten
// (n x 300 + 150 twips): the rows share it evenly, no taller than designed. The number and
// code columns are as wide as their texts, the label column takes the rest, beside the scroll
// bar when more reasons come than the rows hold. The text shrinks until it fits its row and
// the widest texts fit their columns, so that none is cut; then the widths the agent gave
// the columns apply.
void FormListePause::layOutGrid()
{
    const int reasons = std::clamp(m_grid->rowCount(), 1, kRowsAtFullHeight);
    const QSize room = gridSize() - QSize(2, 2) * m_grid->frameWidth();
    const int rowHeight =
        std::clamp(room.height() / (reasons + 1), 1, platform::twipsToPixels(kDesignRowHeight, logicalDpiY()));
    const bool scrolls = (m_grid->rowCount() + 1) * rowHeight > room.height();
    const int columnsRoom =
        room.width() - (scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid) : 0);
    // A cell is its row less the grid line.
    const int textHeight = rowHeight - (m_grid->showGrid() ? 1 : 0);
    QFont text = font();
    while ((QFontMetrics(text).height() > textHeight || textWidths(text).sum() > columnsRoom)
           && text.pointSizeF() > kSmallestPointSize)
        text.setPointSizeF(text.pointSizeF() - 0.5);
    m_grid->setFont(text);
    m_grid->horizontalHeader()->setFont(text);
    m_grid->horizontalHeader()->setFixedHeight(rowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);

    const ColumnWidths widest = textWidths(text);
    m_grid->setColumnWidth(0, widest.number);
    m_grid->setColumnWidth(2, widest.code);
    m_grid->setColumnWidth(1, std::max(columnsRoom - widest.number - widest.code, widest.margins));
    const double dpi = logicalDpiX();
    for (int n = 1; n <= PausePicker::kColumns; ++n)
        if (const double widthValue = m_logic.columnWidth(n); widthValue > 0)
            m_grid->setColumnWidth(n - 1, platform::twipsToPixels(int(widthValue), dpi));
}

// Each column's widest text, its header's included, in that font, with the room a cell and a
// header section keep around their text.
FormListePause::ColumnWidths FormListePause::textWidths(const QFont& text) const
{
    const QHeaderView* header = m_grid->horizontalHeader();
    ColumnWidths widths;
    widths.margins = 2
                     * (std::max(style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header),
                                 style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1)
                        + 1);
    const QFontMetrics metrics(text);
    const auto widest = [&](int column) {
        int w = metrics.horizontalAdvance(m_grid->horizontalHeaderItem(column)->text());
        for (int r = 0; r < m_grid->rowCount(); ++r)
            w = std::max(w, metrics.horizontalAdvance(m_grid->item(r, column)->text()));
        return w + widths.margins;
    };
    widths.number = widest(0);
    widths.label = widest(1);
    widths.code = widest(2);
    return widths;
}

void FormListePause::sortBy(int column, bool ascending)
{
    if (!isBuilt())
        return;
    m_grid->sortItems(column - 1, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void FormListePause::applyGeometry()
{
    const double dpi = logicalDpiX();
    m_application = true;
    resize(platform::twipsToPixels(QSize(m_logic.widthValue(), m_logic.heightValue()), dpi));
    move(platform::twipsToPixels(m_logic.position(), dpi));
    if (isBuilt())
        placeGrid();
    m_application = false;
}

// The grid's size as the logic has it, which a fill may change before the window follows.
QSize FormListePause::gridSize() const
{
    return platform::twipsToPixels(m_logic.grid(), logicalDpiX()).size();
}

void FormListePause::placeGrid()
{
    m_grid->setGeometry(platform::twipsToPixels(m_logic.grid(), logicalDpiX()));
    layOutGrid();
    if (auto* grip = findChild<QSizeGrip*>(QStringLiteral("Poignee")))
        grip->setGeometry(width() - 12, height() - 12, 12, 12);
}

void FormListePause::applyVisibility(bool visible)
{
    if (visible) {
        show();
        raise();
    } else {
        hide();
    }
}

void FormListePause::showUnderPointer()
{
    m_logic.Show(platform::pixelsToTwips(QCursor::pos(), logicalDpiX()));
}

void FormListePause::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double dpi = logicalDpiX();
    // The size the logic gave is not the agent's, even when it arrives late: a window resized
    // while hidden gets that resize when it is first shown.
    if (m_application || size() == platform::twipsToPixels(QSize(m_logic.widthValue(), m_logic.heightValue()), dpi))
        return;
    m_logic.Resize(platform::pixelsToTwips(width(), dpi), platform::pixelsToTwips(height(), dpi));
}

void FormListePause::mousePressEvent(QMouseEvent* event)
{
    foundation::startWindowMove(*this);
    event->accept();
}

} // namespace dalvora::agent
