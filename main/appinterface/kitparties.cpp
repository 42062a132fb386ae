/*
 * Plays the callers and the colleague against the agent. A click becomes an action chosen by the
 * line's state, and the action sends events to the decoder, updates the line and redraws its links
 * and bubble. A line's RefCom ties the two sides together: it must match the reference in the
 * events while the call lives and is 0 when the line is free. In the colleague scenario
 * CdeComExt_Click comes first, then CdeConsult_Click, then the data or transfer buttons.
 */
#include "kitparties.h"

#include "cti/tabcom.h"
#include "foundation/texts.h"
#include "kitbubbles.h"
#include "kitdata.h"
#include "kitprompt.h"
#include "kitevents.h"
#include "kitinputs.h"
#include "kitview.h"

namespace dalvora::appinterface {

using namespace kitstate;

namespace {
const QString kAutomate = QStringLiteral("Automate");
const QString kAcdWait = QStringLiteral("10 s");
const QString kAcdType = QStringLiteral("CallAcd");
} // namespace

KitParties::KitParties(KitData& data, KitView& view, const KitInputs& inputs, KitBubbles& bubbles,
                                     KitEvents& events, const cti::TabCom& callTable,
                                     const foundation::Texts& texts, KitPrompt* prompt)
    : m_data(data), m_view(view), m_inputs(inputs), m_bubbles(bubbles), m_ev(events), m_callTable(callTable),
      m_texts(texts), m_prompt(prompt)
{
}

void KitParties::CdeTel_Click(int telephone)
{
    switch (telephone) {
    case 1:
        SimulerAppelEntrant(1, m_inputs.Tel(1), m_inputs.SDATel());
        break;
    case 2:
        SimulerAppelEntrant(2, QStringLiteral("0") + m_inputs.Tel(2), m_inputs.SDATel());
        break;
    case 3:
        SimulerAppelEntrant(3, m_inputs.Tel(3), kColleagueStation);
        break;
    default:
        break;
    }
}

// The same click means call, answer, hang up or leave, according to Etat. number and sda count
// when the line is idle; a ringing line uses number alone, and the hang-up cases ignore both.
void KitParties::SimulerAppelEntrant(int index, const QString& number, const QString& sda)
{
    if (!KitData::isPhone(index))
        return;
    switch (m_data.line(index).Etat) {
    case kIdle:
        callAgent(index, number, sda);
        break;
    case kRinging:
        m_ev.event(csta::kEstablished, m_data.line(index).RefCom, {number});
        m_data.line(index).Etat = kEngaged;
        m_bubbles.isTaken(index);
        break;
    case kEngaged:
        // The event needs the reference, so it goes out before RefCom is set to 0.
        m_ev.event(csta::kClearCall, m_data.line(index).RefCom);
        m_data.line(index).RefCom = 0;
        m_view.AfficherLiaisonKit(index, false, 3);
        m_data.line(index).Etat = kIdle;
        m_bubbles.idle(index);
        break;
    case kConference:
        leaveConference(index);
        break;
    case kBetweenThem:
        hangUpBetweenThem();
        break;
    case kColleagueCalling:
    case kColleagueAnswered:
        hangUpScenario();
        break;
    default:
        break;
    }
}

void KitParties::callAgent(int i, const QString& number, const QString& sda)
{
    const qint32 r = m_data.NouvelleRefComKit();
    m_data.line(i).RefCom = static_cast<qint16>(r);
    // With a call already in the agent's table the new one is announced as queued, with two
    // fields. Otherwise it alerts the agent with the full field list.
    if (m_callTable.PremiereCom() != 0) {
        m_ev.event(csta::kQueue, r, {number, sda});
    } else {
        const bool automaton = m_inputs.emu_checkcallAutomate();
        const bool acd = m_inputs.emu_CheckTypeCall();
        const auto acdField = [&](KitInputs::Field c) { return acd ? m_inputs.field(c) : QString(); };
        // The decoder gets these fields by position, so unused ones are sent empty and not left
        // out. Without the ACD tick, for example, the last six of the eleven fields are empty.
        m_ev.event(csta::kAlerting, r,
                       {automaton ? kAutomate : number, sda, kAgentStation, QString(), QString(),
                        acd ? kAcdWait : QString(), acd ? kAcdType : QString(),
                        acdField(KitInputs::Script), acdField(KitInputs::Ticket),
                        acdField(KitInputs::IdAcd), acdField(KitInputs::Acd)});
        // The dialler's call is answered at once.
        if (automaton)
            m_ev.event(csta::kEstablished, r, {number});
    }
    m_view.AfficherLiaisonKit(i, true, 3);
    // Set without waiting for the agent's answer, so the next click on this phone hangs up.
    m_data.line(i).Etat = kEngaged;
    m_bubbles.isTaken(i);
}

void KitParties::leaveConference(int i)
{
    const qint32 r = m_data.line(i).RefCom;
    m_ev.event(csta::kConnectionClear, r);
    // Must be cleared before the search below, which would otherwise be able to return the line
    // that is leaving.
    m_data.line(i).RefCom = 0;
    m_data.line(i).Etat = kIdle;
    m_bubbles.idle(i);
    m_view.AfficherLiaisonKit(i, false, 3);
    // A conference reference is never 0: 0 would name every idle line.
    const int j = r == 0 ? 0 : m_data.LigneKitParRefCom(r);
    if (j == 0)
        return;
    const qint32 n = m_data.NouvelleRefComKit();
    m_data.line(j).RefCom = static_cast<qint16>(n);
    m_ev.event(csta::kEstablished, n, {m_data.line(j).Numero});
    m_data.line(j).Etat = kEngaged;
    m_bubbles.isTaken(j);
}

// Sends no event: the talk between phones 1 and 3 was set up in CdeComExt_Click without telling
// the decoder, so there is nothing to clear there.
void KitParties::hangUpBetweenThem()
{
    m_view.showSegments(1, 2, 4, false);
    for (int i : {1, 3}) {
        m_data.line(i).Etat = kIdle;
        m_data.line(i).RefCom = 0;
    }
    m_view.resetScenario();
    m_bubbles.idle(1);
    m_bubbles.idle(3);
}

void KitParties::hangUpScenario()
{
    m_view.showSegments(1, 2, 4, false);
    m_data.line(1).Etat = kIdle;
    m_data.line(1).RefCom = 0;
    m_data.line(3).Etat = kIdle;
    // Kept aside because RefCom is reset before the event goes out; code that runs inside the
    // event then finds both lines already free.
    const qint32 r3 = m_data.line(3).RefCom;
    m_data.line(3).RefCom = 0;
    m_view.resetScenario();
    m_ev.event(csta::kConnectionClear, r3);
    m_view.AfficherLiaisonKit(3, false, 3);
    m_bubbles.idle(1);
    m_bubbles.idle(3);
}

void KitParties::CdeComExt_Click()
{
    // With both phones free the button starts a talk between them. With phone 3 ringing it answers
    // the agent's call instead; in other states it does nothing.
    if (m_data.line(3).Etat == kIdle && m_data.line(1).Etat == kIdle) {
        const qint32 r = m_data.NouvelleRefComKit();
        // Both lines share one reference and one state, so a click on either phone ends the talk
        // for both.
        m_data.line(3).RefCom = static_cast<qint16>(r);
        m_data.line(1).RefCom = static_cast<qint16>(r);
        m_data.line(3).Etat = kBetweenThem;
        m_data.line(1).Etat = kBetweenThem;
        m_view.showSegments(1, 2, 4, true);
        m_view.setCdeComExt(false);
        m_view.setCdeConsult(true);
        m_bubbles.betweenThem(1);
        m_bubbles.betweenThem(3);
    } else if (m_data.line(3).Etat == kRinging) {
        const qint32 r = m_data.line(3).RefCom;
        m_ev.event(csta::kColleagueAnswer, r);
        m_ev.event(csta::kEstablished, r, {kColleagueStation});
    }
}

void KitParties::CdeConsult_Click()
{
    const qint32 r = m_data.NouvelleRefComKit();
    m_data.line(3).RefCom = static_cast<qint16>(r);
    m_ev.event(m_callTable.PremiereCom() != 0 ? csta::kQueue : csta::kAlerting, r,
                   {m_data.line(3).Numero, kAgentStation});
    m_view.AfficherLiaisonKit(3, true, 3);
    m_data.line(3).Etat = kColleagueCalling;
    m_data.line(1).Etat = kColleagueCalling;
    m_view.setCdeTrfData(true);
    m_view.setCdeTransfertAppel(true);
    m_view.setCdeConsult(false);
}

void KitParties::CdeTransfertAppel_Click()
{
    const qint32 o = m_data.line(3).RefCom;
    const qint32 n = m_data.NouvelleRefComKit();
    // Stored before event 17 names it, so that a nested clear finds the line.
    m_data.line(1).RefCom = static_cast<qint16>(n);
    // The event is filed under the colleague's reference and names the new one as its first field.
    // With o = 5 and n = 6 the body starts "101|17|5|6|", followed by phone 1's number.
    m_ev.event(csta::kTransferred, o, {QString::number(n), m_data.line(1).Numero});
    m_data.line(1).Etat = kEngaged;
    m_bubbles.isTaken(1);
    m_view.AfficherLiaisonKit(1, false, 4);
    m_view.AfficherLiaisonKit(1, true, 3);
    m_view.AfficherLiaisonKit(3, false, 3);
    m_data.line(3).Etat = kIdle;
    m_data.line(3).RefCom = 0;
    m_bubbles.idle(3);
    m_view.resetScenario();
}

void KitParties::CdeTrfData_Click()
{
    std::optional<QString> text;
    if (m_prompt)
        text = m_prompt->askText(m_texts.ReadString(textids::kDataToSendWithCall), m_texts.ReadString(textids::kDataTransfer));
    // Cancelling does not stop the event: it goes out with an empty field, just as for an empty
    // text. The reference is read after the box has closed, so it is the line's current one.
    m_ev.event(csta::kTransferedData, m_data.line(3).RefCom, {text.value_or(QString())});
}

} // namespace dalvora::appinterface
