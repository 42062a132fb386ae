/*
 * Plays the telephony server: it takes a command text, finds the kit lines concerned and answers
 * with the events the decoder expects. The first field chooses a handler, which takes its own
 * fields off the same string. Lines are found through RefCom, so handlers store a reference before
 * an event can bring it back and reset it to 0 when the call leaves the agent. Etat, bubbles and
 * links are updated beside the events.
 */
#include "kitserveursimule.h"

#include "common/fields.h"
#include "cti/tabcom.h"
#include "kitbulles.h"
#include "kitdata.h"
#include "kitevenements.h"
#include "kitform.h"
#include "kitsaisie.h"
#include "kitvue.h"
#include "platform/numbers.h"

namespace dalvora::appinterface {

using namespace etatkit;

namespace {

// A reference argument: an empty or non-numeric field reads as 0.
qint64 reference(QString& args)
{
    // Takes the field off args, so successive calls must follow the order of the fields in the
    // command.
    return platform::valInteger(common::ExtraireChamp(args));
}

// A number argument: 11 characters are an outside-line prefix and a ten-digit number.
QString numero(QString& args)
{
    QString n = common::ExtraireChamp(args);
    // "00145453030" has 11 characters and becomes "0145453030", the form in which the kit's
    // numbers are stored; "102" passes unchanged.
    if (n.size() == 11)
        n = n.right(10);
    return n;
}

} // namespace

KitServeurSimule::KitServeurSimule(KitData& data, KitVue& vue, const KitSaisie& saisie, KitBulles& bulles,
                                   KitEvenements& evenements, const cti::TabCom& appels, KitForm& form)
    : m_data(data), m_vue(vue), m_saisie(saisie), m_bulles(bulles), m_ev(evenements), m_appels(appels),
      m_form(form)
{
}

void KitServeurSimule::SimulerServeurCTI(const QString& text)
{
    // The simulator works on the kit window's state: its first access loads it.
    m_form.Charger();
    // A working copy, which the handlers use up field by field.
    QString args = text;
    const QString code = common::ExtraireChamp(args);
    // A code without a branch here is ignored and no event answers it.
    if (code == u"01")
        appeler(args);
    else if (code == u"02")
        repondre(args);
    else if (code == u"03")
        mettreEnAttente(args);
    else if (code == u"04")
        reprendre(args);
    else if (code == u"05")
        liberer(args);
    else if (code == u"06")
        transferer(args);
    else if (code == u"07")
        alterner(args);
    else if (code == u"08")
        conferencer(args);
    else if (code == u"09")
        rediriger(args);
    else if (code == u"11")
        consulter(args);
    else if (code == u"12")
        finirConsultation(args);
    else if (code == u"13")
        transfererAvecDonnees(args);
    else if (code == u"16")
        transfererClavier(args);
    else if (code == u"18")
        commandeFenetre();
}

// Compares with the input texts, while callers then look the line up in KitData. The numbers held
// in both places must therefore agree, or a number accepted here has no line.
bool KitServeurSimule::estNumeroKit(const QString& n) const
{
    return n == m_saisie.Tel(1) || n == m_saisie.Tel(2) || n == m_saisie.Tel(3);
}

// Frees a line without an event, for a caller that has already told the decoder.
void KitServeurSimule::libererLigne(int i)
{
    m_vue.AfficherLiaisonKit(i, false, 3);
    m_data.ligne(i).RefCom = 0;
    m_bulles.libre(i);
    m_data.ligne(i).Etat = kLibre;
}

// Does not store n: the caller must have put it in the line's RefCom first, so that a command
// arriving during the event finds the line.
void KitServeurSimule::sonner(int k, qint32 n, const QString& num)
{
    m_ev.evenement(csta::kDelivered, n, {num});
    m_data.ligne(k).Etat = kSonne;
    m_bulles.sonne(k);
    m_vue.AfficherLiaisonKit(k, true, 3);
}

void KitServeurSimule::appeler(QString& args)
{
    const QString num = numero(args);
    if (!estNumeroKit(num)) {
        // Even a refused call needs a reference of its own, as the event is filed under it.
        m_ev.evenement(csta::kFailed, m_data.NouvelleRefComKit(), {num});
        return;
    }
    const int i = m_data.LigneKitParNumero(num);
    const qint32 r = m_data.NouvelleRefComKit();
    // A line in use keeps its reference; overwriting it would cut its running call off from later
    // commands.
    if (m_data.ligne(i).Etat == kLibre)
        m_data.ligne(i).RefCom = static_cast<qint16>(r);
    // Phone 3 is the colleague's station and gets no event 13; phones 1 and 2 do.
    if (i != 3)
        m_ev.evenement(csta::kNetworkReached, r, {num});
    if (m_data.ligne(i).Etat == kLibre)
        sonner(i, r, num);
    else
        m_ev.evenement(csta::kFailed, r, {num});
}

// Holds the call at the given index of the call table. Index 0 means there was none, and a call
// that belongs to no kit line is left alone.
void KitServeurSimule::mettreEnAttenteComEnCours(qint32 indexCom)
{
    if (indexCom == 0)
        return;
    const int j = m_data.LigneKitParRefCom(m_appels.RefComParIndex(indexCom));
    if (j == 0)
        return;
    m_data.ligne(j).Etat = kOccupe;
    m_ev.evenement(csta::kHoldMe, m_data.ligne(j).RefCom);
}

void KitServeurSimule::repondre(QString& args)
{
    const qint64 r = reference(args);
    const int i = m_data.LigneKitParRefCom(r);
    if (i == 0)
        return;
    const QString n = m_data.NumeroLigneKit(i);
    // Read before the event goes out, so that c is the call that was current until now and not the
    // one being answered.
    const qint32 c = m_appels.ChercherComEnCours();
    m_ev.evenement(csta::kEstablished, r, {n});
    // The colleague's call has a state of its own, which liberer() tests to decide whether the
    // caller on phone 1 goes too.
    if (m_data.ligne(i).Etat == kCollegueAppelle)
        m_data.ligne(3).Etat = kCollegueRepondu;
    else
        m_data.ligne(i).Etat = kOccupe;
    m_bulles.occupe(i);
    mettreEnAttenteComEnCours(c);
}

void KitServeurSimule::mettreEnAttente(QString& args)
{
    const qint64 r = reference(args);
    if (m_data.LigneKitParRefCom(r) != 0)
        m_ev.evenement(csta::kHoldMe, r);
}

void KitServeurSimule::reprendre(QString& args)
{
    const qint64 r = reference(args);
    if (m_data.LigneKitParRefCom(r) == 0)
        return;
    // Taken before the retrieval for the same reason as in repondre(): this is the call that must
    // give way.
    const qint32 c = m_appels.ChercherComEnCours();
    m_ev.evenement(csta::kRetrieved, r);
    mettreEnAttenteComEnCours(c);
}

void KitServeurSimule::liberer(QString& args)
{
    const qint64 r = reference(args);
    const int i = m_data.LigneKitParRefCom(r);
    if (i == 0)
        return;
    if (m_data.ligne(i).Etat == kCollegueRepondu) {
        // The agent hangs up on the colleague: the colleague's caller goes too.
        m_data.ligne(1).RefCom = 0;
        m_data.ligne(1).Etat = kLibre;
        m_bulles.libre(1);
        m_vue.AfficherLiaisonKit(1, false, 4);
        m_vue.ReinitialiserScenario();
    }
    // Cleared before the event, and so that the search at the end can find the other line with the
    // same reference.
    m_data.ligne(i).RefCom = 0;
    m_ev.evenement(csta::kConnectionClear, r);
    m_vue.AfficherLiaisonKit(i, false, 3);
    m_data.ligne(i).Etat = kLibre;
    m_bulles.libre(i);
    // The other party of a conference.
    if (const int j = m_data.LigneKitParRefCom(r); j != 0 && j != i)
        libererLigne(j);
}

void KitServeurSimule::transferer(QString& args)
{
    for (int k = 0; k < 2; ++k) {
        const qint64 ref = reference(args);
        const int i = m_data.LigneKitParRefCom(ref);
        // An unknown first reference must not keep the second from being handled.
        if (i == 0)
            continue;
        m_ev.evenement(csta::kConnectionClear, ref);
        m_vue.afficherSegments(i, 1, 1, false);
        m_data.ligne(i).RefCom = 0;
    }
}

void KitServeurSimule::alterner(QString& args)
{
    const qint64 a = reference(args);
    const qint64 b = reference(args);
    // "07|4|5|" retrieves 4 and holds 5. A reference of 0 stands for an absent field and sends
    // nothing.
    if (a != 0)
        m_ev.evenement(csta::kRetrieved, a);
    if (b != 0)
        m_ev.evenement(csta::kHoldMe, b);
}

// Replaces two calls by one. For references 4 and 5, 4 is cleared, both lines take a new
// reference, say 6, the conference event names 6 with both numbers, and then 5 is cleared.
void KitServeurSimule::conferencer(QString& args)
{
    const qint64 refA = reference(args);
    const qint64 refB = reference(args);
    const int a = m_data.LigneKitParRefCom(refA);
    if (a == 0)
        return;
    m_ev.evenement(csta::kConnectionClear, refA);
    m_data.ligne(a).Etat = kConference;
    m_bulles.conference(a);
    // Reset so that the search for refB cannot return line a again.
    m_data.ligne(a).RefCom = 0;
    const int b = m_data.LigneKitParRefCom(refB);
    if (b == 0)
        return;
    const qint32 r = m_data.NouvelleRefComKit();
    // The shared reference is what lets liberer() find the second party later.
    m_data.ligne(a).RefCom = static_cast<qint16>(r);
    m_data.ligne(b).RefCom = static_cast<qint16>(r);
    m_ev.evenement(csta::kConference, r, {m_data.ligne(a).Numero, m_data.ligne(b).Numero});
    // Line b already holds the new reference, so the old one has to come from refB.
    m_ev.evenement(csta::kConnectionClear, refB);
    m_data.ligne(b).Etat = kConference;
    m_bulles.conference(b);
}

void KitServeurSimule::rediriger(QString& args)
{
    const qint64 r = reference(args);
    const int i = m_data.LigneKitParRefCom(r);
    if (i == 0)
        return;
    m_ev.evenement(csta::kConnectionClear, r);
    m_vue.afficherSegments(i, 1, 1, false);
    m_data.ligne(i).RefCom = 0;
}

void KitServeurSimule::consulter(QString& args)
{
    const qint64 r = reference(args);
    const int i = m_data.LigneKitParRefCom(r);
    if (i == 0)
        return;
    // The hold comes before the number is looked at, so a command without a number still puts the
    // call on hold.
    m_ev.evenement(csta::kHoldMe, r);
    const QString num = numero(args);
    if (num.isEmpty())
        return;
    if (estNumeroKit(num)) {
        const int k = m_data.LigneKitParNumero(num);
        const qint32 n = m_data.NouvelleRefComKit();
        // Tested once, before event 13, so that storing the reference and ringing stay together
        // even if the event changes the line's state.
        const bool libre = m_data.ligne(k).Etat == kLibre;
        // Stored before event 13 names it, so that a nested clear finds the line.
        if (libre)
            m_data.ligne(k).RefCom = static_cast<qint16>(n);
        if (k != 3)
            m_ev.evenement(csta::kNetworkReached, n, {num});
        if (libre)
            sonner(k, n, num);
        else
            m_ev.evenement(csta::kFailed, m_data.NouvelleRefComKit(), {num});
        return;
    }
    m_ev.evenement(csta::kFailed, m_data.NouvelleRefComKit(), {num});
    // The held caller rings back.
    m_ev.evenement(csta::kAlerting, r, {m_data.ligne(i).Numero});
}

// Takes the consultation's reference first and the held call's second. The held call is retrieved
// even when the consultation matches no line.
void KitServeurSimule::finirConsultation(QString& args)
{
    const qint64 c = reference(args);
    const qint64 h = reference(args);
    const int i = m_data.LigneKitParRefCom(c);
    m_ev.evenement(csta::kRetrieved, h);
    if (i == 0)
        return;
    // Freed before the clear event, so a lookup made during it no longer returns this line.
    m_data.ligne(i).RefCom = 0;
    m_ev.evenement(csta::kConnectionClear, c);
    m_vue.AfficherLiaisonKit(i, false, 3);
    m_data.ligne(i).Etat = kLibre;
    m_bulles.libre(i);
}

// Shows the data in the window and sends no event: "13|4|102|abc|" displays "Data: abc". The two
// fields before it are extracted just to step past them.
void KitServeurSimule::transfererAvecDonnees(QString& args)
{
    common::ExtraireChamp(args); // reference
    common::ExtraireChamp(args); // destination
    m_vue.setLabTrfData(QStringLiteral("Data: ") + common::ExtraireChamp(args));
}

void KitServeurSimule::transfererClavier(QString& args)
{
    common::ExtraireChamp(args); // the dialled number: the colleague answers every one
    // The reference is a word and not a number; the decoder resolves it to a call itself.
    m_ev.evenement(csta::kHoldMe, csta::kComEnCours);
    const qint32 r = m_data.NouvelleRefComKit();
    m_data.ligne(3).RefCom = static_cast<qint16>(r);
    sonner(3, r, kPosteCollegue);
}

// Frees the three lines first and then sends a single event, so the decoder acts when no line
// holds a reference any more.
void KitServeurSimule::commandeFenetre()
{
    for (int i = 1; i <= KitData::kNbTelephones; ++i) {
        m_data.ligne(i).RefCom = 0;
        m_vue.AfficherLiaisonKit(i, false, 3);
        m_data.ligne(i).Etat = kLibre;
        m_bulles.libre(i);
    }
    m_ev.evenement(csta::kCommandeFenetre, csta::kConmTrf);
}

} // namespace dalvora::appinterface
