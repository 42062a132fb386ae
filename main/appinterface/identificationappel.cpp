/*
 * Composes the caller's text, stores it in the call record, rewrites the call's row in the list,
 * then runs suivre, which reads the stored text back for the history. Both entry points keep this
 * order and differ in how the row is worded; only identifier goes on to the call window.
 */
#include "appinterface/identificationappel.h"

#include "cti/communicationwindow.h"
#include "cti/correspondentports.h"
#include "cti/decoderports.h"
#include "cti/tabcom.h"

namespace dalvora::appinterface {

QString IdentificationAppel::texte(const QString& nom, const QString& prenom, const QString& societe)
{
    // Company "ACME", name "NOM" and first name "Prenom" give "ACME  - NOM  Pre."; a shorter first
    // name is taken whole, and empty parts leave their separators in place.
    return societe + QStringLiteral("  - ") + nom + QStringLiteral("  ") + prenom.left(3) + u'.';
}

// Texte must already be stored in the record, since the history row copies it.
void IdentificationAppel::suivre(qint32 index)
{
    if (m_v.systray.isSet())
        m_v.systray.setNewAppel(m_v.affichage.AfficherNumero(index, false));
    m_v.fenetres.Affichage_ecran_telephonique();
    const cti::ComRecord& r = m_v.appels[index];
    m_v.journal.AjouterComHisto(QString(), r.RefCom, r.Numero, r.Texte, r.Etat);
}

void IdentificationAppel::identifier(qint32 index, const QString& nom, const QString& prenom, const QString& societe)
{
    m_v.appels[index].Texte = texte(nom, prenom, societe);
    QString ligne = m_v.affichage.AfficherNumero(index, true);
    if (const QString& donnees = m_v.appels[index].CodeClient; !donnees.isEmpty())
        ligne += QStringLiteral(" - ") + donnees;
    // The exact tag: a prefix would let record 1 rename the row of record 10.
    if (const int item = m_v.liste.findTag(QString::number(index)); item != 0)
        m_v.liste.setText(item, ligne);
    suivre(index);
    if (m_v.appels[index].AffichageCom)
        m_v.fenetres.AffichageCallWindows(index, ligne);
}

void IdentificationAppel::identifierCrm(qint32 index, const QString& nom, const QString& prenom,
                                        const QString& societe)
{
    cti::ComRecord& r = m_v.appels[index];
    r.Texte = texte(nom, prenom, societe);
    // The called name and its " . " appear only when NomAppele is filled.
    const QString ligne = r.NomAppele.isEmpty()
                              ? r.LibelleEtat + u' ' + r.Texte
                              : r.LibelleEtat + u' ' + r.NomAppele + QStringLiteral(" . ") + r.Texte;
    // Item 0 means the call has no row; the remaining steps still run.
    if (const int item = m_v.liste.findTag(QString::number(index)); item != 0)
        m_v.liste.setText(item, ligne);
    suivre(index);
}

} // namespace dalvora::appinterface
