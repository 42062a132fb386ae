/*
 * Drives one call-back card from the server's request to the agent's answer. After open() resets
 * the request state, the property setters fill in the caller, queue, date, comment and countdown;
 * the service code must be set before the number and the queue name, since both setters read it.
 * The agent's answer goes out twice: as an opcode through the connection window and as an event
 * through publishCallBack. Changes the window must redraw are announced by changed(), while a
 * one-interval timer runs the countdown text. The free functions and CallerLookup hold the date,
 * number and lookup work that does not depend on a card.
 */
#include "features/lostcallcard.h"

#include "common/callreferences.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/tabcom.h"
#include "features/cardports.h"
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/texts.h"
#include "platform/numbers.h"
#include "session/acdpeers.h"

#include <QLocale>

namespace dalvora::features {

namespace {

// Counted in characters of the raw number, not in digits; anything shorter is looked up in the
// directory only.
constexpr int kMinIdentifiedNumber = 6;
// Seconds added to the present moment when the typed call-back time is already past.
constexpr int kCallBackOverdue = 120;
// Minutes ahead of now that the date and time boxes propose for a free choice.
constexpr int kOtherMinutes = 5;

// In Qt formats MM is the month and mm the minutes; hh without an AM/PM mark runs from 00 to 23.
// Messages to the server use this day-first form, events to the application the year-first one
// below.
const QString kServerFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kAppFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// A tooltip whose text the dictionary may lack: "#" and the number means missing.
QString orText(const foundation::Texts& texts, int id, const QString& fallback)
{
    // A missing entry comes back as its own number, so id 12 without a text reads "#12" and the
    // fallback is used.
    const QString t = texts.ReadString(id);
    return t == QLatin1Char('#') + QString::number(id) ? fallback : t;
}

} // namespace

std::optional<QDateTime> callBackTime(CallBackDelay choice, const QDateTime& now)
{
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // entry not handled here.
    switch (choice) {
    case CallBackDelay::Mn15: return now.addSecs(15 * 60);
    case CallBackDelay::Mn30: return now.addSecs(30 * 60);
    case CallBackDelay::Mn45: return now.addSecs(45 * 60);
    case CallBackDelay::H1: return now.addSecs(3600);
    case CallBackDelay::H2: return now.addSecs(2 * 3600);
    case CallBackDelay::H3: return now.addSecs(3 * 3600);
    case CallBackDelay::H4: return now.addSecs(4 * 3600);
    // Tomorrow is the next calendar day, even just after midnight: a choice made on the 5th at
    // 00:30 gives the 6th at 08:00.
    case CallBackDelay::TomorrowMorning: return QDateTime(now.date().addDays(1), QTime(8, 0, 0));
    case CallBackDelay::Other: break;
    }
    return std::nullopt;
}

QString callBackDelayLabel(CallBackDelay choice)
{
    switch (choice) {
    case CallBackDelay::Mn15: return QStringLiteral("15 Mn");
    case CallBackDelay::Mn30: return QStringLiteral("30 Mn");
    case CallBackDelay::Mn45: return QStringLiteral("45 Mn");
    case CallBackDelay::H1: return QStringLiteral("1 h");
    case CallBackDelay::H2: return QStringLiteral("2 h");
    case CallBackDelay::H3: return QStringLiteral("3 h");
    case CallBackDelay::H4: return QStringLiteral("4 h");
    case CallBackDelay::TomorrowMorning: return QStringLiteral("Demain matin");
    case CallBackDelay::Other: break;
    }
    return QStringLiteral("Autres");
}

QString spaceDigits(const QString& numberValue)
{
    // Separators, letters and a leading "+" are dropped before pairing, so the pairs do not depend
    // on how the number was typed.
    QString digitsOnly;
    for (const QChar c : numberValue) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitsOnly += c;
    }
    QString out;
    // mid() returns what is left at the end, so an odd count leaves a single last digit: "0612345"
    // becomes "06 12 34 5 ", with the closing blank kept.
    for (qsizetype i = 0; i < digitsOnly.size(); i += 2)
        out += digitsOnly.mid(i, 2) + QLatin1Char(' ');
    return out;
}

QString CallerLookup::identifier(qint32 reference, const QString& numberValue)
{
    // Record 0 serves as scratch space and is overwritten by each lookup. It is cleared first so
    // that nothing of the previous caller remains beside the new number.
    calls.ViderCom(0);
    cti::ComRecord& scratch = calls[0];
    scratch.Numero = numberValue;
    scratch.RefCom = reference;
    QString content = lookups.RechercheNomContact(numberValue);
    calls[0].Texte = content;
    // Sent once record 0 holds the number, the reference and the name found. The event and the CRM
    // request go out even when the contact source gave no name.
    events.EnvoyerRequestIdentification(reference, numberValue, QString());
    lookups.CrmIdentification(reference, numberValue);
    return content;
}

void CallerLookup::copyNumber(const QString& numberValue, const QString& associatedData)
{
    lookups.copyToClipboard(numberValue);
    // The number is the first argument of one event and the second of the other; keep the two
    // orders apart when editing.
    if (!associatedData.isEmpty())
        events.EnvoyerViewDataAvancee(numberValue, QString(), associatedData);
    else
        events.EnvoyerViewDataCTI(QString(), numberValue, QString());
}

QString countDownPresentation(int& countdown, const foundation::Texts& texts, int content)
{
    // The decrement comes before the test, so a countdown started at 3 shows 2, then 1, and the
    // third call returns the empty text that tells the caller to stop.
    if (--countdown < 1)
        return {};
    return texts.ReadString(content) + QLatin1Char(' ') + QString::number(countdown) + QLatin1Char(' ')
           + texts.ReadString(textids::kSeconds);
}

QDateTime readServerDate(const QString& text)
{
    QDateTime t;
    // fromString() must match the whole text, so the order of the formats cannot give a wrong
    // reading: "05/03/2024 14:07" fails the first for want of seconds and matches the second. The
    // year-first application format is accepted last. If none fits, the invalid result of the last
    // try is returned.
    for (const QString& format : {kServerFormat, QStringLiteral("dd/MM/yyyy hh:mm"), kAppFormat}) {
        t = QDateTime::fromString(text.trimmed(), format);
        if (t.isValid())
            break;
    }
    return t;
}

LostCallCard::LostCallCard(Services services, QObject* parent) : QObject(parent), m_s(services)
{
    // Only the interval is set here; the timer starts when the presentation time arrives.
    m_timer.setInterval(m_s.durations.cardCountdownTick);
    connect(&m_timer, &QTimer::timeout, this, &LostCallCard::tick);
}

void LostCallCard::open(bool hideCancel)
{
    const foundation::Texts& t = m_s.texts;
    // Captions are read and the old name is cleared only when the card goes from closed to open; a
    // further request on an open card skips this block.
    if (!m_open) {
        m_open = true;
        m_name.clear();
        m_texts = {.title = t.ReadString(textids::kLostCallToCallBack),
                   .ok = t.ReadString(textids::kTakeCallBack),
                   .reschedule = t.ReadString(textids::kRescheduleCallBack),
                   .rescheduleOk = orText(t, textids::kConfirmCallBackDate, QStringLiteral(" Valider la date de rappel")),
                   .cancel = orText(t, textids::kDeleteCallBack, QStringLiteral(" Supprimer le rappel")),
                   .copy = t.ReadString(textids::kCustomerCard),
                   .when = t.ReadString(textids::kWhen),
                   .who = t.ReadString(textids::kWho),
                   .group = t.ReadString(textids::kGroup),
                   .action = t.ReadString(textids::kAction),
                   .comment = t.ReadString(textids::kCallBackComment)};
    }
    // Every request starts untaken, with its own buttons, even on a card left open.
    m_cancelVisible = !hideCancel;
    m_taken = false;
    m_okVisible = true;
    m_presentationVisible = true;
    m_dateEntry = false;
    // Stays set until nameFromDecoder() or close(), even if a local lookup finds a name in the
    // meantime.
    m_pendingName = true;
    Q_EMIT changed();
    Q_EMIT showRequested();
}

void LostCallCard::close()
{
    // A second close does nothing, so closeRequested() is emitted once for each opening.
    if (!m_open)
        return;
    m_open = false;
    m_timer.stop();
    m_pendingName = false;
    Q_EMIT closeRequested();
}

void LostCallCard::setProperty_Id(const QString& value) { m_id = value; }

void LostCallCard::setProperty_CodeSvi(const QString& value) { m_codeSvi = value; }

void LostCallCard::setProperty_Numtel(const QString& value)
{
    // Two forms are kept: the number as received, used for lookups, cancelling and copying, and
    // the displayed one, which the agent may edit and which the take action sends.
    m_number = value;
    QString nameText;
    // Long numbers go through the contact source, the identification event and the CRM, with the
    // directory as second choice. Short ones are shown unspaced and skip those steps.
    if (m_number.size() >= kMinIdentifiedNumber) {
        CallerLookup lookup{m_s.lookups, m_s.events, m_s.calls};
        nameText = lookup.identifier(common::callref::kCallBackCard, m_number);
        m_numTel = spaceDigits(m_number);
        if (nameText.isEmpty())
            nameText = m_s.lookups.FindInDirectory(m_number);
    } else {
        m_numTel = m_number;
        nameText = m_s.lookups.FindInDirectory(m_number);
    }
    if (!nameText.isEmpty()) {
        m_name = nameText;
        m_nameVisible = true;
    } else {
        // The old name is hidden rather than erased, and the server is asked under this card's
        // reference. A name arriving later shows the field again through setProperty_NameClient().
        m_nameVisible = false;
        m_s.lookups.EnvoyerInfoServeur(common::FieldString()
                                           .add(common::callref::kCallBackCard)
                                           .add(m_number)
                                           .add(m_codeSvi)
                                           .add(QString())
                                           .text());
    }
    Q_EMIT changed();
}

void LostCallCard::setProperty_NameAcd(const QString& value)
{
    // The service code is joined at this moment and not updated later: queue "Support" with code
    // "12" gives "Support 12", so the code has to be set first.
    m_acd = m_codeSvi.isEmpty() ? value : value + QLatin1Char(' ') + m_codeSvi;
    Q_EMIT changed();
}

// Selects the countdown's wording in tick(): automatic call-back when true, shown for another when
// false.
void LostCallCard::setProperty_TycallLost(bool value) { m_kind = value; }

void LostCallCard::setProperty_TpsPresentationCallLost(const QString& value)
{
    // Starting an already running timer restarts its interval, so a new request gets a full first
    // tick. The text itself changes only at that tick.
    m_countdown = int(platform::valInteger(value));
    m_timer.start();
}

// The day is compared as formatted text and yesterday comes from addDays(-1), which crosses month
// ends: on 01/03/2024 a call of 29/02/2024 counts as yesterday. Other days are written out in the
// locale of the texts, without the year. A time of 14:07 reads "14h07".
QString LostCallCard::dateText(const QDateTime& callInfo, const QDate& today, const foundation::Texts& texts)
{
    const QString clockText = callInfo.time().toString(QStringLiteral("hh")) + QLatin1Char('h')
                            + callInfo.time().toString(QStringLiteral("mm"));
    const QString dayText = QStringLiteral("dd/MM/yyyy");
    if (callInfo.date().toString(dayText) == today.toString(dayText))
        return texts.ReadString(textids::kTodayAt) + clockText;
    if (callInfo.date().toString(dayText) == today.addDays(-1).toString(dayText))
        return texts.ReadString(textids::kYesterdayAt) + clockText;
    return texts.locale().toString(callInfo.date(), QStringLiteral("dddd dd MMMM")) + texts.ReadString(textids::kDateAt) + clockText;
}

void LostCallCard::setProperty_DateCall(const QString& value)
{
    const QDateTime callInfo = readServerDate(value);
    // An unreadable date leaves the field empty instead of showing a wrong day.
    m_date = callInfo.isValid() ? dateText(callInfo, m_s.clock.now().date(), m_s.texts) : QString();
    Q_EMIT changed();
}

void LostCallCard::setProperty_Comments(const QString& value)
{
    // A comment made only of blanks counts as none. Frame height and button top are set as a pair:
    // 4320 with 3720, or 2700 with 2040. The date pickers follow the buttons, 30 twips lower, so a
    // change to one layout must keep all three in step.
    if (!value.trimmed().isEmpty()) {
        m_comment = value;
        m_commentVisible = true;
        m_height = kCommentHeight;
        m_buttonsTop = 3720;
    } else {
        m_commentVisible = false;
        m_height = kCompactHeight;
        m_buttonsTop = 2040;
    }
    Q_EMIT changed();
}

// Trimmed so that blanks alone count as no data when copyNumber() chooses its event.
void LostCallCard::setProperty_AssociateData(const QString& value) { m_associated = value.trimmed(); }

void LostCallCard::setProperty_NameClient(const QString& value)
{
    m_name = value;
    m_nameVisible = true;
    Q_EMIT changed();
}

void LostCallCard::nameFromDecoder(const QString& nameText)
{
    setProperty_NameClient(nameText);
    m_pendingName = false;
}

// Only the displayed number changes; no changed() is emitted for text the window already has.
void LostCallCard::setNumTelCallLostTxt(const QString& text) { m_numTel = text; }

void LostCallCard::tick()
{
    m_presentation = countDownPresentation(m_countdown, m_s.texts, m_kind ? textids::kAutomaticCallBackIn : textids::kShownForAnother);
    // An empty text means the time has run out. The card stays open; only the countdown ends.
    if (m_presentation.isEmpty())
        m_timer.stop();
    Q_EMIT changed();
}

// Action is 1 for taken, 0 for cancelled and 2 for rescheduled; the date is filled only for 2. The
// number goes out as displayed, with its blanks or the agent's edit.
void LostCallCard::publishCallBack(const QString& code, qint32 action, const QString& date)
{
    m_s.events.EnvoyerRappel(m_numTel, code, action, date);
}

void LostCallCard::CdeOk_Click()
{
    m_s.window.EnvoyerData(common::opcode::CALLLOST_VYL_OK, common::FieldString()
                                                                .add(m_s.identity.nameBv())
                                                                .add(m_id)
                                                                .add(m_s.lookups.FormaterNumero(m_numTel))
                                                                .add(m_codeSvi)
                                                                .text());
    // The card stays open after the take, without its take button and countdown, so the agent can
    // still read the caller's details.
    m_okVisible = false;
    m_presentationVisible = false;
    m_timer.stop();
    m_taken = true;
    publishCallBack(m_codeSvi, 1, QString());
    Q_EMIT changed();
}

void LostCallCard::CdeAnnuler_Click()
{
    // Once the call-back is taken, this button merely closes the card: no cancellation may follow
    // a take.
    if (!m_taken) {
        m_s.window.EnvoyerData(common::opcode::CALLLOST_VYL_ANNULER, common::FieldString()
                                                                         .add(m_s.identity.nameBv())
                                                                         .add(m_id)
                                                                         .add(m_s.lookups.FormaterNumero(m_number))
                                                                         .text());
        publishCallBack(m_codeSvi, 0, QString());
    }
    close();
}

void LostCallCard::CdeRelance_Click() { Q_EMIT menuRequested(); }

void LostCallCard::sendReschedule(const QDateTime& t)
{
    // The date travels in the server's day-first format, whereas the event sent beside it carries
    // the same moment in the application format.
    m_s.window.EnvoyerData(common::opcode::RAPPEL_VYL_RELANCE, common::FieldString()
                                                                   .add(m_s.identity.nameBv())
                                                                   .add(m_id)
                                                                   .add(t.toString(kServerFormat))
                                                                   .text());
}

void LostCallCard::chooseCallBackDelay(CallBackDelay choice)
{
    const QDateTime now = m_s.clock.now();
    // A fixed delay is sent at once and the card closes. The free choice has no time yet, so it
    // falls through and opens the date entry, which also hides the reschedule button.
    if (const std::optional<QDateTime> t = callBackTime(choice, now)) {
        sendReschedule(*t);
        publishCallBack(QString(), 2, t->toString(kAppFormat));
        close();
        return;
    }
    // Date and time both from the same moment, so that a choice just before midnight does
    // not propose a time already past.
    const QDateTime proposed = now.addSecs(kOtherMinutes * 60);
    m_presentationVisible = false;
    m_newDate = proposed.date();
    m_timeNew = proposed.time();
    m_dateEntry = true;
    Q_EMIT changed();
}

void LostCallCard::setDateNewCallLost(const QDate& date) { m_newDate = date; }

void LostCallCard::setTimeNewCallLost(const QTime& time) { m_timeNew = time; }

void LostCallCard::CdeRelanceOk_Click()
{
    const QDateTime now = m_s.clock.now();
    // Rebuilding the time from hours, minutes and seconds drops the milliseconds carried over from
    // the proposed moment.
    QDateTime t(m_newDate, QTime(m_timeNew.hour(), m_timeNew.minute(), m_timeNew.second()));
    // A past choice is moved, not refused: 14:05 confirmed at 14:10:00 becomes 14:12:00. The
    // server and the event both receive the corrected time.
    if (now.secsTo(t) < 0)
        t = now.addSecs(kCallBackOverdue);
    sendReschedule(t);
    publishCallBack(m_codeSvi, 2, t.toString(kAppFormat));
    close();
}

void LostCallCard::CdeCopy_Click() { CallerLookup{m_s.lookups, m_s.events, m_s.calls}.copyNumber(m_number, m_associated); }

} // namespace dalvora::features
