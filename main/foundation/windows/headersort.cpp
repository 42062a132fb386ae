/*
 * Sorts a tree list through Qt's own item comparison, which the rows made here override. The last
 * clicked column is remembered so that a refill can be sorted again.
 */
#include "foundation/windows/headersort.h"

#include "foundation/textorder.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace dalvora::foundation {

namespace {

// The list sorts its rows through this comparison, on the column it sorts by.
class OrderedRow final : public QTreeWidgetItem {
public:
    OrderedRow(QTreeWidget* list, const QStringList& texts, const TextOrder& order)
        : QTreeWidgetItem(list, texts), m_order(order)
    {
    }
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // A row outside a list has no sort column to ask for and compares on the first.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return m_order.lessThan(text(column), other.text(column));
    }

private:
    const TextOrder& m_order;
};

} // namespace

HeaderSort::HeaderSort(QTreeWidget& list, const TextOrder& order, OrderOf orderOf)
    : QObject(&list), m_list(list), m_order(order), m_orderOf(orderOf)
{
    list.header()->setSectionsClickable(true);
    connect(list.header(), &QHeaderView::sectionClicked, this, &HeaderSort::sortBy);
}

QTreeWidgetItem* HeaderSort::addRow(const QStringList& texts) { return new OrderedRow(&m_list, texts, m_order); }

void HeaderSort::refilled()
{
    // Before the first click the rows stay as added. sortItems also sets the header's sort column,
    // which the rows' comparison reads.
    if (m_column)
        m_list.sortItems(*m_column, m_orderOf(*m_column));
}

void HeaderSort::sortBy(int column)
{
    m_column = column;
    refilled();
}

} // namespace dalvora::foundation
