/*
 * Holds the kit window's display state and emits changed() only when a value really differs, so
 * repeated calls cause no refresh. segmentCount doubles as the range check: a phone outside 1-3
 * has 0 segments, and the drawing and tooltip methods then leave the arrays untouched.
 */
#include "kitview.h"

namespace dalvora::appinterface {

int KitView::segmentCount(int telephone)
{
    switch (telephone) {
    case 1:
        return 4;
    case 2:
    case 3:
        return 3;
    default:
        return 0;
    }
}

void KitView::AfficherLiaisonKit(int index, bool visible, int n)
{
    showSegments(index, 1, n, visible);
}

void KitView::showSegments(int index, int first, int last, bool visible)
{
    const int count = segmentCount(index);
    bool changedNumber = false;
    // Clamping lets callers ask for too much: segments 1 to 4 of phone 2 become 1 to 3, and an
    // unknown phone gives an empty loop.
    for (int s = qMax(first, 1); s <= qMin(last, count); ++s) {
        changedNumber = changedNumber || m_segments[index][s] != visible;
        m_segments[index][s] = visible;
    }
    // One signal covers the whole range, sent once all segments are stored.
    if (changedNumber)
        Q_EMIT changed();
}

bool KitView::segmentVisible(int telephone, int segment) const
{
    // The bounds are tested first, so the array is never indexed out of range.
    return segment >= 1 && segment <= segmentCount(telephone) && m_segments[telephone][segment];
}

void KitView::InfoBulleLigneKit(int index, const QString& text)
{
    if (segmentCount(index) == 0 || m_toolTips[index] == text)
        return;
    m_toolTips[index] = text;
    Q_EMIT changed();
}

QString KitView::toolTipText(int telephone) const
{
    return segmentCount(telephone) == 0 ? QString() : m_toolTips[telephone];
}

void KitView::set(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void KitView::setCdeComExt(bool visible) { set(m_comExt, visible); }
void KitView::setCdeConsult(bool visible) { set(m_consult, visible); }
void KitView::setCdeTrfData(bool visible) { set(m_trfData, visible); }
void KitView::setCdeTransfertAppel(bool visible) { set(m_transfertAppel, visible); }

void KitView::resetScenario()
{
    // Each setter signals for itself, so observers may see intermediate states.
    setCdeComExt(true);
    setCdeConsult(false);
    setCdeTrfData(false);
    setCdeTransfertAppel(false);
    setLabTrfData(QString());
}

void KitView::setLabTrfData(const QString& text)
{
    if (m_labTrfData == text)
        return;
    m_labTrfData = text;
    Q_EMIT changed();
}

} // namespace dalvora::appinterface
