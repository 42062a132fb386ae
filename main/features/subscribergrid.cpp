#include "features/subscribergrid.h"

#include "features/forwardingpeers.h"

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

void SubscriberGrid::trier(int column)
{
    m_descendant = !m_descendant;
    const auto cle = [column](const Row& r) -> const QString& { return column == 2 ? r.numero : r.nom; };
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
        const int c = QString::compare(cle(a), cle(b), Qt::CaseInsensitive);
        return m_descendant ? c > 0 : c < 0;
    });
    Q_EMIT changed();
}

QString SubscriberGrid::numero(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].numero : QString();
}

} // namespace dalvora::features
