/*
 * Keeps the number field's text and caret, and after each change either regroups the digits in
 * pairs or lists the colleagues whose name contains the text. Both edit and setText store the new
 * text before they run changeLogic; setText also emits textChanged, because the window does not
 * know of that change yet. Dialling passes the text to ComposerNumero and then hides the pad,
 * unless a single colleague is listed: the board is then asked to make the call.
 */
#include "calls/dialpad.h"
#include "foundation/textorder.h"

#include "calls/callsubscribers.h"
#include "calls/callcontext.h"
#include "calls/dialler.h"
#include "foundation/agentidentity.h"

#include <algorithm>


namespace dalvora::calls {

namespace {

constexpr qsizetype kGroupingLength = 6;
constexpr qsizetype kNameLength = 3;

QString digitsOnly(const QString& text)
{
    QString d;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d += c;
    return d;
}

// Only a plain number is regrouped: a star code, a "#" or a "," would be lost, and an
// international "+" changes what is dialled, so it stays in front.
bool groupable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // isDigit also accepts digits of other scripts. The limit of 128 keeps to the ones
        // digitsOnly collects, so regrouping drops none.
        if (c.isDigit() && c.unicode() < 128)
            continue;
        if (c == QLatin1Char(' ') || (i == 0 && c == QLatin1Char('+')))
            continue;
        return false;
    }
    return true;
}

// Each pair is followed by a blank, the last one too: "0123456" gives "01 23 45 6 ". The next
// digit typed lands after that blank, and the regrouping puts it back beside the 6.
QString inPairs(const QString& digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); i += 2)
        out += digits.mid(i, 2) + QLatin1Char(' ');
    return out;
}

} // namespace

DialPad::DialPad(Dialler& dialler, const CallContext& context, const SubscriberTable* subscriberList,
                 const foundation::AgentIdentity& identity, const foundation::TextOrder& order, QObject* parent)
    : QObject(parent), m_dialler(dialler), m_context(context), m_subscribers(subscriberList), m_identity(identity),
      m_order(order)
{
}

void DialPad::setText(const QString& text, int caret)
{
    m_text = text;
    m_caret = caret;
    Q_EMIT textChanged(m_text, m_caret);
    changeLogic(caret);
}

void DialPad::edit(const QString& text, int caret)
{
    m_text = text;
    m_caret = caret;
    changeLogic(caret);
}

void DialPad::NumTelAppel_Change()
{
    changeLogic(m_caret);
}

void DialPad::changeLogic(int caret)
{
    const qsizetype s0 = caret;
    const qsizetype l0 = m_text.size();

    if (m_context.Flag_ProtocoleTexte()) {
        const QString q = m_text.trimmed().toUpper();
        // The length test must come first: three characters left after trimming prove that at(0)
        // exists.
        const bool qualifies = q.size() >= kNameLength && !m_text.at(0).isDigit();
        if (qualifies)
            findColleagues(q);
        else if (m_boardOpen)
            closeBoard();
    }

    // Regrouping needs the caret at the end or just before the last character, so an edit further
    // left is not disturbed. A caret of 0 therefore never regroups, which paste and redial rely
    // on.
    if (s0 < l0 - 1 || l0 < kGroupingLength)
        return;
    const QString d = digitsOnly(m_text);
    // Only a growing digit count regroups. From a count of 0, "012345" becomes "01 23 45 ";
    // deleting the final blank leaves 6 digits, no more than before, so the blank does not come
    // back and deletion can go on.
    if (m_previousDigits < d.size() && groupable(m_text)) {
        const QString grouped = (m_text.startsWith(QLatin1Char('+')) ? QStringLiteral("+") : QString()) + inPairs(d);
        const int newCaret = s0 == l0 ? int(grouped.size()) : int(std::min<qsizetype>(s0 + 1, grouped.size()));
        m_text = grouped;
        m_caret = newCaret;
        Q_EMIT textChanged(m_text, m_caret);
    }
    m_previousDigits = d.size();
}

void DialPad::findColleagues(const QString& q)
{
    m_board.clear();
    const qsizetype n = m_subscribers ? m_subscribers->NbAbonnes() : 0;
    for (qsizetype i = 0; i < n; ++i) {
        const CallSubscriber a = m_subscribers->subscriberAt(i);
        if (a.isVirtual || a.mailboxNumber == m_identity.nameBv())
            continue;
        // q arrives in upper case from changeLogic, so only the subscriber's fields are converted
        // here. "***" lists everybody but the virtual entries and the agent's own mailbox.
        if (q != QStringLiteral("***") && !a.Field1.toUpper().contains(q) && !a.Field2.toUpper().contains(q))
            continue;
        m_board.push_back({a.Field1 + QLatin1Char(' ') + a.Field2, a.mailboxNumber});
    }
    std::stable_sort(m_board.begin(), m_board.end(), [this](const ColleagueEntry& x, const ColleagueEntry& y) {
        return m_order.lessThan(x.nameText, y.nameText);
    });
    // Nobody listed closes an open board.
    if (!m_boardOpen && m_board.empty())
        return;
    m_boardOpen = !m_board.empty();
    Q_EMIT boardChanged();
}

void DialPad::boardClosed()
{
    m_boardOpen = false;
    m_board.clear();
}

void DialPad::release()
{
    // The call already belongs to the board, so nothing is dialled here.
    setText({}, 0);
    Q_EMIT hideRequested();
}

void DialPad::closeBoard()
{
    if (!m_boardOpen)
        return;
    m_boardOpen = false;
    m_board.clear();
    Q_EMIT boardChanged();
}

void DialPad::finishDial()
{
    Q_EMIT hideRequested();
    closeBoard();
}

void DialPad::dial()
{
    if (m_boardOpen && m_board.size() == 1) {
        Q_EMIT callAgentRequested();
        return;
    }
    // A copy, because ComposerNumero takes a reference and the field may change while it runs.
    const QString t = m_text;
    if (t.isEmpty())
        return;
    m_dialler.ComposerNumero(t);
    finishDial();
}

void DialPad::redial()
{
    // DernierNumero returns a reference to the member that ComposerNumero sets, hence the copy.
    // With no earlier number the pad just hides.
    if (const QString last = m_dialler.DernierNumero(); !last.isEmpty()) {
        setText(last, 0);
        m_dialler.ComposerNumero(last);
    }
    finishDial();
}

void DialPad::enter()
{
    if (m_boardOpen && m_board.size() > 1)
        Q_EMIT boardFocusRequested();
    else
        dial();
}

void DialPad::escape()
{
    // The first Escape empties the field, and a second one on the empty field hides the pad.
    if (m_text.isEmpty())
        finishDial();
    else
        setText({}, 0);
}

} // namespace dalvora::calls
