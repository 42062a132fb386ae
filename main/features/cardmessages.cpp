/*
 * Takes the server's card messages by opcode and hands each to the card, notice or event sender it
 * concerns. Most handlers read StrData field by field from the front, so the order of the reads is
 * the message format and a skipped read would shift what follows. The dialler's handlers also
 * share state: campaignCard fills the dialler card, and callNextFromDialler stores the
 * announcement values from which diallerData later takes the party. Unknown opcodes are ignored.
 */
#include "features/cardmessages.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/callannouncements.h"
#include "cti/tabcom.h"
#include "features/campaigncard.h"
#include "features/cardports.h"
#include "features/featuresettings.h"
#include "features/lostcallcard.h"
#include "features/webcallcard.h"
#include "foundation/customersheet.h"
#include "foundation/dialercard.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "foundation/texts.h"
#include "link/linkflags.h"
#include "platform/numbers.h"
#include "session/agentprofile.h"
#include "session/serverfields.h"

#include <utility>

namespace dalvora::features {

namespace op = common::opcode;

void CardMessages::reception(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case op::kCampaignCard: campaignCard(StrData); break;
    case op::kCampaignCardClose: m_s.dialer.FermerFicheAutoAcd(); break;
    case op::ACD_VYL_CALLLOST: callBackCard(StrData); break;
    case op::CALLLOST_VYL_CLEAR_FICHE: m_c.lostCall.close(); break;
    case op::CALLLOST_VYL_VALIDE_FICHE: callBackCardTaken(); break;
    case op::Automate_Fiche_VYL: diallerData(StrData); break;
    case op::kPreviewData: m_s.events.EnvoyerEvtDataPreviewFromAutomateCrm(StrData); break;
    case op::kDiallerNotice: information(StrData); break;
    case op::Automate_Fiche_Tel_VYL: callNextFromDialler(StrData); break;
    case op::ACD_VYL_CALLWEB: webCallCard(StrData); break;
    case op::WEBCALL_VYL_CLEAR_FICHE: m_c.webCall.close(); break;
    case op::kPreviewResult: m_s.events.EnvoyerEvtResultPreviewFromAutomateCrm(StrData); break;
    default: break;
    }
}

void CardMessages::campaignCard(QString& StrData)
{
    session::ServerFields fields(op::kCampaignCard, StrData, m_s.logs);
    const std::optional<qint16> mode = fields.int16("mode");
    foundation::DialerCard& card = m_s.dialer;
    // The dialler card is filled before the mode is looked at, so a message with an unreadable
    // mode still replaces the current campaign call but opens nothing.
    card.IdAutomate2 = fields.text("campagne");
    card.IdAutomate3 = card.IdAutomate2;
    const QString type = fields.text("type");
    card.IdAutomate1 = fields.text("champ4");
    card.IdAutomate4 = fields.text("numero");
    card.IdAutomate5 = fields.text("champ6");
    card.IdAutomate6 = fields.text("champ7");
    if (!mode)
        return;
    const bool preview = type == QLatin1String("Preview");
    if (*mode == 1) {
        m_s.sheet.OuvrirFicheClient(card.IdAutomate4);
        const std::optional<qint16> count = fields.int16("nombre");
        std::vector<std::pair<QString, QString>> rows;
        // A missing or unreadable count gives 0 and a negative one never enters the loop: the card
        // then opens without rows. Above kMaxRows the count is logged and only the first kMaxRows
        // rows are read.
        const int n = count ? int(*count) : 0;
        if (n > CampaignCard::kMaxRows)
            m_s.logs.TraceInfo(QStringLiteral(" Opcode 515 : nombre de lignes refusé : ") + QString::number(n));
        for (int i = 0; i < n && i < CampaignCard::kMaxRows; ++i) {
            // Two statements on purpose: as arguments of one call the two extractions could run in
            // either order and swap label and value. A count of 2 takes four fields.
            QString label = common::ExtraireChamp(StrData);
            QString value = common::ExtraireChamp(StrData);
            rows.emplace_back(std::move(label), std::move(value));
        }
        m_c.campaign.showComplete(type, rows);
    } else if (*mode == 2 && m_s.events.Flag_OcxConnecte()) {
        m_s.events.EnvoyerAutomateAppel(type, card.IdAutomate2, card.IdAutomate4, StrData);
    } else if ((*mode == 0 || *mode == 2) && preview) {
        m_c.campaign.showPreview();
    }
}

void CardMessages::callBackCard(QString& StrData)
{
    session::ServerFields f(op::ACD_VYL_CALLLOST, StrData, m_s.logs);
    // One element more than the fields, so that an index is the field's place in the message,
    // counted from 1. Fields 1 and 9 are read just to keep the others in place.
    QString fields[12];
    for (int i = 1; i <= 11; ++i)
        fields[i] = f.text("champ");
    LostCallCard& card = m_c.lostCall;
    card.open(m_s.profile.Flag_HideCancelRappel);
    card.setProperty_Id(fields[2]);
    card.setProperty_CodeSvi(fields[3]);
    card.setProperty_Numtel(fields[4]);
    card.setProperty_NameAcd(fields[5]);
    // Only an exact "T" counts as true; an empty or other value gives false.
    card.setProperty_TycallLost(fields[6] == QLatin1String("T"));
    card.setProperty_TpsPresentationCallLost(fields[7]);
    card.setProperty_DateCall(fields[8]);
    card.setProperty_Comments(fields[10]);
    card.setProperty_AssociateData(fields[11]);
}

void CardMessages::callBackCardTaken()
{
    // The take sends the card's identifier and number: with no card there is nothing to take.
    if (!m_c.lostCall.isOpen()) {
        m_s.logs.TraceInfo(QStringLiteral(" CALLLOST_VYL_VALIDE_FICHE sans fiche de rappel ouverte"));
        return;
    }
    // The server's message takes the same path as the agent's click on OK.
    m_c.lostCall.CdeOk_Click();
}

void CardMessages::webCallCard(QString& StrData)
{
    session::ServerFields f(op::ACD_VYL_CALLWEB, StrData, m_s.logs);
    // Counted from 1 as in callBackCard, but the layout differs: here the group name is field 3
    // and the number field 4, there they are 5 and 4.
    QString fields[9];
    for (int i = 1; i <= 8; ++i)
        fields[i] = f.text("champ");
    WebCallCard& card = m_c.webCall;
    card.open();
    card.setProperty_id_webcall(fields[1]);
    card.setProperty_Id(fields[2]);
    card.setProperty_NameAcd(fields[3]);
    card.setProperty_Numtel(fields[4]);
    card.setProperty_DateCall(fields[5]);
    card.setProperty_TpsPresentationWebCall(fields[6]);
    card.setProperty_Comments_WebCall(fields[7]);
    card.setProperty_AssosiateData_WebCall(fields[8]);
}

void CardMessages::information(QString& StrData)
{
    const QString choice = common::ExtraireChamp(StrData);
    // Codes are compared as text, so "1" finds its notice while "01", an empty field or an
    // unlisted code shows nothing and leaves a notice already open as it is.
    static constexpr std::pair<const char*, int> kTexts[] = {{"0", textids::kNoMoreCallsInCampaign}, {"1", textids::kRecordingIsKept}, {"2", textids::kCampaignIsPaused}, {"3", textids::kCampaignHasEnded}};
    for (const auto& [code, content] : kTexts) {
        if (choice == QLatin1String(code)) {
            m_c.notice.display(m_s.texts.ReadString(content) + QStringLiteral("\r\n"));
            return;
        }
    }
}

void CardMessages::callNextFromDialler(QString& StrData)
{
    cti::CallAnnouncements& a = m_s.announcements;
    // The text protocol puts one more field in front. It is taken off even when it is not a
    // number, which keeps the reads below aligned; InfoAppelACD4 then keeps its former value.
    if (m_s.flags.Flag_ProtocoleTexte()) {
        if (const std::optional<qint32> v = platform::toInt32(common::ExtraireChamp(StrData).trimmed()))
            a.InfoAppelACD4 = *v;
    }
    a.InfoAppelACD1 = common::ExtraireChamp(StrData);
    a.InfoAppelACD2 = common::ExtraireChamp(StrData).trimmed();
    const QString callId = common::ExtraireChamp(StrData).trimmed();
    // As above, an unreadable number leaves the earlier InfoAppelACD3 in place.
    if (const std::optional<qint32> v = platform::toInt32(common::ExtraireChamp(StrData).trimmed()))
        a.InfoAppelACD3 = *v;
    if (!m_s.start.Flag_Lurane)
        return;
    const QString dayText = m_s.clock.now().date().toString(QStringLiteral("dd/MM/yyyy"));
    // Names and values alternate between bars, and an empty value keeps its bar: "Téléphone||" is
    // a name with nothing after it. The call identifier must directly follow "Identifiant Appel|",
    // which is why the text is split there.
    const QString data = QStringLiteral("12|Date|") + dayText
                         + QStringLiteral("|Heure de début|00:00:00|Heure de fin|23:59:59|Essais|1|Téléphone||"
                                          "Téléphone2||Téléphone3||Identifiant Appel|")
                         + callId + QStringLiteral("|Téléopérateur||Type|DOSSIER|Relance|xx|||") + QLatin1Char('|');
    m_s.events.EnvoyerAutomateAppel(QStringLiteral("Progressive"), QStringLiteral("Automate"), a.InfoAppelACD1, data);
    m_s.logs.TraceInfo(QStringLiteral("Fiche Automate Lurane : ") + callId);
}

void CardMessages::diallerData(const QString& StrData)
{
    // The raw data goes out whatever the setting; only the call events below depend on it.
    m_s.events.EnvoyerEvtDataFromAutomateCrm(StrData);
    if (m_s.settings.LireGestion(foundation::sections::kVyl, keys::kEvtAlerteAuto) != foundation::values::kOui)
        return;
    // Calls are indexed from 1 here, and 0 means that none is in state 3: that is traced and no
    // call event is sent.
    const qint32 index = m_s.calls.ChercherComParEtat(3);
    if (index == 0) {
        m_s.events.TraceKitSortie(QStringLiteral(" Pas de communication sur Fiche Automate "));
        return;
    }
    m_s.events.TraceKitSortie(QStringLiteral(" Communication sur Fiche Automate "));
    const cti::ComRecord& r = m_s.calls[index];
    const QString refCom = QString::number(r.RefCom);
    // The party comes from the announcement, the called number from the call's own record.
    const QString& party = m_s.announcements.InfoAppelACD1;
    // With Flag_Lurane the "06" event goes out alone. Otherwise the telephone call comes first,
    // then "09" and "06" for the same RefCom, in that order.
    if (m_s.start.Flag_Lurane) {
        m_s.events.EnvoyerEvtCsta(QStringLiteral("06"), refCom, party, r.NumeroAppele);
        return;
    }
    m_s.events.EnvoyerAppelTelephonique(party, r.NumeroAppele);
    m_s.events.EnvoyerEvtCsta(QStringLiteral("09"), refCom, party, r.NumeroAppele);
    m_s.events.EnvoyerEvtCsta(QStringLiteral("06"), refCom, party, r.NumeroAppele);
}

} // namespace dalvora::features
