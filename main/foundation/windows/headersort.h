#pragma once
// A report-style list sorted by a click on a column's header: its rows in the language's order
// of that column's texts, each column sorting the way its list gives, and the order kept when
// the list is filled again. The rows stay the same items, so what is selected stays selected.
#include <QObject>
#include <QStringList>
#include <Qt>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

namespace dalvora::foundation {

class TextOrder;

class HeaderSort : public QObject {
    Q_OBJECT
public:
    using OrderOf = Qt::SortOrder (*)(int column);

    // Makes the list's header clickable; orderOf gives the order a click on a column sorts in.
    // A child of the list.
    HeaderSort(QTreeWidget& list, const TextOrder& order, OrderOf orderOf);

    // A row at the end of the list, placed by the language's order when the list sorts.
    QTreeWidgetItem* addRow(const QStringList& texts);
    // The list was filled again: sorted again as the last click asked, if any.
    void refilled();

private:
    void sortBy(int column);

    QTreeWidget& m_list;
    const TextOrder& m_order;
    OrderOf m_orderOf;
    std::optional<int> m_column;
};

} // namespace dalvora::foundation
