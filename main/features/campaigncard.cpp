#include "features/campaigncard.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "features/cardports.h"
#include "foundation/dialercard.h"
#include "foundation/texts.h"
#include "session/acdpeers.h"

namespace dalvora::features {

namespace {
constexpr int kTexteNumero = textids::kTelephone;
} // namespace

CampaignCard::CampaignCard(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_day(services.clock.now().date())
{
    connect(&m_s.card, &foundation::DialerCard::ficheAutoAcdClosed, this, [this] {
        m_visible = false;
        m_rows.clear();
        m_relance = false;
        Q_EMIT changed();
    });
}

void CampaignCard::montrer()
{
    m_caption = m_s.card.IdAutomate2;
    m_visible = true;
    m_relance = false;
}

void CampaignCard::afficherComplete(const QString& type, const std::vector<std::pair<QString, QString>>& rows)
{
    m_s.card.Flag_AppelAutomate = true;
    m_rows.clear();
    montrer();
    m_accept = type == QLatin1String("Preview");
    m_rows = rows;
    Q_EMIT changed();
}

void CampaignCard::afficherPreview()
{
    m_accept = true;
    m_s.card.Flag_AppelAutomate = true;
    if (m_rows.size() < std::size_t(kMaxLignes))
        m_rows.emplace_back(m_s.texts.ReadString(kTexteNumero), m_s.card.IdAutomate4);
    montrer();
    Q_EMIT changed();
}

void CampaignCard::offrirRelance()
{
    m_relance = true;
    Q_EMIT changed();
}

void CampaignCard::CdeAccepterAppel_Click()
{
    m_accept = false;
    Q_EMIT changed();
    m_s.window.EnvoyerData(common::opcode::AUTOMATE_VYL_ACK, m_s.card.entete());
}

void CampaignCard::CdeAbortAppel_Click()
{
    m_s.window.EnvoyerData(common::opcode::AUTOMATE_VYL_ABORT, m_s.card.entete());
    m_s.card.IdAutomate2.clear();
    m_visible = false;
    Q_EMIT changed();
}

void CampaignCard::CdeRelanceAppel_Click()
{
    m_relanceVisible = true;
    m_visible = false;
    Q_EMIT relanceChanged();
    Q_EMIT changed();
}

void CampaignCard::fermer()
{
    if (m_accept)
        return;
    m_visible = false;
    Q_EMIT changed();
}

void CampaignCard::setCalendar(const QDate& day)
{
    m_day = day;
    Q_EMIT relanceChanged();
}

void CampaignCard::setChamp(Champ c, const QString& text)
{
    switch (c) {
    case Champ::Heuredeb: m_heureDeb = text; break;
    case Champ::MinuteDeb: m_minuteDeb = text; break;
    case Champ::HeureFin: m_heureFin = text; break;
    case Champ::MinuteFin: m_minuteFin = text; break;
    case Champ::Aucun:
    case Champ::Calendar: return;
    }
    Q_EMIT relanceChanged();
}

QString CampaignCard::champ(Champ c) const
{
    switch (c) {
    case Champ::Heuredeb: return m_heureDeb;
    case Champ::MinuteDeb: return m_minuteDeb;
    case Champ::HeureFin: return m_heureFin;
    case Champ::MinuteFin: return m_minuteFin;
    case Champ::Aucun:
    case Champ::Calendar: break;
    }
    return {};
}

bool CampaignCard::champValide(const QString& text, int max)
{
    if (text.isEmpty() || text.size() > 2)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return text.toInt() <= max;
}

QString CampaignCard::heure(const QString& heures, const QString& minutes)
{
    return QStringLiteral("%1:%2").arg(heures.toInt(), 2, 10, QLatin1Char('0')).arg(minutes.toInt(), 2, 10, QLatin1Char('0'));
}

void CampaignCard::CdeOk_Click()
{
    const QDate today = m_s.clock.now().date();
    const QString jourFormat = QStringLiteral("yyyy/MM/dd");
    if (m_day.toString(jourFormat) < today.toString(jourFormat)) {
        setCalendar(today);
        return;
    }
    const std::pair<Champ, int> checks[] = {
        {Champ::Heuredeb, 23}, {Champ::MinuteDeb, 59}, {Champ::HeureFin, 23}, {Champ::MinuteFin, 59}};
    for (const auto& [c, max] : checks) {
        if (!champValide(champ(c), max)) {
            Q_EMIT focusRequested(c);
            return;
        }
    }
    const QString debut = heure(m_heureDeb, m_minuteDeb);
    const QString fin = heure(m_heureFin, m_minuteFin);
    if (debut > fin) {
        Q_EMIT focusRequested(Champ::Heuredeb);
        return;
    }
    foundation::DialerCard& card = m_s.card;
    if (!card.IdAutomate2.isEmpty()) {
        const QString jour = m_day.toString(QStringLiteral("dd/MM/yyyy"));
        m_s.window.EnvoyerData(common::opcode::AUTOMATE_VYL_RAPPEL,
                               card.entete() + common::FieldString().add(jour).add(debut).add(fin).text());
        card.IdAutomate2.clear();
        m_s.file.AjouterRelance(card.IdAutomate4, jour, debut, fin);
    }
    m_relanceVisible = false;
    Q_EMIT relanceChanged();
}

void CampaignCard::CdeAnnuler_Click()
{
    m_relanceVisible = false;
    m_visible = true;
    Q_EMIT relanceChanged();
    Q_EMIT changed();
}

void CampaignCard::fermerRelance()
{
    m_day = m_s.clock.now().date();
    CdeAnnuler_Click();
}

void InfoNotice::afficher(const QString& text)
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
