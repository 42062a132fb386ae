#include "features/subscribergrid.h"

#include "features/forwardingpeers.h"

#include <algorithm>

namespace dalvora::features {

void SubscriberGrid::remplir(const ListeAbonnesRenvoi& abonnes)
{
    m_rows.clear();
    const qsizetype n = abonnes.NbAbonnes();
    for (qsizetype i = 0; i < n; ++i) {
        const AbonneRenvoi a = abonnes.abonne(i);
        if (!a.MasqueAbo)
            m_rows.push_back({a.NomAbo + u' ' + a.PrenomAbo, a.NumeroBV});
    }
    Q_EMIT changed();
}

void SubscriberGrid::trier(int colonne)
{
    m_descendant = !m_descendant;
    const auto cle = [colonne](const Row& r) -> const QString& { return colonne == 2 ? r.numero : r.nom; };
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
