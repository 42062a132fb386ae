/*
 * Keeps the state of a web call-back card from its opening to its closing. open() resets what must
 * not carry over, then the property setters fill in the request one value at a time, most of them
 * signalling the window to redraw. The presentation time starts a timer whose ticks update the
 * countdown text. Taking the request sends it to the server and leaves the card open; closing
 * drops the data and stops the timer.
 */
#include "features/webcallcard.h"

#include "common/callreferences.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "features/cardports.h"
#include "features/lostcallcard.h"
#include "foundation/agentidentity.h"
#include "foundation/customersheet.h"
#include "foundation/durations.h"
#include "foundation/texts.h"
#include "platform/numbers.h"
#include "session/acdpeers.h"

#include <QDateTime>
#include <QLocale>

namespace dalvora::features {

// Only the interval is set here; the timer starts when the presentation time arrives.
WebCallCard::WebCallCard(Services services, QString soundProgram, QObject* parent)
    : QObject(parent), m_s(services), m_soundProgram(std::move(soundProgram))
{
    m_timer.setInterval(m_s.durations.cardCountdownTick);
    connect(&m_timer, &QTimer::timeout, this, &WebCallCard::tick);
}

void WebCallCard::open()
{
    // True when the card was closed: only then are the title and comment reset and the sound
    // played. A request reaching an open card refreshes it silently.
    const bool charge = !m_open;
    m_open = true;
    // Stays set until nameFromDecoder() delivers a name or the card closes.
    m_pendingName = true;
    m_taken = false;
    m_presentationVisible = true;
    // The name label is never hidden: a new request must not show the last customer's name.
    m_name.clear();
    if (charge) {
        m_title = m_s.texts.ReadString(textids::kWebCallBackRequest);
        m_comment.clear();
    } else {
        // A card reused while open must not send the last customer's data with the new
        // number, which comes before the new data; a closed card has already dropped it.
        m_associated.clear();
    }
    Q_EMIT changed();
    Q_EMIT showRequested();
    if (charge && !m_soundProgram.isEmpty())
        m_s.launcher.startDetached(m_soundProgram, {});
}

void WebCallCard::close()
{
    // A second close does nothing, so closeRequested is sent once per opening.
    if (!m_open)
        return;
    m_open = false;
    m_pendingName = false;
    // The next card starts without data, as a new card does.
    m_associated.clear();
    m_timer.stop();
    Q_EMIT closeRequested();
}

void WebCallCard::setProperty_id_webcall(const QString& value) { m_request = qint32(platform::valInteger(value)); }

void WebCallCard::setProperty_Id(const QString& value) { m_id = value; }

void WebCallCard::setProperty_NameAcd(const QString& value)
{
    // Built from the dictionary text each time, so a second name replaces the first instead of
    // being added to it.
    m_title = m_s.texts.ReadString(textids::kWebCallBackRequest) + QStringLiteral(" : ") + value;
    Q_EMIT changed();
}

// The number is kept twice. m_numTel follows what the agent types and is the one sent on OK, while
// m_number keeps the received number for lookups and copying.
void WebCallCard::setProperty_Numtel(const QString& value)
{
    m_number = value;
    m_numTel = value;
    CallerLookup lookup{m_s.lookups, m_s.events, m_s.calls};
    // The name is sought first through the caller lookup, then in the directory. Only when both
    // give nothing is the server asked, and the name then stays as it was.
    QString nameText = lookup.identifier(common::callref::kFicheWebCall, m_number);
    if (nameText.isEmpty())
        nameText = m_s.lookups.FindInDirectory(m_number);
    if (nameText.isEmpty()) {
        m_s.lookups.EnvoyerInfoServeur(common::FieldString()
                                           .add(common::callref::kFicheWebCall)
                                           .add(m_number)
                                           .add(m_associated)
                                           .add(QString())
                                           .text());
    } else {
        m_name = nameText;
    }
    Q_EMIT changed();
}

void WebCallCard::setProperty_DateCall(const QString& value)
{
    const QDateTime t = readServerDate(value);
    // An unreadable date shows as empty text. Day and month names follow the locale of the
    // program's texts, and the hours run to 24.
    m_date = t.isValid() ? m_s.texts.locale().toString(t.date(), QStringLiteral("dddd dd MMM yyyy")) + QStringLiteral("  ")
                               + t.time().toString(QStringLiteral("hh:mm:ss"))
                         : QString();
    Q_EMIT changed();
}

void WebCallCard::setProperty_TpsPresentationWebCall(const QString& value)
{
    m_countdown = int(platform::valInteger(value));
    // Zero is replaced by 20, the default; other values are taken as they come.
    if (m_countdown == 0)
        m_countdown = kDefaultCountdown;
    // Starting a running timer restarts it, so the new countdown gets a full first interval.
    m_timer.start();
}

void WebCallCard::setProperty_Comments_WebCall(const QString& value)
{
    // A blank comment is ignored and does not erase the one on the card.
    if (value.trimmed().isEmpty())
        return;
    m_comment = value.trimmed();
    Q_EMIT changed();
}

// No signal, since this value is not displayed; it only travels with the lookup, the OK and the
// copy.
void WebCallCard::setProperty_AssosiateData_WebCall(const QString& value) { m_associated = value.trimmed(); }

void WebCallCard::setProperty_NameClient(const QString& value)
{
    m_name = value;
    Q_EMIT changed();
}

// The name goes in first, so a slot called directly by changed() still sees Flag_FicheWebCall() as
// true.
void WebCallCard::nameFromDecoder(const QString& nameText)
{
    setProperty_NameClient(nameText);
    m_pendingName = false;
}

void WebCallCard::tick()
{
    m_presentation = countDownPresentation(m_countdown, m_s.texts, textids::kShownForAnother);
    // An empty text marks the end of the countdown. Only the timer stops then: the card stays open
    // and can still be taken.
    if (m_presentation.isEmpty())
        m_timer.stop();
    Q_EMIT changed();
}

void WebCallCard::CdeOk_Click()
{
    m_s.window.EnvoyerData(common::opcode::WEBCALL_VYL_OK, common::FieldString()
                                                               .add(m_request)
                                                               .add(m_s.identity.nameBv())
                                                               .add(m_s.lookups.FormaterNumero(m_numTel))
                                                               .add(m_associated)
                                                               .text());
    // This one flag swaps the buttons: okVisible() turns false and quitButtonVisible() true, so
    // the request cannot be taken twice from the card.
    m_taken = true;
    m_presentationVisible = false;
    // Without this the ticks would go on updating a countdown that is no longer shown.
    m_timer.stop();
    Q_EMIT changed();
}

void WebCallCard::cde_quitter_Click() { close(); }

void WebCallCard::CdeCopy_Click() { CallerLookup{m_s.lookups, m_s.events, m_s.calls}.copyNumber(m_number, m_associated); }

} // namespace dalvora::features
