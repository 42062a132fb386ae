/*
 * Fills and sorts the two lists from which queues or subscribers are dragged, and records the drag
 * in the shared DragAbo. Both kinds run the same code; the four small accessors pick the half of
 * DragAbo that belongs to this list. press() must come before dragStart(), which hands out the
 * stored row number. That number refers to the current order, so row() has to be read before
 * another sort.
 */
#include "supervision/draglists.h"

#include "calls/callsubscribers.h"
#include "foundation/acdtable.h"
#include "foundation/textorder.h"

#include <algorithm>

namespace dalvora::supervision {

DragSourceList::DragSourceList(Kind kind, DragAbo& drag, const foundation::AcdTable& queues,
                               const calls::SubscriberTable& subscribers, const foundation::TextOrder& order,
                               QObject* parent)
    : QObject(parent), m_kind(kind), m_drag(drag), m_queues(queues), m_subscribers(subscribers), m_order(order)
{
}

qint32& DragSourceList::pressRow() { return m_kind == Kind::Queues ? m_drag.LigneACD : m_drag.LigneAbo; }
qint32& DragSourceList::pressCol() { return m_kind == Kind::Queues ? m_drag.ColACD : m_drag.ColAbo; }
bool& DragSourceList::ownFlag() { return m_kind == Kind::Queues ? m_drag.DragACDEnCours : m_drag.DragAboEnCours; }
bool& DragSourceList::otherFlag() { return m_kind == Kind::Queues ? m_drag.DragAboEnCours : m_drag.DragACDEnCours; }

void DragSourceList::load()
{
    // Row numbers from before the load no longer match the rows. Row 0 is outside the list, so
    // row() answers it with a blank row.
    pressRow() = 0;
    pressCol() = 0;
    m_rows.clear();
    if (m_kind == Kind::Queues) {
        // Queues are numbered from 1, subscribers below from 0.
        for (int i = 1; i <= m_queues.NbACD(); ++i) {
            const foundation::ACDRecord& r = m_queues.record(i);
            m_rows.push_back({r.NomACD, QString(), r.NumACD});
        }
    } else {
        for (qsizetype i = 0; i < m_subscribers.NbAbonnes(); ++i) {
            const calls::CallSubscriber a = m_subscribers.subscriberAt(i);
            // Virtual subscribers are left out, so a row number is not an index into the
            // subscriber table.
            if (!a.isVirtual)
                m_rows.push_back({a.mailboxNumber, a.Field1 + QLatin1Char(' ') + a.Field2, 0});
        }
    }
    m_sortColumn = m_kind == Kind::Queues ? 1 : 2;
    m_descending = false;
    sort();
}

ListRow DragSourceList::row(int r) const { return r >= 1 && r <= rowCount() ? m_rows.at(r - 1) : ListRow{}; }

void DragSourceList::sort()
{
    const auto key = [this](const ListRow& r) { return m_sortColumn == 2 ? r.col2 : r.col1; };
    // Descending order swaps the arguments instead of negating the result: negation would make
    // equal keys each come before the other, which std::stable_sort does not allow. Rows with
    // equal keys keep the order they had before the sort.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const ListRow& a, const ListRow& b) {
        return m_descending ? m_order.lessThan(key(b), key(a)) : m_order.lessThan(key(a), key(b));
    });
    Q_EMIT rowsChanged();
}

void DragSourceList::headerClick(int col)
{
    // Queues leave col2 empty, so only their first column can be sorted on.
    const int last = m_kind == Kind::Queues ? 1 : 2;
    if (col < 1 || col > last)
        return;
    // The order belongs to the sort key, whatever its column: the first click after the load
    // sorts descending.
    m_descending = !m_descending;
    // For subscribers, loaded ascending on column 2, a click on column 1 sorts it descending, and
    // a click on column 2 after that sorts ascending.
    m_sortColumn = col;
    sort();
}

void DragSourceList::press(int row, int col)
{
    pressRow() = row;
    pressCol() = col;
}

QString DragSourceList::dragStart()
{
    ownFlag() = true;
    // The two lists share one DragAbo, so clearing the other flag leaves a single source marked
    // for the drop.
    otherFlag() = false;
    return QString::number(pressRow());
}

void DragSourceList::dropOnItself() { ownFlag() = false; }

} // namespace dalvora::supervision
