/*
 * Carries out the server's keywords by reading their fields from the front of the text, in order:
 * each ExtraireChamp call takes one field off, so the order of the reads is the message format.
 * Colleague states and ring answers go to the board when it is open, call keywords find their
 * record in the call table and act on the softphone or the qualification window, and the
 * outside-line prefix is stored and traced.
 */
#include "cti/colleaguekeywords.h"

#include "cti/tabcom.h"

#include "common/fields.h"
#include "foundation/logs.h"
#include "platform/numbers.h"

namespace dalvora::cti {

namespace {

const QString kStateVyl = QStringLiteral("state_vyl");
const QString kRingForPick = QStringLiteral("evt_ringforpick");
const QString kCallPosteZoiper = QStringLiteral("evt_CallPosteZoiper");
const QString kOkRedirect = QStringLiteral("OkRedirect");
const QString kComEnRappel = QStringLiteral("ComEnRappel");
const QString kPrefixSortie = QStringLiteral("PrefixSortie");

// A call reference field; a text that is no number counts as 0.
qint32 reference(const QString& field) { return platform::toInt32(field.trimmed()).value_or(0); }

} // namespace

// This list and the comparisons in handle() must name the same words: handle() ignores a word it
// does not know.
QStringList ColleagueKeywords::keywords() const
{
    return {kStateVyl, kRingForPick, kCallPosteZoiper, kOkRedirect, kComEnRappel, kPrefixSortie};
}

void ColleagueKeywords::handle(const QString& keyword, QString& fields)
{
    if (keyword == kStateVyl) {
        stateVyl(fields);
    } else if (keyword == kRingForPick) {
        ringForPick(fields);
    } else if (keyword == kCallPosteZoiper) {
        callPosteZoiper(fields);
    } else if (keyword == kOkRedirect) {
        okRedirect(fields);
    } else if (keyword == kComEnRappel) {
        comEnRappel(fields);
    } else if (keyword == kPrefixSortie) {
        const QString prefix = common::ExtraireChamp(fields);
        m_s.prefix.setPrefixePABX(prefix);
        m_s.logs.TraceInfo(QStringLiteral("PrefixPABX : ") + prefix);
    }
}

void ColleagueKeywords::stateVyl(QString& fields)
{
    QString mailbox = common::ExtraireChamp(fields);
    QString word = common::ExtraireChamp(fields);
    if (!m_s.board.boardOpen())
        return;
    // Mailbox and word repeat until an empty mailbox; a third field, the reason, is present after
    // "p_info" alone and must be taken then, or the following pairs would shift. The fields 12,
    // p_info, lunch, 13, x give "12|p_info|lunch|" and "13|x||".
    while (!mailbox.isEmpty()) {
        const QString reason = word == QLatin1String("p_info") ? common::ExtraireChamp(fields) : QString();
        m_s.board.SetStateAgentToCall(mailbox + QLatin1Char('|') + word + QLatin1Char('|') + reason
                                      + QLatin1Char('|'));
        mailbox = common::ExtraireChamp(fields);
        word = common::ExtraireChamp(fields);
    }
}

void ColleagueKeywords::ringForPick(QString& fields)
{
    const QString answer = common::ExtraireChamp(fields);
    // The supervision board's own query answers to it.
    if (common::ExtraireChamp(fields) == QLatin1String("supvyl") || !m_s.board.boardOpen())
        return;
    m_s.board.ringForPick(answer);
}

void ColleagueKeywords::callPosteZoiper(QString& fields)
{
    const QString number = common::ExtraireChamp(fields);
    // The current call is put on hold before the new one is dialled; index 0 means there is none
    // to hold.
    if (const qint32 i = m_s.calls.ChercherComEnCours(); i != 0)
        m_s.softphone.Fct_Hold(m_s.calls[i].IdAppelZoiper);
    m_s.softphone.Fct_Call(number);
}

void ColleagueKeywords::okRedirect(QString& fields)
{
    const qint32 ref = reference(common::ExtraireChamp(fields));
    // A missing or unreadable reference has become 0 and is dropped here with the negative ones,
    // so it cannot match a record by chance.
    if (ref <= 0 || !m_s.softphone.ZoiperActif())
        return;
    if (const qint32 i = m_s.calls.ChercherComParRefCom(ref); i != 0)
        m_s.softphone.Fct_ClearCAll(m_s.calls[i].IdAppelZoiper);
}

void ColleagueKeywords::comEnRappel(QString& fields)
{
    const qint32 ref = reference(common::ExtraireChamp(fields));
    if (ref <= 0)
        return;
    const qint32 i = m_s.calls.ChercherComParRefCom(ref);
    if (i == 0)
        return;
    // Moving the pointer out empties the record's field before unload() runs, so the record no
    // longer refers to a window that is closing. The local pointer keeps the window alive until
    // the call returns.
    if (auto window = std::move(m_s.calls[i].FenetreQualif))
        window->unload();
}

} // namespace dalvora::cti
