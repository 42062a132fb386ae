/*
 * Keeps the drawings, tooltips, buttons and data label shown for the kit phones, and tells
 * observers through changed() when one of them takes a new value. The drawing and tooltip methods
 * rely on nombreSegments to reject phone numbers, since 0 segments means there is no such phone.
 */
#include "kitvue.h"

namespace dalvora::appinterface {

int KitVue::nombreSegments(int telephone)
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

void KitVue::AfficherLiaisonKit(int index, bool visible, int n)
{
    afficherSegments(index, 1, n, visible);
}

void KitVue::afficherSegments(int index, int premier, int dernier, bool visible)
{
    const int nombre = nombreSegments(index);
    bool modifie = false;
    // For telephone 3, a request for 0 to 4 is cut to 1 to 3; index 0 of the array is unused.
    for (int s = qMax(premier, 1); s <= qMin(dernier, nombre); ++s) {
        modifie = modifie || m_segments[index][s] != visible;
        m_segments[index][s] = visible;
    }
    // Signalled after the loop, so observers read the complete drawing.
    if (modifie)
        Q_EMIT changed();
}

bool KitVue::segmentVisible(int telephone, int segment) const
{
    return segment >= 1 && segment <= nombreSegments(telephone) && m_segments[telephone][segment];
}

void KitVue::InfoBulleLigneKit(int index, const QString& texte)
{
    // An unknown phone and an unchanged text both end here, without a signal.
    if (nombreSegments(index) == 0 || m_infoBulles[index] == texte)
        return;
    m_infoBulles[index] = texte;
    Q_EMIT changed();
}

QString KitVue::infoBulle(int telephone) const
{
    return nombreSegments(telephone) == 0 ? QString() : m_infoBulles[telephone];
}

void KitVue::set(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void KitVue::setCdeComExt(bool visible) { set(m_comExt, visible); }
void KitVue::setCdeConsult(bool visible) { set(m_consult, visible); }
void KitVue::setCdeTrfData(bool visible) { set(m_trfData, visible); }
void KitVue::setCdeTransfertAppel(bool visible) { set(m_transfertAppel, visible); }

void KitVue::ReinitialiserScenario()
{
    // Goes through the setters so that only buttons that change send a signal, up to five in all
    // with the label.
    setCdeComExt(true);
    setCdeConsult(false);
    setCdeTrfData(false);
    setCdeTransfertAppel(false);
    setLabTrfData(QString());
}

void KitVue::setLabTrfData(const QString& texte)
{
    if (m_labTrfData == texte)
        return;
    m_labTrfData = texte;
    Q_EMIT changed();
}

} // namespace dalvora::appinterface
