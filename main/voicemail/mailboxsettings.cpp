/*
 * Holds the editing state of the settings, call-out and code dialogs, while the values themselves
 * stay in the shared ConfigBV table. request() empties the table and asks the server;
 * downloadFinished() then opens the dialogs, and parameters() and callList() read the filled
 * table. validateCalls() and changeCode() write back to the table only, so their edits reach the
 * server when validate() runs. Each change of dialog state emits a signal, on which the views read
 * the state again.
 */
#include "mailboxsettings.h"
#include "foundation/waits.h"

#include "voicemailcommands.h"
#include "majboite.h"
#include "frames.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "session/agentprofile.h"

#include <algorithm>

namespace dalvora::voicemail {

namespace {
const QString kT = QStringLiteral("T");
const QString kF = QStringLiteral("F");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kCodeField = 5;
constexpr int kLastField = 99;
constexpr qsizetype kCodeLength = 5;

QString flagText(bool b) { return b ? kT : kF; }

// The four call-out windows: flag, number, start and end fields.
struct WindowFields {
    int active, numberValue, beginning, finish;
};
// Index 0 to 3 stands for window 1 to 4: window 2 keeps its flag in field 41, its number in 42,
// its start in 43 and its end in 44.
constexpr WindowFields kTimeWindowCount[4] = {{37, 38, 39, 40}, {41, 42, 43, 44}, {45, 46, 47, 48}, {49, 50, 51, 52}};

// "0830" becomes "08:30"; an empty field gives a lone ":".
QString displayedTime(const QString& fieldText) { return fieldText.left(2) + QLatin1Char(':') + fieldText.mid(2, 2); }
// Takes the two outer pairs and so drops the colon: "08:30" becomes "0830". The text must already
// have passed isValidTime().
QString storedTime(const QString& mailboxNumber) { return mailboxNumber.left(2) + mailboxNumber.right(2); }

// Accepts ASCII digits only. Empty text passes, because all_of is true on an empty range, so a
// caller that needs a length checks it itself; MajBoite::digitsOnly refuses empty text.
bool digitsOnly(QStringView t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

MailboxSettings::MailboxSettings(Services s, QObject* parent) : QObject(parent), m_s(s) {}

bool MailboxSettings::textProtocol() const { return m_s.commandSet.textProtocol(); }

// --- ConfBV ---

void MailboxSettings::request()
{
    // Emptied before the request goes out, so that a field the server leaves out of its reply
    // cannot keep a value from an earlier download. Field 0 is not touched.
    for (int fieldText = 1; fieldText <= kLastField; ++fieldText)
        m_s.tables.setConfigBV(fieldText, QString());
    m_codeKnown = false;
    // Set before the signal, so that a view reading awaiting() in its slot already sees the wait.
    m_requested = true;
    Q_EMIT parametersChanged();
    m_s.commandSet.requestConfiguration();
}

void MailboxSettings::downloadFinished(bool callsToo)
{
    // A text reply nobody asked for (the log-in's) opens nothing.
    if (!callsToo && !m_requested)
        return;
    m_requested = false;
    // request() emptied field 5, so a value found here after a request came with the reply.
    m_codeKnown = !m_s.tables.ConfigBV(kCodeField).isEmpty();
    m_parameters = true;
    Q_EMIT parametersChanged();
    if (callsToo) {
        // Loaded hidden once; later downloads fill it again so that its OK never writes
        // the values of an older download over the new ones.
        m_callsLoaded = true;
        Q_EMIT callsChanged();
    }
}

void MailboxSettings::openWithoutServer()
{
    m_requested = false;
    // With the code unknown, an OK from this state leaves the stored log-in code alone, unless
    // changeCode() accepts a new one first.
    m_codeKnown = false;
    m_parameters = true;
    m_callsLoaded = true;
    Q_EMIT parametersChanged();
    Q_EMIT callsChanged();
}

// With "Sales" in field 2 and "204" in field 1, the label is followed by " Sales(204)".
QString MailboxSettings::title() const
{
    return m_s.texts.ReadString(textids::kMailbox) + QLatin1Char(' ') + m_s.tables.ConfigBV(2) + QLatin1Char('(') +
           m_s.tables.ConfigBV(1) + QLatin1Char(')');
}

MailboxSettings::Parameters MailboxSettings::parameters() const
{
    const MajBoite& t = m_s.tables;
    // The values follow the declaration order of Parameters. A flag is true only for exactly "T";
    // an empty field reads as false.
    return {t.ConfigBV(2), t.ConfigBV(4), t.ConfigBV(11) == kT, t.ConfigBV(17) == kT, t.ConfigBV(35) == kT,
            t.ConfigBV(36)};
}

bool MailboxSettings::codePresent() const { return !m_s.tables.ConfigBV(kCodeField).isEmpty(); }

// The table is written first because both senders read their values from it, not from the
// parameter. The call-out fields stored earlier by validateCalls() leave with the same binary
// upload.
void MailboxSettings::validate(const Parameters& p)
{
    MajBoite& t = m_s.tables;
    t.setConfigBV(2, p.nameText);
    t.setConfigBV(4, p.firstName);
    t.setConfigBV(11, flagText(p.timestamped));
    t.setConfigBV(17, flagText(p.answeringMachine));
    t.setConfigBV(35, flagText(p.transfer));
    t.setConfigBV(36, p.secretary);
    m_s.profile.Flag_Secretaire = p.transfer;
    // Without transfer the profile gets no secretary extension, while field 36 keeps the one that
    // was typed.
    m_s.profile.Poste_Secretaire = p.transfer ? p.secretary : QString();
    // A code the server never sent is no code: storing it would erase the agent's log-in code.
    if (m_codeKnown)
        m_s.settings.writeParamCode(t.ConfigBV(kCodeField));
    if (m_s.commandSet.textProtocol())
        sendText();
    else
        sendBinary();
    m_parameters = false;
    Q_EMIT parametersChanged();
    // A code change left open would change memory only, with nothing left to upload it.
    closeCode();
}

void MailboxSettings::sendBinary()
{
    // Without a link nothing leaves, but the table keeps the edits and validate() still closes the
    // dialog.
    if (!m_s.commandSet.linked())
        return;
    for (int fieldText = 1; fieldText <= kLastField; ++fieldText) {
        const QString& fieldValue = m_s.tables.ConfigBV(fieldText);
        // Empty fields are skipped, except the code: field 5 gets its frame even when it is empty.
        if (fieldValue.isEmpty() && fieldText != kCodeField)
            continue;
        // A value for which no frame can be built is logged by its field number, and the loop goes
        // on with the next field.
        if (const auto frame = binary::configurationField(fieldText, fieldValue))
            m_s.commandSet.transmit(*frame);
        else
            m_s.logs.TraceInfo(QStringLiteral(" Messagerie : paramètre %1 trop long, non envoyé").arg(fieldText));
    }
}

void MailboxSettings::sendText()
{
    // One message carries these seven named values, flags as the stored "T" or "F". The call-out
    // fields are not part of it.
    const MajBoite& t = m_s.tables;
    m_s.commandSet.transmit(textProtocol::configuration(m_s.commandSet.NAMEBV(),
                                               {{QStringLiteral("nom"), t.ConfigBV(2)},
                                                {QStringLiteral("prenom"), t.ConfigBV(4)},
                                                {QStringLiteral("pwd"), t.ConfigBV(kCodeField)},
                                                {QStringLiteral("flg_horodatage"), t.ConfigBV(11)},
                                                {QStringLiteral("flg_mode_repondeur"), t.ConfigBV(17)},
                                                {QStringLiteral("flg_trf_secretaire"), t.ConfigBV(35)},
                                                {QStringLiteral("poste_secretaire"), t.ConfigBV(36)}}));
}

// Nothing is rolled back: call-out values or a code accepted while the dialog was open stay in the
// table until something overwrites them, as request() does.
void MailboxSettings::cancel()
{
    m_parameters = false;
    Q_EMIT parametersChanged();
    closeCalls();
    closeCode();
}

void MailboxSettings::closeAll()
{
    // Cleared first, so that a text reply still on its way opens no dialog after the link has
    // closed.
    m_requested = false;
    cancel();
}

// --- ConfAppel ---

void MailboxSettings::showCalls()
{
    if (!m_callsLoaded)
        return;
    m_callsVisible = true;
    Q_EMIT callsChanged();
}

// Unloads the dialog, after which showCalls() does nothing until the next load. cancelCalls() only
// hides it, so that it can be shown again.
void MailboxSettings::closeCalls()
{
    if (!m_callsLoaded)
        return;
    m_callsLoaded = false;
    m_callsVisible = false;
    Q_EMIT callsChanged();
}

MailboxSettings::Calls MailboxSettings::callList() const
{
    const MajBoite& t = m_s.tables;
    Calls a;
    for (std::size_t k = 0; k < 4; ++k) {
        const WindowFields& c = kTimeWindowCount[k];
        a.ranges[k] = {t.ConfigBV(c.active) == kT, t.ConfigBV(c.numberValue), displayedTime(t.ConfigBV(c.beginning)),
                       displayedTime(t.ConfigBV(c.finish))};
    }
    a.count = t.ConfigBV(20);
    a.frequency = t.ConfigBV(19);
    a.urgent = t.ConfigBV(23) == kT;
    a.station = t.ConfigBV(24);
    return a;
}

// Both parts need two digits, so "8:30" fails on its length, while "24:00" passes.
bool MailboxSettings::isValidTime(const QString& textProtocol)
{
    if (textProtocol.size() != 5 || textProtocol.at(2) != QLatin1Char(':'))
        return false;
    const QStringView h = QStringView(textProtocol).left(2);
    const QStringView m = QStringView(textProtocol).right(2);
    // The digit tests come before toInt(), which would also read a sign: "+8" would otherwise
    // count as hour 8.
    return digitsOnly(h) && digitsOnly(m) && h.toInt() <= 24 && m.toInt() <= 59;
}

// Checks each window by itself, then the active windows against each other, and stores only when
// all have passed, so a refusal leaves the table as it was. The first check covers inactive
// windows too.
std::optional<MailboxSettings::CallRefusal> MailboxSettings::validateCalls(const Calls& a)
{
    const QString title = m_s.texts.ReadString(textids::kMainCaption);
    for (int k = 1; k <= 4; ++k) {
        const TimeWindow& p = a.ranges[std::size_t(k - 1)];
        // Stays empty while the window is fine; true sends the focus to the start box, false to
        // the end box.
        std::optional<bool> refusal;
        if (!isValidTime(p.beginning))
            refusal = true;
        else if (!isValidTime(p.finish))
            refusal = false;
        else if (p.beginning > p.finish)
            refusal = true;
        if (refusal) {
            m_s.questions.errorMessage(waits::kInvalidTimeInWindow, m_s.texts.ReadString(textids::kInvalidTimeInWindow) + QLatin1Char(' ') + QString::number(k), title);
            return CallRefusal{k, *refusal};
        }
    }
    for (int i = 1; i <= 4; ++i) {
        const TimeWindow& pi = a.ranges[std::size_t(i - 1)];
        if (!pi.active)
            continue;
        for (int k = 1; k <= 4; ++k) {
            const TimeWindow& pk = a.ranges[std::size_t(k - 1)];
            if (k == i || !pk.active)
                continue;
            // Windows that only touch do not overlap: 08:00 to 12:00 and 12:00 to 14:00 pass, but
            // a second start at 11:59 is refused. The test is symmetric, so the lower window
            // number is the one reported as i.
            if (pi.beginning < pk.finish && pi.finish > pk.beginning) {
                m_s.questions.errorMessage(waits::kInvalidWindow, m_s.texts.ReadString(textids::kWindow) + QLatin1Char(' ') + QString::number(i) +
                                                QLatin1Char(' ') + m_s.texts.ReadString(textids::kAndWindow) + QLatin1Char(' ') +
                                                QString::number(k) + QLatin1Char(' ') + m_s.texts.ReadString(textids::kOverlap),
                                            title);
                return CallRefusal{i, true};
            }
        }
    }
    MajBoite& t = m_s.tables;
    for (std::size_t k = 0; k < 4; ++k) {
        const WindowFields& c = kTimeWindowCount[k];
        const TimeWindow& p = a.ranges[k];
        t.setConfigBV(c.active, flagText(p.active));
        t.setConfigBV(c.numberValue, p.numberValue);
        t.setConfigBV(c.beginning, storedTime(p.beginning));
        t.setConfigBV(c.finish, storedTime(p.finish));
    }
    t.setConfigBV(20, a.count);
    t.setConfigBV(19, a.frequency);
    t.setConfigBV(23, flagText(a.urgent));
    t.setConfigBV(24, a.station);
    // Hidden but still loaded: showCalls() can bring the dialog back with the stored values.
    m_callsVisible = false;
    Q_EMIT callsChanged();
    return std::nullopt;
}

void MailboxSettings::cancelCalls()
{
    m_callsVisible = false;
    Q_EMIT callsChanged();
}

void MailboxSettings::showCallHelp(const QString& prompt, const QString& title)
{
    m_s.questions.information(waits::kCallHelp, prompt, title);
}

// --- MotPasse ---

void MailboxSettings::openCode()
{
    m_code = true;
    Q_EMIT codeChanged();
}

// The tests run in order and the first failure returns with its message, leaving field 5
// unchanged. The current code is compared with the table, so after an accepted change a second one
// must give the new code, even before any upload.
MailboxSettings::CodeResult MailboxSettings::changeCode(const QString& current, const QString& newEntry,
                                                                 const QString& confirmation)
{
    if (current != m_s.tables.ConfigBV(kCodeField)) {
        m_s.questions.information(waits::kCurrentCodeWrong, m_s.texts.ReadString(textids::kCurrentCodeIsWrong) + kCrLf, m_s.texts.ReadString(textids::kMailboxCodeTitle));
        return CodeResult::WrongCode;
    }
    if (newEntry != confirmation) {
        m_s.questions.information(waits::kConfirmationMismatch, m_s.texts.ReadString(textids::kConfirmationDoesNotMatchNew) + kCrLf, m_s.texts.ReadString(textids::kNewCodeAgain));
        return CodeResult::ConfirmationDiffers;
    }
    // The mailbox takes at most five digits: a longer code would lock every later change.
    if (newEntry.size() > kCodeLength || !digitsOnly(newEntry)) {
        m_s.questions.information(waits::kCodeTooLong, m_s.texts.ReadString(textids::kCodeHasAtMostFiveDigits) + kCrLf, m_s.texts.ReadString(textids::kNewCodeAgain));
        return CodeResult::InvalidCode;
    }
    m_s.tables.setConfigBV(kCodeField, newEntry);
    // Lets validate() write this code to the stored settings even if the download brought none.
    m_codeKnown = true;
    closeCode();
    return CodeResult::Accepted;
}

void MailboxSettings::closeCode()
{
    // validate() and cancel() call this whether or not the dialog is open; the test spares the
    // views a signal without a change.
    if (!m_code)
        return;
    m_code = false;
    Q_EMIT codeChanged();
}

} // namespace dalvora::voicemail
