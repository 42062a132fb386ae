/*
 * Turns clicks on the kit window into simulated server events on the call references held by the
 * kit lines. A phone click goes through SimulerAppelEntrant, which picks the action from the
 * line's state, and each action sets the state that gives the next click its meaning. The
 * colleague buttons run in sequence: CdeComExt_Click links phones 1 and 3, CdeConsult_Click calls
 * the agent from phone 3, then data may be sent and the caller transferred. State, reference,
 * drawn link and tooltip must change together.
 */
#include "kitcorrespondants.h"

#include "cti/tabcom.h"
#include "foundation/texts.h"
#include "kitbulles.h"
#include "kitdata.h"
#include "kitdemande.h"
#include "kitevenements.h"
#include "kitsaisie.h"
#include "kitvue.h"

namespace dalvora::appinterface {

using namespace etatkit;

namespace {
// Replaces the caller's number in the alerting event when emu_checkcallAutomate is true.
const QString kAutomate = QStringLiteral("Automate");
const QString kAttenteAcd = QStringLiteral("10 s");
const QString kTypeAcd = QStringLiteral("CallAcd");
} // namespace

KitCorrespondants::KitCorrespondants(KitData& data, KitVue& vue, const KitSaisie& saisie, KitBulles& bulles,
                                     KitEvenements& evenements, const cti::TabCom& appels,
                                     const foundation::Texts& texts, KitDemande* demande)
    : m_data(data), m_vue(vue), m_saisie(saisie), m_bulles(bulles), m_ev(evenements), m_appels(appels),
      m_texts(texts), m_demande(demande)
{
}

void KitCorrespondants::CdeTel_Click(int telephone)
{
    switch (telephone) {
    case 1:
        SimulerAppelEntrant(1, m_saisie.Tel(1), m_saisie.SDATel());
        break;
    case 2:
        SimulerAppelEntrant(2, QStringLiteral("0") + m_saisie.Tel(2), m_saisie.SDATel());
        break;
    case 3:
        SimulerAppelEntrant(3, m_saisie.Tel(3), kPosteCollegue);
        break;
    default:
        break;
    }
}

// The state alone decides the action: a free phone calls the agent, one the agent is ringing
// answers, an engaged one hangs up. An index that is not a phone is ignored.
void KitCorrespondants::SimulerAppelEntrant(int index, const QString& numero, const QString& sda)
{
    if (!KitData::estTelephone(index))
        return;
    switch (m_data.ligne(index).Etat) {
    case kLibre:
        appelerAgent(index, numero, sda);
        break;
    case kSonne:
        m_ev.evenement(csta::kEstablished, m_data.ligne(index).RefCom, {numero});
        m_data.ligne(index).Etat = kOccupe;
        m_bulles.occupe(index);
        break;
    case kOccupe:
        // The event needs the reference, so it goes out before the line's copy is reset to 0.
        m_ev.evenement(csta::kClearCall, m_data.ligne(index).RefCom);
        m_data.ligne(index).RefCom = 0;
        m_vue.AfficherLiaisonKit(index, false, 3);
        m_data.ligne(index).Etat = kLibre;
        m_bulles.libre(index);
        break;
    case kConference:
        quitterConference(index);
        break;
    case kEntreEux:
        raccrocherEntreEux();
        break;
    case kCollegueAppelle:
    case kCollegueRepondu:
        raccrocherScenario();
        break;
    default:
        break;
    }
}

// The reference is stored in the line before any event is sent, so the line can already be found
// by it while the event is handled. References stop at 9998, so the cast to qint16 loses nothing.
void KitCorrespondants::appelerAgent(int i, const QString& numero, const QString& sda)
{
    const qint32 r = m_data.NouvelleRefComKit();
    m_data.ligne(i).RefCom = static_cast<qint16>(r);
    // With a call already in the table the new one is queued, with the two numbers only; the
    // automatic answer and the ACD fields belong to the alerting branch.
    if (m_appels.PremiereCom() != 0) {
        m_ev.evenement(csta::kQueue, r, {numero, sda});
    } else {
        const bool automate = m_saisie.emu_checkcallAutomate();
        const bool acd = m_saisie.emu_CheckTypeCall();
        // Gives an empty field for an ordinary call, so the alerting event has eleven fields
        // either way and each keeps its position: "10 s" or nothing is the sixth, "CallAcd" or
        // nothing the seventh.
        const auto champAcd = [&](KitSaisie::Champ c) { return acd ? m_saisie.champ(c) : QString(); };
        m_ev.evenement(csta::kAlerting, r,
                       {automate ? kAutomate : numero, sda, kPosteAgent, QString(), QString(),
                        acd ? kAttenteAcd : QString(), acd ? kTypeAcd : QString(),
                        champAcd(KitSaisie::Script), champAcd(KitSaisie::Ticket),
                        champAcd(KitSaisie::IdAcd), champAcd(KitSaisie::Acd)});
        // The dialler's call is answered at once.
        if (automate)
            m_ev.evenement(csta::kEstablished, r, {numero});
    }
    m_vue.AfficherLiaisonKit(i, true, 3);
    // The line counts as engaged while the agent is still being rung, so a second click on the
    // phone gives the call up.
    m_data.ligne(i).Etat = kOccupe;
    m_bulles.occupe(i);
}

void KitCorrespondants::quitterConference(int i)
{
    const qint32 r = m_data.ligne(i).RefCom;
    m_ev.evenement(csta::kConnectionClear, r);
    m_data.ligne(i).RefCom = 0;
    m_data.ligne(i).Etat = kLibre;
    m_bulles.libre(i);
    m_vue.AfficherLiaisonKit(i, false, 3);
    // A conference reference is never 0: 0 would name every idle line.
    const int j = r == 0 ? 0 : m_data.LigneKitParRefCom(r);
    // No other kit phone was in the conference, so there is no call to set up again.
    if (j == 0)
        return;
    const qint32 n = m_data.NouvelleRefComKit();
    m_data.ligne(j).RefCom = static_cast<qint16>(n);
    m_ev.evenement(csta::kEstablished, n, {m_data.ligne(j).Numero});
    m_data.ligne(j).Etat = kOccupe;
    m_bulles.occupe(j);
}

// Sends no event: the two phones were talking without the agent.
void KitCorrespondants::raccrocherEntreEux()
{
    m_vue.afficherSegments(1, 2, 4, false);
    for (int i : {1, 3}) {
        m_data.ligne(i).Etat = kLibre;
        m_data.ligne(i).RefCom = 0;
    }
    m_vue.ReinitialiserScenario();
    m_bulles.libre(1);
    m_bulles.libre(3);
}

void KitCorrespondants::raccrocherScenario()
{
    m_vue.afficherSegments(1, 2, 4, false);
    m_data.ligne(1).Etat = kLibre;
    m_data.ligne(1).RefCom = 0;
    m_data.ligne(3).Etat = kLibre;
    const qint32 r3 = m_data.ligne(3).RefCom;
    m_data.ligne(3).RefCom = 0;
    m_vue.ReinitialiserScenario();
    m_ev.evenement(csta::kConnectionClear, r3);
    m_vue.AfficherLiaisonKit(3, false, 3);
    m_bulles.libre(1);
    m_bulles.libre(3);
}

// The button has two uses: with phones 1 and 3 free it links them under one shared reference,
// without an event; with phone 3 ringing it answers the agent's call. In any other state it does
// nothing.
void KitCorrespondants::CdeComExt_Click()
{
    if (m_data.ligne(3).Etat == kLibre && m_data.ligne(1).Etat == kLibre) {
        const qint32 r = m_data.NouvelleRefComKit();
        m_data.ligne(3).RefCom = static_cast<qint16>(r);
        m_data.ligne(1).RefCom = static_cast<qint16>(r);
        m_data.ligne(3).Etat = kEntreEux;
        m_data.ligne(1).Etat = kEntreEux;
        m_vue.afficherSegments(1, 2, 4, true);
        m_vue.setCdeComExt(false);
        m_vue.setCdeConsult(true);
        m_bulles.entreEux(1);
        m_bulles.entreEux(3);
    } else if (m_data.ligne(3).Etat == kSonne) {
        const qint32 r = m_data.ligne(3).RefCom;
        m_ev.evenement(csta::kReponseCollegue, r);
        m_ev.evenement(csta::kEstablished, r, {kPosteCollegue});
    }
}

void KitCorrespondants::CdeConsult_Click()
{
    const qint32 r = m_data.NouvelleRefComKit();
    m_data.ligne(3).RefCom = static_cast<qint16>(r);
    m_ev.evenement(m_appels.PremiereCom() != 0 ? csta::kQueue : csta::kAlerting, r,
                   {m_data.ligne(3).Numero, kPosteAgent});
    m_vue.AfficherLiaisonKit(3, true, 3);
    m_data.ligne(3).Etat = kCollegueAppelle;
    m_data.ligne(1).Etat = kCollegueAppelle;
    m_vue.setCdeTrfData(true);
    m_vue.setCdeTransfertAppel(true);
    m_vue.setCdeConsult(false);
}

void KitCorrespondants::CdeTransfertAppel_Click()
{
    const qint32 o = m_data.ligne(3).RefCom;
    const qint32 n = m_data.NouvelleRefComKit();
    // Stored before event 17 names it, so that a nested clear finds the line.
    m_data.ligne(1).RefCom = static_cast<qint16>(n);
    m_ev.evenement(csta::kTransferred, o, {QString::number(n), m_data.ligne(1).Numero});
    m_data.ligne(1).Etat = kOccupe;
    m_bulles.occupe(1);
    m_vue.AfficherLiaisonKit(1, false, 4);
    m_vue.AfficherLiaisonKit(1, true, 3);
    m_vue.AfficherLiaisonKit(3, false, 3);
    m_data.ligne(3).Etat = kLibre;
    m_data.ligne(3).RefCom = 0;
    m_bulles.libre(3);
    m_vue.ReinitialiserScenario();
}

void KitCorrespondants::CdeTrfData_Click()
{
    std::optional<QString> texte;
    if (m_demande)
        texte = m_demande->demanderTexte(m_texts.ReadString(textids::kDataToSendWithCall), m_texts.ReadString(textids::kDataTransfer));
    m_ev.evenement(csta::kTransferedData, m_data.ligne(3).RefCom, {texte.value_or(QString())});
}

} // namespace dalvora::appinterface
