/*
 * Edits the call filtering rules and their exceptions in two grids on two tabs. FilterRules owns
 * the data and supplies one model for each grid; the constructor sets up menus and cell editors,
 * opens the rules and then binds the models. The tools menu and new rows go by the tab in front,
 * whereas the context menu's delete goes by the grid it was opened on. On closing, both grids drop
 * their models before the rules shut down.
 */
#include "formfiltrage.h"

#include "gridcolumns.h"
#include "history/agentschema.h"
#include "history/filterrules.h"
#include "foundation/texts.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace dalvora::history {

namespace {

using R = FilterRules::RuleColumn;
// In grid column order: bind gives entry c to column c, so the list needs one text for each of the
// kRuleColumns columns.
constexpr int kRuleHeaders[] = {textids::kFilteringTelephone, textids::kFilteringDestination, textids::kCondition, textids::kAtOnce, textids::kDelaySeconds, textids::kFilteringComment};
// One width per shown column, counted in characters; the hidden last column has none.
const QList<double> kRuleWidths = {14, 13, 11.5, 6, 13, 11};
const QList<double> kExceptionWidths = {34, 35};
const QString kNewRow = QStringLiteral("Nouvelle ligne");

QTableView* grid(QWidget* parent, const char* name)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Makes a right click emit customContextMenuRequested, which the popups built in the
    // constructor answer.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->verticalHeader()->setDefaultSectionSize(24);
    return view;
}

// The rows whose every column is selected.
QList<int> wholeRows(const QTableView* view)
{
    QList<int> rows;
    const QAbstractItemModel* model = view->model();
    if (!model || !view->selectionModel())
        return rows;
    // selectedRows reports a row only when it is selected across its columns. Its order follows
    // the selection, not the grid, hence the sort.
    for (const QModelIndex& i : view->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

FormFiltrage::FormFiltrage(FilterRules& rules, const foundation::Texts& texts, foundation::UserQuestions& questions,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), m_filter(rules), m_texts(texts)
{
    // Connected before openUp so that a refusal during opening is shown as well. The handler keeps
    // a reference to questions, which must outlive the window.
    connect(&m_filter, &FilterRules::writeRefused, this,
            [this, &questions](const QString& error) { showRefusedWrite(*this, questions, error); });
    setObjectName(QStringLiteral("FormFiltrage"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* tools = bar->addMenu(m_texts.ReadString(textids::kFilteringTools));
    tools->setObjectName(QStringLiteral("MnuOutils"));
    QAction* deleteRowids = tools->addAction(m_texts.ReadString(textids::kFilteringDelete));
    deleteRowids->setObjectName(QStringLiteral("MnuSupprimer"));
    connect(deleteRowids, &QAction::triggered, this, &FormFiltrage::MnuSupprimer_Click);
    QAction* addEntry = tools->addAction(kNewRow);
    addEntry->setObjectName(QStringLiteral("MnuAjouter"));
    connect(addEntry, &QAction::triggered, this, &FormFiltrage::newRow);
    layout->setMenuBar(bar);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("Tabulateur"));
    m_rules = grid(m_tabs, "SpreadFiltre");
    m_exceptions = grid(m_tabs, "Spreadexeption");
    // The rules must stay the first tab: deleting and adding take index 0 to mean the rules and
    // everything else the exceptions.
    m_tabs->addTab(m_rules, m_texts.ReadString(textids::kRules));
    m_tabs->addTab(m_exceptions, m_texts.ReadString(textids::kExceptions));
    layout->addWidget(m_tabs, 1);
    auto* ok = new QPushButton(m_texts.ReadString(textids::kFilteringClose), this);
    ok->setObjectName(QStringLiteral("CdeOk"));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setWindowTitle(m_texts.ReadString(textids::kFilteringRules));

    // Builds one grid's context menu and wires it up. Delete is tied to that grid, while the new
    // row entry uses the tab in front, which is the grid just clicked.
    const auto popup = [this](const char* name, const char* item, QTableView* view) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(name));
        QAction* del = menu->addAction(m_texts.ReadString(textids::kFilteringDelete));
        del->setObjectName(QString::fromLatin1(item));
        connect(del, &QAction::triggered, this, [this, view] { deleteCurrent(view); });
        QAction* add = menu->addAction(kNewRow);
        connect(add, &QAction::triggered, this, &FormFiltrage::newRow);
        // The position is in viewport coordinates, which suits both indexAt and mapToGlobal on the
        // viewport. A point beside the cells gives an invalid index and still opens the menu.
        connect(view, &QTableView::customContextMenuRequested, this, [this, view](const QPoint& at) {
            if (QMenu* m = rightClick(view, view->indexAt(at), 0))
                m->popup(view->viewport()->mapToGlobal(at));
        });
        return menu;
    };
    m_menuFilter = popup("MnuFiltre", "MnuFiltredel", m_rules);
    m_menuException = popup("MnuException", "MnuExceptionDel", m_exceptions);

    // Destination: the subscribers' names; the condition: the three dictionary choices,
    // stored as the words the filtering engine compares.
    m_rules->setItemDelegateForColumn(R::kDestination, new ChoiceDelegate(m_filter.subscriberNames(), {}, true, m_rules));
    // Texts and stored words are paired by position, so extension free, extension busy and always
    // must stand in the same order as valuesOfTypevia.
    m_rules->setItemDelegateForColumn(
        R::kTypevia,
        new ChoiceDelegate({m_texts.ReadString(textids::kExtensionFree), m_texts.ReadString(textids::kExtensionBusy), m_texts.ReadString(textids::kAlways)},
                           FilterRules::valuesOfTypevia(), false, m_rules));
    const auto bounded = [](QTableView* view, int column, int width) {
        view->setItemDelegateForColumn(column, new BoundedTextDelegate(width, view));
    };
    // The schema index is the place in the schema's own list, not the grid column: the comment is
    // entry 3 there but the last of the six columns here. Reordering the schema would give the
    // cells the wrong length limit.
    bounded(m_rules, R::kTelephone, schema::kRedirection[0].width);
    bounded(m_rules, R::kCommentaire, schema::kRedirection[3].width);
    bounded(m_exceptions, FilterRules::kExceptionTelephone, schema::kExceptions[0].width);
    bounded(m_exceptions, FilterRules::kExceptionCommentaire, schema::kExceptions[1].width);
    // The models are fetched in bind, so the rules have to be opened first.
    m_filter.openUp();
    bind();
    resize(760, 360);
}

FormFiltrage::~FormFiltrage() = default;

// Either model may be null; that grid then stays empty and its headers and widths are skipped.
// Hiding the column behind the shown ones and setting widths come after setModel, because the
// header has its sections only then.
void FormFiltrage::bind()
{
    RowidTableModel* rules = m_filter.ruleSet();
    RowidTableModel* exceptions = m_filter.exceptions();
    m_rules->setModel(rules);
    m_exceptions->setModel(exceptions);
    if (rules) {
        for (int c = 0; c < R::kRuleColumns; ++c)
            rules->setHeaderData(c, Qt::Horizontal, m_texts.ReadString(kRuleHeaders[c]));
        m_rules->setColumnHidden(R::kRuleColumns, true);
        setCharacterWidths(*m_rules, kRuleWidths);
    }
    if (exceptions) {
        exceptions->setHeaderData(0, Qt::Horizontal, m_texts.ReadString(textids::kFilteringTelephone));
        exceptions->setHeaderData(1, Qt::Horizontal, m_texts.ReadString(textids::kFilteringComment));
        m_exceptions->setColumnHidden(2, true);
        setCharacterWidths(*m_exceptions, kExceptionWidths);
    }
}

// Works on the rows selected whole in the front tab, and passes the list on even when it is empty.
void FormFiltrage::MnuSupprimer_Click()
{
    if (m_tabs->currentIndex() == 0)
        m_filter.deleteRules(wholeRows(m_rules));
    else
        m_filter.deleteExceptions(wholeRows(m_exceptions));
}

// Deletes the current row alone, however many are selected. rightClick has already made the
// clicked cell current: with rows 1 to 3 selected, a right click on row 5 followed by delete
// removes row 5.
void FormFiltrage::deleteCurrent(QTableView* view)
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    if (view == m_rules)
        m_filter.deleteRules({current.row()});
    else
        m_filter.deleteExceptions({current.row()});
}

// Adds a row to the table in front and opens its first cell, the telephone number, for typing. A
// negative row means that none was added, and the grid is then left as it is.
void FormFiltrage::newRow()
{
    QTableView* view = m_tabs->currentIndex() == 0 ? m_rules : m_exceptions;
    const int row = view == m_rules ? m_filter.newRule() : m_filter.newException();
    if (row < 0 || !view->model())
        return;
    const QModelIndex first = view->model()->index(row, 0);
    view->setCurrentIndex(first);
    view->scrollTo(first);
    view->edit(first);
}

// Moves the current cell under the pointer so that delete acts on the clicked row; a click beside
// the rows keeps the former current cell. A clickKind other than 0 still moves the cell but
// returns no menu.
QMenu* FormFiltrage::rightClick(QTableView* view, const QModelIndex& cell, int clickKind)
{
    if (cell.isValid())
        view->setCurrentIndex(cell);
    if (clickKind != 0)
        return nullptr;
    return view == m_rules ? m_menuFilter : m_menuException;
}

void FormFiltrage::closeEvent(QCloseEvent* event)
{
    // Both grids let go of their models before shutDown, so neither reads from rules that are
    // closing. closed is emitted last, when the window needs nothing more of itself.
    m_rules->setModel(nullptr);
    m_exceptions->setModel(nullptr);
    m_filter.shutDown();
    event->accept();
    Q_EMIT closed();
}

} // namespace dalvora::history
