/*
 * Turns the saved filter text into rows that can be ticked, and ticked rows back into text.
 * AfficheACD reads the setting and tests each marked group with inFilter; save writes what
 * filterText builds.
 */
#include "queues/queuefilter.h"

#include "foundation/acdtable.h"
#include "foundation/settings.h"
#include "foundation/textorder.h"
#include "queues/queuesettings.h"

#include <algorithm>

namespace dalvora::queues {

bool inFilter(const QString& filter, qint32 queue)
{
    // The bars on both sides keep queue 5 from matching inside "|15|52|".
    return filter.contains(QLatin1Char('|') + QString::number(queue) + QLatin1Char('|'));
}

QueueFilter::QueueFilter(const foundation::Settings& settings, const foundation::AcdTable& groups,
                         const foundation::TextOrder& order, QObject* parent)
    : QObject(parent), m_settings(settings), m_groups(groups), m_order(order)
{
}

std::vector<QueueFilterRow> QueueFilter::AfficheACD() const
{
    const QString filter = m_settings.LireParam(sections::kConfigAttente, keys::kFiltreAcd);
    std::vector<QueueFilterRow> rows;
    for (int i = 1; i <= m_groups.NbACD(); ++i) {
        const foundation::ACDRecord& group = m_groups.record(i);
        if (group.FlagACD)
            rows.push_back({group.NomACD, group.NumACD, inFilter(filter, group.NumACD)});
    }
    // Groups whose names compare equal keep the order of the group table.
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const QueueFilterRow& a, const QueueFilterRow& b) { return m_order.lessThan(a.name, b.name); });
    return rows;
}

QString QueueFilter::filterText(const std::vector<QueueFilterRow>& rows)
{
    // Each ticked row appends its number and a closing bar, so a bar before the first number can
    // only come from this starting text.
    QString text = values::kEmptyFilter;
    for (const QueueFilterRow& row : rows) {
        if (row.ticked)
            text += QString::number(row.queue) + QLatin1Char('|');
    }
    return text;
}

void QueueFilter::save(const std::vector<QueueFilterRow>& rows)
{
    m_settings.EcrireParam(sections::kConfigAttente, keys::kFiltreAcd, filterText(rows));
}

} // namespace dalvora::queues
