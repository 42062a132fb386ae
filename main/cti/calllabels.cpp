/*
 * Copies up to ten list items into labels 1 to 10, hides the unused ones and moves the marker to
 * the selected one; changed() then announces the new contents. A click goes back to the list by
 * tag, not by position.
 */
#include "calllabels.h"

#include "cti/communicationwindow.h"

namespace dalvora::cti {

CallLabels::CallLabels(CommunicationList& list, QObject* parent) : QObject(parent), m_list(list) {}

void CallLabels::setGeometryTwips(const std::array<int, kLabelCount>& bottomLabels, int lineMax)
{
    // Shifted by one: bottomLabels[0] belongs to label 1.
    std::copy(bottomLabels.begin(), bottomLabels.end(), m_bottom.begin() + 1);
    m_lineMax = lineMax;
}

const CallLabels::Label& CallLabels::CallRef(int i) const { return inRange(i) ? m_labels[i] : m_blank; }

void CallLabels::wipe(int i)
{
    m_labels[i].caption.clear();
    m_labels[i].visible = false;
    m_labels[i].timeVisible = false;
}

void CallLabels::Affichage_ecran_telephonique()
{
    const int n = m_list.count();
    // With three items, labels 4 to 10 are wiped; with ten or more, none.
    for (int i = qMin(n, kLabelCount) + 1; i <= kLabelCount; ++i)
        wipe(i);
    if (n == 0) {
        Q_EMIT changed();
        return;
    }
    for (int i = 1; i <= qMin(n, kLabelCount); ++i) {
        const CommunicationList::Item& item = m_list.item(i);
        Label& label = m_labels[i];
        label.tag = item.tag;
        label.caption = item.text;
        label.visible = m_bottom[i] < m_lineMax;
        label.timeVisible = label.visible;
    }
    // A selection beyond the tenth item has no label: the marker stays where it was.
    if (const int k = m_list.selected(); inRange(k)) {
        m_marker.label = k;
        m_marker.top = m_bottom[k] - kMarkerRaise;
        m_marker.visible = m_labels[k].visible;
        m_marker.tag = QString::number(k);
    }
    Q_EMIT changed();
}

void CallLabels::CallRef_Click(int i)
{
    if (!inRange(i) || !m_labels[i].visible || m_labels[i].tag.isEmpty())
        return;
    // A result of 0 means no item has that tag, and the selection stays.
    if (const int item = m_list.findTag(m_labels[i].tag))
        m_list.select(item);
}

} // namespace dalvora::cti
