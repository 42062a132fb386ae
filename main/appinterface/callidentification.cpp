/*
 * Writes a caller's identity into the call's record, then brings the views into line with it. Both
 * entry points set Texte before calling follow, which reads it back for the history row. Only
 * identify adds the customer code and can open the incoming-call window; identifyCrm builds its
 * row from the state label instead.
 */
#include "appinterface/callidentification.h"

#include "cti/communicationwindow.h"
#include "cti/correspondentports.h"
#include "cti/decoderports.h"
#include "cti/tabcom.h"

namespace dalvora::appinterface {

QString CallIdentification::text(const QString& name, const QString& firstName, const QString& company)
{
    // A first name shorter than three letters is kept whole: "Jo" ends the text with "Jo.", and an
    // empty one leaves just the dot.
    return company + QStringLiteral("  - ") + name + QStringLiteral("  ") + firstName.left(3) + u'.';
}

void CallIdentification::follow(qint32 index)
{
    if (m_v.systray.isSet())
        m_v.systray.setNewAppel(m_v.display.AfficherNumero(index, false));
    m_v.windows.Affichage_ecran_telephonique();
    const cti::ComRecord& r = m_v.callTable[index];
    m_v.journal.AjouterComHisto(QString(), r.RefCom, r.Numero, r.Texte, r.Etat);
}

void CallIdentification::identify(qint32 index, const QString& name, const QString& firstName, const QString& company)
{
    m_v.callTable[index].Texte = text(name, firstName, company);
    QString line = m_v.display.AfficherNumero(index, true);
    if (const QString& customerCode = m_v.callTable[index].CodeClient; !customerCode.isEmpty())
        line += QStringLiteral(" - ") + customerCode;
    // The exact tag: a prefix would let record 1 rename the row of record 10.
    if (const int item = m_v.list.findTag(QString::number(index)); item != 0)
        m_v.list.setText(item, line);
    follow(index);
    if (m_v.callTable[index].AffichageCom)
        m_v.windows.AffichageCallWindows(index, line);
}

void CallIdentification::identifyCrm(qint32 index, const QString& name, const QString& firstName,
                                        const QString& company)
{
    cti::ComRecord& r = m_v.callTable[index];
    r.Texte = text(name, firstName, company);
    // With label "A", called name "B" and text "C" the row reads "A B . C"; without a called name
    // it reads "A C".
    const QString line = r.NomAppele.isEmpty()
                              ? r.LibelleEtat + u' ' + r.Texte
                              : r.LibelleEtat + u' ' + r.NomAppele + QStringLiteral(" . ") + r.Texte;
    // Zero means the call has no row; the other views are still updated.
    if (const int item = m_v.list.findTag(QString::number(index)); item != 0)
        m_v.list.setText(item, line);
    follow(index);
}

} // namespace dalvora::appinterface
