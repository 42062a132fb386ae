/*
 * Shows the calls in a grid and passes clicks and keys on to HistoryList, which supplies the model
 * and does the work. When the list emits rowsChanged, bind takes its model, captions the columns
 * and has the fitter set their widths. Deletion and the purge dialog run through m_waits, since
 * the window may be closed while they are still open. On closing, the grid lets go of the model
 * before the list shuts down, and closed then tells the owner that the window may be destroyed.
 */
#include "formhistorique.h"

#include "gridcolumns.h"
#include "history/historylist.h"
#include "foundation/texts.h"
#include "foundation/windows/windowwaits.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dalvora::history {

namespace {

using H = HistoryModel::TableColumn;
// Indexed by column number, as kFits is: bind reads entries 0 to H::kRefHisto - 1. A column added
// before kRefHisto needs its caption here and its width rule in kFits at the same position.
constexpr int kHeaders[] = {textids::kKind, textids::kDate, textids::kHistoryNumber, textids::kCorrespondent, textids::kDuration};
// The kind, date, number and duration as wide as their texts; the correspondent's name takes
// the rest of the grid, so every column stands whole in the window.
const QList<ColumnFit> kFits = {{ColumnFit::Texts}, {ColumnFit::Texts}, {ColumnFit::Texts}, {ColumnFit::Rest},
                                {ColumnFit::Texts}};
// The design client area, twips.
constexpr QSize kDesign(8790, 4710);

// The name becomes the object name by which toolButton finds the button again, so it must match
// the strings used in the constructor. A tip of 0 sets no tooltip in the loop; CdeAujourdhui has
// it because setTodayTip words its tooltip by the current view.
struct Button {
    const char* name;
    int tip;
    QStyle::StandardPixmap icon;
};
constexpr Button kButtons[] = {
    {"CdeDelAllJournal", textids::kPurgeHistory, QStyle::SP_DialogDiscardButton},
    {"CdeRappelerJournal", textids::kCallBack, QStyle::SP_DialogYesButton},
    {"CdeSupJourNal", textids::kDeleteSelectedCalls, QStyle::SP_TrashIcon},
    {"CdeRepertoire", textids::kAddToDirectory, QStyle::SP_FileDialogNewFolder},
    {"CdeAujourdhui", 0, QStyle::SP_FileDialogDetailedView},
    {"CdeFiche", textids::kCustomerCard, QStyle::SP_FileDialogInfoView},
};

double dpiOf(const QWidget& w) { return w.screen() ? w.screen()->logicalDotsPerInchX() : platform::kDpiReference; }

} // namespace

FormHistorique::FormHistorique(HistoryList& list, const foundation::Texts& texts, AgentDbWindows& windows,
                               std::function<void(QWidget&)> purge, std::function<std::optional<QRect>()> dialPad,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), m_list(list), m_texts(texts), m_windows(windows), m_purge(std::move(purge)),
      m_waits(new foundation::WindowWaits(*this))
{
    setObjectName(QStringLiteral("FormHistorique"));
    setWindowTitle(texts.ReadString(textids::kCallHistory));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Picture1"));
    auto* buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(4, 2, 4, 2);
    for (const Button& b : kButtons) {
        auto* tool = new QToolButton(strip);
        tool->setObjectName(QString::fromLatin1(b.name));
        tool->setIcon(style()->standardIcon(b.icon));
        tool->setIconSize(QSize(24, 24));
        tool->setAutoRaise(true);
        if (b.tip)
            tool->setToolTip(texts.ReadString(b.tip));
        buttons->addWidget(tool);
    }
    buttons->addStretch(1);
    layout->addWidget(strip);
    // These lookups go by object name, so they must follow the loop that creates and names the
    // buttons.
    m_today = toolButton("CdeAujourdhui");
    connect(toolButton("CdeDelAllJournal"), &QToolButton::clicked, this, &FormHistorique::CdeDelAllJournal_Click);
    connect(toolButton("CdeRappelerJournal"), &QToolButton::clicked, this, &FormHistorique::CdeRappelerJournal_Click);
    connect(toolButton("CdeSupJourNal"), &QToolButton::clicked, this, &FormHistorique::CdeSupJourNal_Click);
    connect(toolButton("CdeRepertoire"), &QToolButton::clicked, this, &FormHistorique::CdeRepertoire_Click);
    connect(m_today, &QToolButton::clicked, this, &FormHistorique::CdeAujourdhui_Click);
    connect(toolButton("CdeFiche"), &QToolButton::clicked, this, &FormHistorique::CdeFiche_Click);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("SpreadHisto"));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->installEventFilter(this);
    m_fitter = new ColumnFitter(*m_grid, kFits);
    layout->addWidget(m_grid, 1);
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { m_list.callBack(i.row()); });
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& i) { m_list.selectEntries(i.row()); });
    connect(&m_list, &HistoryList::rowsChanged, this, &FormHistorique::bind);

    const double dpi = dpiOf(*this);
    // A twip is 1/1440 of an inch, so at 96 dots per inch 8790 by 4710 twips become 586 by 314
    // pixels. The resize precedes the move because placement is worked out from the window's size.
    resize(platform::twipsToPixels(kDesign, dpi));
    const std::optional<QRect> pad = dialPad ? dialPad() : std::nullopt;
    move(platform::twipsToPixels(m_list.placement(platform::pixelsToTwips(frameGeometry().size(), dpi), pad), dpi));
    m_list.forgetSelection();
    setTodayTip();
    // rowsChanged is already connected here; the explicit bind that follows attaches the model
    // whether or not filling the list emitted the signal.
    m_list.showFor();
    bind();
}

FormHistorique::~FormHistorique() = default;

// Searches the whole tree of children, since the buttons belong to the strip and not to the window
// itself. An unknown name gives nullptr.
QToolButton* FormHistorique::toolButton(const char* name) const
{
    return findChild<QToolButton*>(QString::fromLatin1(name));
}

// Runs at construction and at each rowsChanged, so the model may be new, unchanged or null. A null
// model empties the grid and ends here, as there are then no columns to caption or hide.
void FormHistorique::bind()
{
    HistoryModel* model = m_list.model();
    if (m_grid->model() != model)
        m_grid->setModel(model);
    if (!model)
        return;
    for (int c = 0; c < H::kRefHisto; ++c)
        model->setHeaderData(c, Qt::Horizontal, m_texts.ReadString(kHeaders[c]));
    // The columns from kRefHisto on stay in the model but out of sight. Hiding them has to wait
    // for setModel, which gives the header its sections.
    for (int c = H::kRefHisto; c < H::kColumns; ++c)
        m_grid->setColumnHidden(c, true);
    // Last, so that the widths are measured with the captions in place and the hidden columns are
    // left out.
    m_fitter->follow();
}

// The tip tells what the next click will do, not what is shown now: while only today's calls are
// listed it offers all of them.
void FormHistorique::setTodayTip() { m_today->setToolTip(m_texts.ReadString(m_list.todayOnly() ? textids::kShowAllCalls : textids::kShowTodaysCalls)); }

void FormHistorique::refresh() { m_list.showFor(); }

void FormHistorique::CdeAujourdhui_Click()
{
    m_list.toggleView();
    setTodayTip();
}

void FormHistorique::CdeRappelerJournal_Click() { m_list.callBack(m_grid->currentIndex().row()); }

// The selection model is null until the grid has had a model, and the row list then stays empty.
// selectedRows promises no order, so the rows are sorted ascending before the list gets them.
void FormHistorique::CdeSupJourNal_Click()
{
    QList<int> rows;
    if (m_grid->selectionModel())
        for (const QModelIndex& i : m_grid->selectionModel()->selectedRows())
            rows << i.row();
    std::sort(rows.begin(), rows.end());
    m_waits->wait([&] { m_list.deleteRows(rows); });
}

void FormHistorique::CdeDelAllJournal_Click()
{
    // Closed while the dialog is open, the window is not filled again.
    if (m_purge && !m_waits->wait([this] { m_purge(*this); }))
        return;
    refresh();
}

void FormHistorique::CdeRepertoire_Click() { m_list.addToDirectory(m_grid->currentIndex().row(), m_windows); }

void FormHistorique::CdeFiche_Click() { m_list.customerCard(); }

// Returning true consumes the key, so an F5 released in the grid does not refresh a second time
// through keyReleaseEvent, which serves when the focus is elsewhere in the window.
bool FormHistorique::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CdeRappelerJournal_Click();
            return true;
        }
        if (key == Qt::Key_F12) {
            m_list.cardEvent();
            return true;
        }
        if (key == Qt::Key_F5) {
            refresh();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormHistorique::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        refresh();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// The position is saved first, in twips, so that it holds at another screen density. The grid
// drops the model before shutDown so that it does not show rows the list is giving up. The closed
// signal is handed to unload because a handler may still be waiting further down the stack.
void FormHistorique::closeEvent(QCloseEvent* event)
{
    m_list.savePlace(platform::pixelsToTwips(pos(), dpiOf(*this)));
    m_grid->setModel(nullptr);
    m_list.shutDown();
    event->accept();
    m_waits->unload([this] { Q_EMIT closed(); });
}

} // namespace dalvora::history
