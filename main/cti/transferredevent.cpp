#include "transferredevent.h"

#include "common/calltypes.h"
#include "common/fields.h"
#include "cti/callannouncements.h"
#include "cti/communicationwindow.h"
#include "cti/decodersettings.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/texts.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace dalvora::cti {

namespace {
const QString kAutomate = QStringLiteral("Automate");
} // namespace

void TransferredEvent::protocoleTexte(qint32 index)
{
    const DecoderServices& s = m_tools.s;
    if (m_tools.zoiperActif() && m_tools.record(index).IdAppelZoiper == 0)
        m_tools.record(index).IdAppelZoiper = s.softphone->Fct_FindComActive();
    s.calls.TamponnerCom(index);
    CallAnnouncements& a = s.annonces;
    if (!a.TrfComSipTopMs)
        return;
    if (s.clock.nowMs() - *a.TrfComSipTopMs <= s.durations.trfComSipAge) {
        m_tools.record(index).IdEnregistrement = a.TrfComSipIdEnregistrement;
        m_tools.record(index).IdAppel = QString::number(a.TrfComSipIdAppel);
        a.TrfComSipIdAppel = 0;
        a.TrfComSipIdEnregistrement = 0;
    }
    a.TrfComSipTopMs.reset();
}

void TransferredEvent::appelAutomate(qint32 index)
{
    CallAnnouncements& a = m_tools.s.annonces;
    ComRecord& r = m_tools.record(index);
    if (r.Numero.isEmpty())
        r.Numero = a.InfoAppelACD1;
    if (r.Texte.isEmpty())
        r.Texte = a.InfoAppelACD2;
    if (r.IdEnregistrement == 0)
        r.IdEnregistrement = a.InfoAppelACD3;
    if (r.NumACDAutomate == 0)
        r.NumACDAutomate = a.InfoAppelACD4;
    a.viderAppelAutomate();
    r.TypeAppel = typeappel::kAutomate;
}

void TransferredEvent::etatApresTransfert(Decoding& d, qint32 index, qint32 etatAvant)
{
    const DecoderServices& s = m_tools.s;
    ComRecord& r = m_tools.record(index);
    switch (etatAvant) {
    case etat::kCommunication: {
        r.Etat = etat::kCommunication;
        r.LibelleEtat = m_tools.libelle(textids::kConnected);
        m_tools.boutonEnregistreur(index);
        if (m_tools.record(index).Texte.isEmpty()) {
            QString numero = m_tools.record(index).Numero;
            const QString nom = s.crm.RechercheNomContact(numero, index);
            m_tools.record(index).Numero = numero;
            m_tools.record(index).Texte = nom;
        }
        if (m_tools.paramOui(decoderkeys::kFicheOutlook) && m_tools.record(index).NomACD.isEmpty())
            s.crm.OuvrirClientOutLookTel(m_tools.record(index).Numero, QString(), index, true);
        break;
    }
    case etat::kMusic:
        if (d.fields.next().isEmpty()) {
            r.Etat = etat::kCommunication;
            s.rights.clearLigneEcoute();
            m_tools.record(index).LibelleEtat = m_tools.libelle(textids::kConnected);
            s.applications.EnvoyerCommunicationTelephonique(m_tools.record(index).Numero,
                                                            m_tools.record(index).NumeroAppele);
            m_tools.boutonEnregistreur(index);
        } else {
            r.Etat = etat::kAppelEnCours;
            r.LibelleEtat = m_tools.libelle(textids::kRingingAtOtherEnd);
            s.applications.EnvoyerCommunicationTelephonique(r.Numero, r.NumeroAppele);
        }
        break;
    case etat::kSonnerie:
        r.Etat = etat::kSonnerie;
        r.LibelleEtat = m_tools.libelle(r.Numero.trimmed().isEmpty() ? textids::kCallStateCall : textids::kCallStateCallFrom);
        s.applications.EnvoyerAppelTelephonique(r.Numero, r.NumeroAppele);
        if (m_tools.paramOui(decoderkeys::kFicheOutlook) && m_tools.record(index).NomACD.isEmpty())
            s.crm.OuvrirClientOutLookTel(m_tools.record(index).Numero, QString(), index, false);
        if (m_tools.paramOui(decoderkeys::kInfoAppelEntrant))
            s.windows.AffichageCallWindows(index, s.display.AfficherNumero(index, true));
        break;
    case etat::kQueue:
        r.Etat = etat::kQueue;
        r.LibelleEtat = m_tools.libelle(textids::kQueued);
        break;
    default:
        break;
    }
}

Suite TransferredEvent::Transferred(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    qint32 idx = d.index;
    qint32 seconde = 0;
    QStringView numeroEvt;
    if (m_tools.record(idx).Etat == etat::kIdle) {
        s.calls.SupprimerCom(idx);
        m_tools.removeItem(idx);
        seconde = platform::toInt32(d.fields.next()).value_or(0);
        idx = seconde != 0 ? s.calls.ChercherComParRefCom(seconde) : 0;
        if (idx == 0)
            return Suite::Stop;
        numeroEvt = d.fields.next();
    } else {
        seconde = platform::toInt32(d.fields.next()).value_or(0);
        numeroEvt = d.fields.next();
        // Without a usable second reference the call stays under its own.
        if (seconde == 0)
            seconde = m_tools.record(idx).RefCom;
    }
    const QStringView device = d.fields.next();
    const ComRecord& avant = m_tools.record(idx);
    const qint32 etatAvant = avant.Etat;
    const QString codeClient = avant.CodeClient;
    const QString numeroAppele = avant.NumeroAppele;
    const qint32 refAvant = avant.RefCom;
    const QString nomAcd = avant.NomACD;

    const bool nouvelleRef = seconde != refAvant;
    if (nouvelleRef) {
        // Two records under one reference would leave one that no event ends.
        const qint32 autre = s.calls.ChercherComParRefCom(seconde);
        if (autre > 0 && autre != idx) {
            m_tools.removeItem(autre);
            s.calls.SupprimerCom(autre);
        }
        s.journal.ChangeHistoCom(refAvant, seconde);
        m_tools.removeItem(idx);
        s.calls.SupprimerCom(idx);
        idx = s.calls.AllouerCom();
        if (idx == 0) {
            s.logs.LogErreur(QStringLiteral(" AllouerCom "),
                             QStringLiteral("Aucun enregistrement libre pour l'appel ") + QString::number(seconde));
            return Suite::Refresh;
        }
        m_tools.record(idx).RefCom = seconde;
    } else {
        idx = s.calls.ChercherComParRefCom(refAvant);
        if (idx == 0)
            return Suite::Stop;
        m_tools.record(idx).Texte.clear();
    }
    d.index = idx;

    if (s.rights.Flag_ProtocoleTexte())
        protocoleTexte(idx);
    const bool automate = numeroEvt == kAutomate;
    if (automate)
        appelAutomate(idx);
    if (nouvelleRef) {
        CommunicationList& list = s.communication.ListView1();
        const int item = list.add();
        list.setSubItem(item, QString());
        list.setTag(item, platform::decimal(idx));
    }
    if (!automate)
        m_tools.record(idx).Numero = numeroEvt.toString();
    s.display.NormaliserNumero(idx);
    {
        ComRecord& r = m_tools.record(idx);
        r.DeviceCom = device.toString();
        r.CodeClient = codeClient;
        r.NumeroAppele = numeroAppele;
        r.NomACD = nomAcd;
        if (r.TypeAppel == typeappel::kInconnu)
            r.TypeAppel = typeappel::kTransfere;
    }
    etatApresTransfert(d, idx, etatAvant);

    if (automate) {
        m_tools.record(idx).Entrant = false;
        m_tools.histo(common::calltype::kAut, idx);
        m_tools.setItemText(idx, s.display.AfficherNumero(idx, true));
        return Suite::CommonEnd;
    }
    if (const std::optional<QString> texte = s.applications.texteAppelFictif(m_tools.record(idx).RefCom))
        m_tools.record(idx).Texte = *texte;
    m_tools.evtCsta(QStringLiteral("17"), refAvant, m_tools.record(idx).Numero,
                    QString::number(m_tools.record(idx).RefCom));
    m_tools.record(idx).Entrant = true;
    m_tools.histo(common::calltype::kTr, idx);
    if (m_tools.record(idx).CodeClient.isEmpty()) {
        m_tools.setItemText(idx, s.display.AfficherNumero(idx, true));
    } else {
        m_tools.evtCsta(QStringLiteral("18"), m_tools.record(idx).RefCom, m_tools.record(idx).CodeClient);
        m_tools.setItemText(idx, s.display.AfficherNumero(idx, true) + QLatin1Char('-') +
                                     m_tools.record(idx).CodeClient);
    }
    return Suite::CommonEnd;
}

} // namespace dalvora::cti
