/*
 * Plays the telephone server by turning each command into state changes on the three kit lines and
 * events for the decoder. SimulerServeurCTI cuts the code off the message and passes the rest to
 * one method, which cuts its own arguments in order. A reference leads to its line through
 * LigneKitParRefCom, where 0 means that no kit line holds it. Each line's RefCom, Etat, bubble and
 * drawing describe the same call, and because events are decoded at once, the order of these
 * updates around an event matters.
 */
#include "kitsimulatedserver.h"

#include "common/fields.h"
#include "cti/tabcom.h"
#include "kitbubbles.h"
#include "kitdata.h"
#include "kitevents.h"
#include "kitform.h"
#include "kitinputs.h"
#include "kitview.h"
#include "platform/numbers.h"

namespace dalvora::appinterface {

using namespace kitstate;

namespace {

// A reference argument: an empty or non-numeric field reads as 0.
qint64 reference(QString& args)
{
    // The field is cut from args, so successive calls read successive arguments.
    return platform::valInteger(common::ExtraireChamp(args));
}

// A number argument: 11 characters are an outside-line prefix and a ten-digit number.
QString number(QString& args)
{
    QString n = common::ExtraireChamp(args);
    // "00123456789" becomes "0123456789"; any other length is left as it came.
    if (n.size() == 11)
        n = n.right(10);
    return n;
}

} // namespace

KitSimulatedServer::KitSimulatedServer(KitData& data, KitView& view, const KitInputs& inputs, KitBubbles& bubbles,
                                   KitEvents& events, const cti::TabCom& callTable, KitForm& form)
    : m_data(data), m_view(view), m_inputs(inputs), m_bubbles(bubbles), m_ev(events), m_callTable(callTable),
      m_form(form)
{
}

void KitSimulatedServer::SimulerServeurCTI(const QString& text)
{
    // The simulator works on the kit window's state: its first access loads it.
    m_form.load();
    // Fields are cut out of the string as they are read, so the work is done on a copy.
    QString args = text;
    const QString code = common::ExtraireChamp(args);
    // A code with no branch here, such as "10", produces no event.
    if (code == u"01")
        makeCall(args);
    else if (code == u"02")
        answerCall(args);
    else if (code == u"03")
        putOnHold(args);
    else if (code == u"04")
        retrieveCall(args);
    else if (code == u"05")
        clearCall(args);
    else if (code == u"06")
        transferCall(args);
    else if (code == u"07")
        alternate(args);
    else if (code == u"08")
        conferenceCall(args);
    else if (code == u"09")
        redirectCall(args);
    else if (code == u"11")
        consult(args);
    else if (code == u"12")
        endConsultation(args);
    else if (code == u"13")
        transferWithData(args);
    else if (code == u"16")
        transferFromPad(args);
    else if (code == u"18")
        windowCommand();
}

// The match is exact, so callers first pass the dialled text through number() to drop the outside
// prefix.
bool KitSimulatedServer::isKitNumber(const QString& n) const
{
    return n == m_inputs.Tel(1) || n == m_inputs.Tel(2) || n == m_inputs.Tel(3);
}

// Sends no event: clearCall uses it for the second party after kConnectionClear has already gone
// out for the shared reference.
void KitSimulatedServer::freeLine(int i)
{
    m_view.AfficherLiaisonKit(i, false, 3);
    m_data.line(i).RefCom = 0;
    m_bubbles.idle(i);
    m_data.line(i).Etat = kIdle;
}

// Callers store n on line k first. The event leaves before Etat turns kRinging, so a command sent
// while it is decoded still sees the earlier state.
void KitSimulatedServer::ring(int k, qint32 n, const QString& num)
{
    m_ev.event(csta::kDelivered, n, {num});
    m_data.line(k).Etat = kRinging;
    m_bubbles.ringing(k);
    m_view.AfficherLiaisonKit(k, true, 3);
}

void KitSimulatedServer::makeCall(QString& args)
{
    const QString num = number(args);
    // A number outside the kit fails under a new reference that belongs to no line.
    if (!isKitNumber(num)) {
        m_ev.event(csta::kFailed, m_data.NouvelleRefComKit(), {num});
        return;
    }
    const int i = m_data.kitLineByNumber(num);
    const qint32 r = m_data.NouvelleRefComKit();
    // A busy line keeps the reference of its current call; r then appears only in events. The cast
    // narrows to 16 bits, so references must stay within 32767 for later lookups to match.
    if (m_data.line(i).Etat == kIdle)
        m_data.line(i).RefCom = static_cast<qint16>(r);
    if (i != 3)
        m_ev.event(csta::kNetworkReached, r, {num});
    // Etat is read again because decoding kNetworkReached can send commands that change the line.
    if (m_data.line(i).Etat == kIdle)
        ring(i, r, num);
    else
        m_ev.event(csta::kFailed, r, {num});
}

// callIndex is a position in the call table, read by the caller before its own event; 0 means
// nothing was in communication. A call that no kit line holds is left alone.
void KitSimulatedServer::holdCallInProgress(qint32 callIndex)
{
    if (callIndex == 0)
        return;
    const int j = m_data.LigneKitParRefCom(m_callTable.RefComParIndex(callIndex));
    if (j == 0)
        return;
    // A held line has no state of its own here: it counts as kEngaged.
    m_data.line(j).Etat = kEngaged;
    m_ev.event(csta::kHoldMe, m_data.line(j).RefCom);
}

void KitSimulatedServer::answerCall(QString& args)
{
    const qint64 r = reference(args);
    const int i = m_data.LigneKitParRefCom(r);
    if (i == 0)
        return;
    const QString n = m_data.NumeroLigneKit(i);
    // Read before kEstablished goes out: afterwards the answered call could be the one found, and
    // it would be put on hold itself.
    const qint32 c = m_callTable.ChercherComEnCours();
    m_ev.event(csta::kEstablished, r, {n});
    if (m_data.line(i).Etat == kColleagueCalling)
        m_data.line(3).Etat = kColleagueAnswered;
    else
        m_data.line(i).Etat = kEngaged;
    m_bubbles.isTaken(i);
    holdCallInProgress(c);
}

// Only relays the hold event for a call on a kit line; the line's Etat stays as it is.
void KitSimulatedServer::putOnHold(QString& args)
{
    const qint64 r = reference(args);
    if (m_data.LigneKitParRefCom(r) != 0)
        m_ev.event(csta::kHoldMe, r);
}

void KitSimulatedServer::retrieveCall(QString& args)
{
    const qint64 r = reference(args);
    if (m_data.LigneKitParRefCom(r) == 0)
        return;
    // As in answerCall, the call to hold is noted before the event that changes which call is
    // current.
    const qint32 c = m_callTable.ChercherComEnCours();
    m_ev.event(csta::kRetrieved, r);
    holdCallInProgress(c);
}

void KitSimulatedServer::clearCall(QString& args)
{
    const qint64 r = reference(args);
    const int i = m_data.LigneKitParRefCom(r);
    if (i == 0)
        return;
    if (m_data.line(i).Etat == kColleagueAnswered) {
        // The agent hangs up on the colleague: the colleague's caller goes too.
        m_data.line(1).RefCom = 0;
        m_data.line(1).Etat = kIdle;
        m_bubbles.idle(1);
        // All 4 segments go, since segment 4 belongs to the link between phones 1 and 3; the other
        // clearing paths hide 3.
        m_view.AfficherLiaisonKit(1, false, 4);
        m_view.resetScenario();
    }
    m_data.line(i).RefCom = 0;
    m_ev.event(csta::kConnectionClear, r);
    m_view.AfficherLiaisonKit(i, false, 3);
    m_data.line(i).Etat = kIdle;
    m_bubbles.idle(i);
    // The other party of a conference.
    if (const int j = m_data.LigneKitParRefCom(r); j != 0 && j != i)
        freeLine(j);
}

// The kit phone holding call ref leaves it (the call goes on elsewhere): its link to the
// agent is hidden and the line keeps no reference.
void KitSimulatedServer::dropFromCall(qint64 ref)
{
    const int i = m_data.LigneKitParRefCom(ref);
    if (i == 0)
        return;
    // Unlike in clearCall, the event precedes the release, so a nested command can still find the
    // line by ref.
    m_ev.event(csta::kConnectionClear, ref);
    // Only the first segment is hidden; Etat and the bubble are kept, as the phone remains in a
    // call.
    m_view.showSegments(i, 1, 1, false);
    m_data.line(i).RefCom = 0;
}

// Takes both calls out in argument order; a reference that no kit line holds is skipped.
void KitSimulatedServer::transferCall(QString& args)
{
    for (int k = 0; k < 2; ++k)
        dropFromCall(reference(args));
}

void KitSimulatedServer::alternate(QString& args)
{
    // References are not checked against the kit lines, and a zero or empty one sends no event:
    // "5|" retrieves call 5 and holds nothing.
    const qint64 a = reference(args);
    const qint64 b = reference(args);
    if (a != 0)
        m_ev.event(csta::kRetrieved, a);
    if (b != 0)
        m_ev.event(csta::kHoldMe, b);
}

void KitSimulatedServer::conferenceCall(QString& args)
{
    const qint64 refA = reference(args);
    const qint64 refB = reference(args);
    const int a = m_data.LigneKitParRefCom(refA);
    if (a == 0)
        return;
    m_ev.event(csta::kConnectionClear, refA);
    m_data.line(a).Etat = kConference;
    m_bubbles.conference(a);
    // Emptied before refB is looked up, so the same reference given twice cannot find line a
    // again.
    m_data.line(a).RefCom = 0;
    const int b = m_data.LigneKitParRefCom(refB);
    if (b == 0)
        return;
    // Both lines take one new reference: calls 5 and 6 may become 7 on each. This sharing is what
    // lets clearCall release both parties with a single command.
    const qint32 r = m_data.NouvelleRefComKit();
    m_data.line(a).RefCom = static_cast<qint16>(r);
    m_data.line(b).RefCom = static_cast<qint16>(r);
    m_ev.event(csta::kConference, r, {m_data.line(a).Numero, m_data.line(b).Numero});
    m_ev.event(csta::kConnectionClear, refB);
    m_data.line(b).Etat = kConference;
    m_bubbles.conference(b);
}

// Reads the reference alone; anything after it in args is ignored.
void KitSimulatedServer::redirectCall(QString& args)
{
    dropFromCall(reference(args));
}

void KitSimulatedServer::consult(QString& args)
{
    const qint64 r = reference(args);
    const int i = m_data.LigneKitParRefCom(r);
    if (i == 0)
        return;
    // The hold comes before the number is examined, so a consultation without a number simply
    // leaves the caller on hold.
    m_ev.event(csta::kHoldMe, r);
    const QString num = number(args);
    if (num.isEmpty())
        return;
    if (isKitNumber(num)) {
        const int k = m_data.kitLineByNumber(num);
        const qint32 n = m_data.NouvelleRefComKit();
        // Kept in a local so that storing the reference and ringing follow the same decision, even
        // if decoding an event changes Etat in between.
        const bool idle = m_data.line(k).Etat == kIdle;
        // Stored before event 13 names it, so that a nested clear finds the line.
        if (idle)
            m_data.line(k).RefCom = static_cast<qint16>(n);
        if (k != 3)
            m_ev.event(csta::kNetworkReached, n, {num});
        if (idle)
            ring(k, n, num);
        else
            m_ev.event(csta::kFailed, m_data.NouvelleRefComKit(), {num});
        // The first call stays on hold, whether the kit phone rings or is busy.
        return;
    }
    m_ev.event(csta::kFailed, m_data.NouvelleRefComKit(), {num});
    // The held caller rings back.
    m_ev.event(csta::kAlerting, r, {m_data.line(i).Numero});
}

void KitSimulatedServer::endConsultation(QString& args)
{
    const qint64 c = reference(args);
    const qint64 h = reference(args);
    const int i = m_data.LigneKitParRefCom(c);
    // Sent even when no line holds c: a failed consultation stored no reference, and the held call
    // must still come back.
    m_ev.event(csta::kRetrieved, h);
    if (i == 0)
        return;
    m_data.line(i).RefCom = 0;
    m_ev.event(csta::kConnectionClear, c);
    m_view.AfficherLiaisonKit(i, false, 3);
    m_data.line(i).Etat = kIdle;
    m_bubbles.idle(i);
}

void KitSimulatedServer::transferWithData(QString& args)
{
    // Two fields are cut only to reach the third: "5|200|AB12|" shows "Data: AB12".
    common::ExtraireChamp(args); // reference
    common::ExtraireChamp(args); // destination
    m_view.setLabTrfData(QStringLiteral("Data: ") + common::ExtraireChamp(args));
}

void KitSimulatedServer::transferFromPad(QString& args)
{
    common::ExtraireChamp(args); // the dialled number: the colleague answers every one
    // The command carries no call reference, so the hold names the call in progress through
    // kComEnCours.
    m_ev.event(csta::kHoldMe, csta::kComEnCours);
    const qint32 r = m_data.NouvelleRefComKit();
    m_data.line(3).RefCom = static_cast<qint16>(r);
    ring(3, r, kColleagueStation);
}

// Returns every line to idle before the event, so its decoding starts from a clear kit. References
// are dropped without a kConnectionClear.
void KitSimulatedServer::windowCommand()
{
    for (int i = 1; i <= KitData::kPhoneCount; ++i) {
        m_data.line(i).RefCom = 0;
        m_view.AfficherLiaisonKit(i, false, 3);
        m_data.line(i).Etat = kIdle;
        m_bubbles.idle(i);
    }
    m_ev.event(csta::kWindowCommand, csta::kConmTrf);
}

} // namespace dalvora::appinterface
