/*
 * Holds the rows of subscribers a user can pick as a destination. fill() copies the visible
 * subscribers, sortBy() reorders those copies in place, and numberValue() reads by current
 * position, so a row index is valid only until the next fill or sort.
 */
#include "features/subscribergrid.h"

#include "features/forwardingpeers.h"
#include "foundation/textorder.h"

#include <algorithm>

namespace dalvora::features {

void SubscriberGrid::fill(const ForwardingSubscriberList& subscribers)
{
    m_rows.clear();
    const qsizetype n = subscribers.NbAbonnes();
    for (qsizetype i = 0; i < n; ++i) {
        const ForwardingSubscriber a = subscribers.subscriber(i);
        if (!a.MasqueAbo)
            m_rows.push_back({a.NomAbo + u' ' + a.PrenomAbo, a.NumeroBV});
    }
    Q_EMIT changed();
}

void SubscriberGrid::sortBy(int column)
{
    // One direction is shared by both columns and fill() does not reset it. From a new grid, a
    // click on column 1 sorts names descending, and a click on column 2 then sorts numbers
    // ascending.
    m_descendant = !m_descendant;
    const auto key = [column](const Row& r) -> const QString& { return column == 2 ? r.numberValue : r.nameText; };
    // The stable sort keeps rows with equal keys in their previous order, so an earlier sort by
    // the other column survives within them.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
        const int c = m_order.compare(key(a), key(b));
        return m_descendant ? c > 0 : c < 0;
    });
    Q_EMIT changed();
}

QString SubscriberGrid::numberValue(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].numberValue : QString();
}

} // namespace dalvora::features
