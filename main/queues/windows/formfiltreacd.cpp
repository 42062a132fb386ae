/*
 * Shows the queue filter as a frameless tool window with a table of queue names and tick boxes.
 * The constructor only sizes the window and listens for the filter's opened signal; the widgets
 * come with build, which open brings about through ensureBuilt. The filter's rows are written into
 * the table, changed there by the user, and read back from it by ok, so between opening and saving
 * the table is the only place that holds the edits. Every way of closing shown here ends by
 * telling the filter that it is closed.
 */
#include "queues/windows/formfiltreacd.h"

#include "foundation/windows/windowhelpers.h"
#include "queues/queuefilter.h"
#include "queues/wallboardframe.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace dalvora::queues {

namespace {
// At 15 twips to the pixel the limits come to 188 by 80 pixels.
constexpr int kMinWidth = 2820 / kTwipsPerPixel;
constexpr int kMinHeight = 1200 / kTwipsPerPixel;
constexpr int kTickColumnWidth = 40;
} // namespace

FormFiltreACD::FormFiltreACD(QueueFilter& filter, const QString& okTooltip, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_filter(filter),
      m_okTooltip(okTooltip)
{
    setObjectName(QStringLiteral("FormFiltreACD"));
    foundation::showWithoutFocus(*this);
    setMinimumSize(kMinWidth, kMinHeight);
    resize(220, 240);
    connect(&m_filter, &QueueFilter::opened, this, &FormFiltreACD::open);
}

void FormFiltreACD::build()
{
    m_title = new QLabel(this);
    m_grid = new QTableWidget(this);
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_quit = new QPushButton(QStringLiteral("Annuler"), this);
    m_title->setObjectName(QStringLiteral("Lab_Windows"));
    m_title->setText(QStringLiteral("Files d'attente"));
    m_title->setStyleSheet(QStringLiteral("background-color: #1f3b5e; color: white; font-weight: bold; padding: 3px;"));
    m_title->installEventFilter(this);
    m_grid->setObjectName(QStringLiteral("SpreadACD"));
    m_grid->setColumnCount(2);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    // Qt shows a tooltip that looks like markup as rich text, so the given text is escaped to keep
    // a "<" in it from being read as a tag.
    m_ok->setToolTip(m_okTooltip.toHtmlEscaped());
    m_quit->setObjectName(QStringLiteral("Cde_Quit"));
    connect(m_ok, &QPushButton::clicked, this, &FormFiltreACD::ok);
    connect(m_quit, &QPushButton::clicked, this, &FormFiltreACD::unload);
    // The size was set in the constructor, before there was anything to place, so the first layout
    // is made here and not left to a later resize.
    layOut();
}

void FormFiltreACD::open()
{
    AfficheACD();
    show();
    raise();
}

void FormFiltreACD::AfficheACD()
{
    // The opened signal can come before the window was ever shown, when m_grid is still null.
    ensureBuilt();
    const std::vector<QueueFilterRow> rows = m_filter.AfficheACD();
    // Going through zero rows deletes the items of the previous opening, so no old tick survives
    // into the new list.
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QueueFilterRow& row = rows[std::size_t(r)];
        auto* name = new QTableWidgetItem(row.name);
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(row.ticked ? Qt::Checked : Qt::Unchecked);
        // The queue number travels hidden in the tick's item; ok reads it back from there, so the
        // number need not appear in the table.
        tick->setData(Qt::UserRole, int(row.queue));
        m_grid->setItem(r, 0, name);
        m_grid->setItem(r, 1, tick);
    }
}

void FormFiltreACD::ok()
{
    // All rows are handed over, the unticked ones too, each with its tick state; the choice among
    // them is left to the filter.
    std::vector<QueueFilterRow> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const QTableWidgetItem* tick = m_grid->item(r, 1);
        rows.push_back({m_grid->item(r, 0)->text(), qint16(tick->data(Qt::UserRole).toInt()),
                        tick->checkState() == Qt::Checked});
    }
    m_filter.save(rows);
    unload();
}

void FormFiltreACD::unload()
{
    // Hiding sends no close event, so closeEvent does not run here and the filter has to be told
    // directly.
    hide();
    m_filter.close();
}

void FormFiltreACD::closeEvent(QCloseEvent* event)
{
    m_filter.close();
    QWidget::closeEvent(event);
}

void FormFiltreACD::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before build, while the child pointers are still null.
    if (isBuilt())
        layOut();
}

void FormFiltreACD::layOut()
{
    const int w = width();
    const int h = height();
    m_title->setGeometry(0, 0, w - 8, m_title->sizeHint().height());
    m_grid->setGeometry(0, m_title->height(), w, h - 53);
    m_grid->setColumnWidth(1, kTickColumnWidth);
    m_grid->setColumnWidth(0, std::max(0, w - kTickColumnWidth - 4));
    // With a height of 240 the buttons start at 210 and end at 234, leaving 6 pixels below them.
    const int buttonTop = h - 33 + 3;
    m_quit->setGeometry(8, buttonTop, 70, 24);
    m_ok->setGeometry(w - (70 + 8), buttonTop, 70, 24);
}

// A press on the title is passed to the window's own handler and ends there, which makes the title
// the drag handle of a window without a system frame.
bool FormFiltreACD::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormFiltreACD::mousePressEvent(QMouseEvent*)
{
    foundation::startWindowMove(*this);
}

} // namespace dalvora::queues
