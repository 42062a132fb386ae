/*
 * Keeps what the campaign card, its reschedule window and the notice show, and turns the agent's
 * clicks into messages. A card arrives through showComplete or showPreview, is accepted or
 * aborted, and can give way to the reschedule window, which checks the day and hours before it
 * sends a call-back. The call's identity stays in the shared dialler card: once IdAutomate2 is
 * emptied there, a reschedule sends nothing. Each window redraws on its own signal.
 */
#include "features/campaigncard.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "features/cardports.h"
#include "foundation/dialercard.h"
#include "foundation/texts.h"
#include "session/acdpeers.h"

namespace dalvora::features {

namespace {
constexpr int kNumberText = textids::kTelephone;
} // namespace

CampaignCard::CampaignCard(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_day(services.clock.now().date())
{
    connect(&m_s.card, &foundation::DialerCard::ficheAutoAcdClosed, this, [this] {
        m_visible = false;
        m_rows.clear();
        m_reschedule = false;
        Q_EMIT changed();
    });
}

// Emits nothing: the callers do so once the rows and the Accept state are set too.
void CampaignCard::showCard()
{
    m_caption = m_s.card.IdAutomate2;
    m_visible = true;
    m_reschedule = false;
}

void CampaignCard::showComplete(const QString& type, const std::vector<std::pair<QString, QString>>& rows)
{
    m_s.card.Flag_AppelAutomate = true;
    m_rows.clear();
    showCard();
    m_accept = type == QLatin1String("Preview");
    m_rows = rows;
    Q_EMIT changed();
}

void CampaignCard::showPreview()
{
    m_accept = true;
    m_s.card.Flag_AppelAutomate = true;
    // Rows add up from one preview to the next until the dialler card closes or a complete card
    // replaces them. At kMaxRows the number is not added, but the card still shows.
    if (m_rows.size() < std::size_t(kMaxRows))
        m_rows.emplace_back(m_s.texts.ReadString(kNumberText), m_s.card.IdAutomate4);
    showCard();
    Q_EMIT changed();
}

void CampaignCard::offerReschedule()
{
    m_reschedule = true;
    Q_EMIT changed();
}

void CampaignCard::CdeAccepterAppel_Click()
{
    // Besides disabling the button, this lets close() hide the card, which it refuses while Accept
    // is on offer.
    m_accept = false;
    Q_EMIT changed();
    m_s.window.EnvoyerData(common::opcode::AUTOMATE_VYL_ACK, m_s.card.header());
}

void CampaignCard::CdeAbortAppel_Click()
{
    // The header is taken before IdAutomate2 is emptied.
    m_s.window.EnvoyerData(common::opcode::AUTOMATE_VYL_ABORT, m_s.card.header());
    m_s.card.IdAutomate2.clear();
    m_visible = false;
    Q_EMIT changed();
}

void CampaignCard::CdeRelanceAppel_Click()
{
    m_rescheduleVisible = true;
    m_visible = false;
    Q_EMIT rescheduleChanged();
    Q_EMIT changed();
}

void CampaignCard::close()
{
    if (m_accept)
        return;
    m_visible = false;
    Q_EMIT changed();
}

void CampaignCard::setCalendar(const QDate& day)
{
    m_day = day;
    Q_EMIT rescheduleChanged();
}

void CampaignCard::setField(Field c, const QString& text)
{
    switch (c) {
    case Field::Heuredeb: m_startHour = text; break;
    case Field::MinuteDeb: m_startMinute = text; break;
    case Field::HeureFin: m_endHour = text; break;
    case Field::MinuteFin: m_endMinute = text; break;
    // Neither has a text box, so nothing changes and no signal goes out.
    case Field::None:
    case Field::Calendar: return;
    }
    Q_EMIT rescheduleChanged();
}

QString CampaignCard::fieldText(Field c) const
{
    switch (c) {
    case Field::Heuredeb: return m_startHour;
    case Field::MinuteDeb: return m_startMinute;
    case Field::HeureFin: return m_endHour;
    case Field::MinuteFin: return m_endMinute;
    case Field::None:
    case Field::Calendar: break;
    }
    return {};
}

bool CampaignCard::fieldValid(const QString& text, int max)
{
    if (text.isEmpty() || text.size() > 2)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // At most two ASCII digits get here, so toInt can neither fail nor overflow. With max 23, "7"
    // and "07" pass and "24" does not.
    return text.toInt() <= max;
}

QString CampaignCard::hour(const QString& hours, const QString& minutes)
{
    return QStringLiteral("%1:%2").arg(hours.toInt(), 2, 10, QLatin1Char('0')).arg(minutes.toInt(), 2, 10, QLatin1Char('0'));
}

void CampaignCard::CdeOk_Click()
{
    const QDate today = m_s.clock.now().date();
    const QString dayFormat = QStringLiteral("yyyy/MM/dd");
    // Year, month, day with fixed widths sort as text just as the dates do. An invalid day gives
    // an empty string, which sorts first and so also goes back to today. The agent then has to
    // press OK again.
    if (m_day.toString(dayFormat) < today.toString(dayFormat)) {
        setCalendar(today);
        return;
    }
    const std::pair<Field, int> checks[] = {
        {Field::Heuredeb, 23}, {Field::MinuteDeb, 59}, {Field::HeureFin, 23}, {Field::MinuteFin, 59}};
    for (const auto& [c, max] : checks) {
        if (!fieldValid(fieldText(c), max)) {
            Q_EMIT focusRequested(c);
            return;
        }
    }
    const QString beginning = hour(m_startHour, m_startMinute);
    const QString finish = hour(m_endHour, m_endMinute);
    // The zeros hour() pads with make this text comparison follow the time: "07:05" sorts before
    // "17:00", whereas "7:05" would sort after it. Equal times pass, and a range over midnight
    // such as 22:00 to 02:00 is refused.
    if (beginning > finish) {
        Q_EMIT focusRequested(Field::Heuredeb);
        return;
    }
    foundation::DialerCard& card = m_s.card;
    // Without a campaign call nothing is sent or filed, yet the window closes as usual.
    if (!card.IdAutomate2.isEmpty()) {
        const QString dayText = m_day.toString(QStringLiteral("dd/MM/yyyy"));
        m_s.window.EnvoyerData(common::opcode::AUTOMATE_VYL_RAPPEL,
                               card.header() + common::FieldString().add(dayText).add(beginning).add(finish).text());
        card.IdAutomate2.clear();
        m_s.file.AjouterRelance(card.IdAutomate4, dayText, beginning, finish);
    }
    m_rescheduleVisible = false;
    Q_EMIT rescheduleChanged();
}

void CampaignCard::CdeAnnuler_Click()
{
    m_rescheduleVisible = false;
    m_visible = true;
    Q_EMIT rescheduleChanged();
    Q_EMIT changed();
}

void CampaignCard::closeReschedule()
{
    // Set directly, not through setCalendar, as CdeAnnuler_Click emits rescheduleChanged anyway.
    // The hours typed are kept.
    m_day = m_s.clock.now().date();
    CdeAnnuler_Click();
}

void InfoNotice::display(const QString& text)
{
    m_text = text;
    m_visible = true;
    Q_EMIT changed();
}

void InfoNotice::CdeOk_Click()
{
    m_visible = false;
    m_text.clear();
    Q_EMIT changed();
}

} // namespace dalvora::features
