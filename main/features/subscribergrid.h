#pragma once
// SpreadBV of the forwarding dialogs: the subscribers offered as destinations, sorted by a
// click on a column header in the dictionary language's order, the order flipping at every
// click.
#include <QObject>
#include <QString>
#include <vector>

namespace dalvora::foundation { class TextOrder; }

namespace dalvora::features {

class ForwardingSubscriberList;

class SubscriberGrid : public QObject {
    Q_OBJECT
public:
    struct Row {
        QString nameText;    // column 1: name, a blank, first name
        QString numberValue; // column 2: mailbox number
    };

    explicit SubscriberGrid(const foundation::TextOrder& order, QObject* parent = nullptr)
        : QObject(parent), m_order(order)
    {
    }

    // Empties the grid, then lists every subscriber that is not hidden, in the list's order.
    void fill(const ForwardingSubscriberList& subscribers);
    const std::vector<Row>& rows() const { return m_rows; }

    // A click on the header of column 1 or 2: all rows sorted by it, descending when the
    // previous sort was not, else ascending.
    void sortBy(int column);
    bool descendant() const { return m_descendant; }
    // The number of row (0-based); empty out of range.
    QString numberValue(int row) const;

Q_SIGNALS:
    void changed();

private:
    const foundation::TextOrder& m_order;
    std::vector<Row> m_rows;
    bool m_descendant = false;
};

} // namespace dalvora::features
