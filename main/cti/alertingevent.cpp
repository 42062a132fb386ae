/*
 * Turns a ring message into a ringing call. Alerting() fills the call's record from the message
 * fields in their fixed order, then works on it by index: it may answer a voice-mail call-back,
 * tells the applications through announceCall(), filters the call, writes its list text, and opens
 * the CRM card and call window if the settings ask for them. voiceMailCallBack() can change
 * d.index or find the call gone, so the index is settled only after it. Every path returns
 * Next::CommonEnd.
 */
#include "alertingevent.h"
#include "foundation/waits.h"

#include "common/calltypes.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/callannouncements.h"
#include "cti/decodersettings.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace dalvora::cti {

using common::ExtraireChamp;

namespace {
using foundation::sections::kAsset;
const QString kAutomate = QStringLiteral("Automate");
const QString kCallAcd = QStringLiteral("CallAcd");
} // namespace

// Each next() takes the following field, so the order of these lines is the message's layout; one
// line moved or left out shifts all the data after it. The caller's number must have been read
// before this runs.
AlertingEvent::AcdFields AlertingEvent::readFields(Decoding& d, qint32 index)
{
    AcdFields acd;
    ComRecord& r = m_tools.record(index);
    r.NumeroAppele = d.fields.next().toString();
    r.DeviceCom = d.fields.next().toString();
    r.NomACD = d.fields.next().toString();
    r.CodeClient = d.fields.next().toString();
    r.TempsAttente = d.fields.next().toString();
    acd.typeAppel = d.fields.next();
    for (qint32& n : acd.script)
        n = platform::toInt32(d.fields.next()).value_or(0);
    r.InfoComplementaire = d.fields.next().toString();
    r.FicheTransfert = d.fields.next().toString();
    return acd;
}

bool AlertingEvent::voiceMailCallBack(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    VoiceMailPeers& voiceMail = s.voiceMail;
    const bool content = s.rights.Flag_ProtocoleTexte();
    if (content) {
        voiceMail.setFlag_SessionBV(1);
        voiceMail.closeAppelPoste();
    }
    ComRecord& r = m_tools.record(d.index);
    // Drops what readFields() has just stored, so Alerting() adds no client code to the list text.
    r.NumeroAppele.clear();
    r.CodeClient.clear();
    r.Texte = s.texts.ReadString(textids::kVoiceMailCaller);
    if (m_tools.zoiperActif())
        m_tools.record(d.index).IdAppelZoiper = s.softphone->Fct_Answer();
    else
        s.sender.EnvoyerServeur(common::opcode::CDE_CSTA,
                                common::FieldString().add(u"02").add(d.refCom).textWithoutFinalBar());
    platform::pumpOnceThenSleep(waits::kVoiceMailCallBackPause, s.durations.voiceMailCallBackWait);
    // An application's command may have ended the call meanwhile.
    d.index = s.calls.ChercherComParRefCom(d.refCom);
    // 0 means the call is gone; otherwise d.index holds its present record, which the caller must
    // use from here on.
    if (d.index == 0)
        return false;
    if (voiceMail.greetingDialogOpen()) {
        voiceMail.enableGreetingCommands();
    } else if (content) {
        const QString mode = voiceMail.ModeSessionBV();
        if (mode == QLatin1String("Message") && !voiceMail.MessageEnCours().isEmpty()) {
            // Works on a copy, as each ExtraireChamp() takes a field off its argument. The fields
            // are read in separate statements because C++ leaves the order of evaluating call
            // arguments open.
            QString message = voiceMail.MessageEnCours();
            const QString a = ExtraireChamp(message);
            const QString b = ExtraireChamp(message);
            const QString c = ExtraireChamp(message);
            const qint32 n = platform::toInt32(ExtraireChamp(message)).value_or(0);
            voiceMail.JouerMessage(a, b, c, n);
            // Cleared so that the next call-back does not play the message again.
            voiceMail.clearMessageEnCours();
        } else if (mode == QLatin1String("Smtp") && !voiceMail.voiceMailClientMessage().isEmpty()) {
            voiceMail.JouerMessage(voiceMail.voiceMailClientMessage(), QString(), QString(), 1);
        }
    }
    return true;
}

// Runs for ordinary and ACD calls, not for dialler calls. The order is: the call, the ACD script,
// event 09, event 25 for a recording, the ACD call, then the history.
void AlertingEvent::announceCall(qint32 index, const AcdFields& acd)
{
    const DecoderServices& s = m_tools.s;
    const bool acdCall = acd.typeAppel == kCallAcd;
    s.applications.EnvoyerAppelTelephonique(m_tools.record(index).Numero, m_tools.record(index).NumeroAppele);
    if (acdCall)
        s.applications.EnvoyerEvtScriptACD(common::FieldString()
                                               .add(acd.script[0])
                                               .add(acd.script[1])
                                               .add(acd.script[2])
                                               .add(m_tools.record(index).NomACD)
                                               .text());
    m_tools.evtCsta(QStringLiteral("09"), m_tools.record(index).RefCom, m_tools.record(index).Numero,
                    m_tools.record(index).NumeroAppele);
    CallAnnouncements& a = s.announcements;
    // The optional is tested before it is read. An announcement that has reached
    // recordingAnnounceAge is passed over but not cleared.
    if (a.InfoEnregistrement1 > 0 && a.InfoEnregistrement2Ms &&
        s.clock.nowMs() - *a.InfoEnregistrement2Ms < s.durations.recordingAnnounceAge) {
        m_tools.record(index).IdEnregistrement = a.InfoEnregistrement1;
        // Consumed, so a second call cannot take the same recording.
        a.InfoEnregistrement1 = 0;
        m_tools.evtCsta(QStringLiteral("25"), m_tools.record(index).RefCom,
                        QString::number(m_tools.record(index).IdEnregistrement));
    }
    if (acdCall) {
        s.applications.EnvoyerEvtCallACD(QString::number(m_tools.record(index).RefCom), m_tools.record(index).NomACD,
                                         m_tools.record(index).TempsAttente);
        // Set before addHistoryEntry(), which is given the index and not the type.
        m_tools.record(index).TypeAppel = typeappel::kAcd;
    }
    m_tools.addHistoryEntry(common::calltype::kIn, index);
}

Next AlertingEvent::Alerting(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    if (!m_tools.answer(d))
        return Next::CommonEnd;
    m_tools.record(d.index).Etat = etat::kSonnerie;
    m_tools.record(d.index).Numero = d.fields.next().toString();
    // Kept now because the marker in Numero is replaced by the announced number just below.
    const bool dialler = m_tools.record(d.index).Numero == kAutomate;
    if (dialler) {
        const CallAnnouncements& a = s.announcements;
        ComRecord& r = m_tools.record(d.index);
        r.Numero = a.InfoAppelACD1;
        r.Texte = a.InfoAppelACD2;
        r.IdEnregistrement = a.InfoAppelACD3;
        r.NumACDAutomate = a.InfoAppelACD4;
    }
    // Comes after the dialler's number is in place, so that the real number is normalised and not
    // the marker.
    s.display.NormaliserNumero(d.index);
    const AcdFields acd = readFields(d, d.index);
    if (s.voiceMail.appelPosteOpen() && !voiceMailCallBack(d))
        return Next::CommonEnd;
    // Taken only now, as voiceMailCallBack() may have set another index.
    const qint32 idx = d.index;

    const QString disp = s.display.AfficherNumero(idx, true);
    if (!m_tools.record(idx).FicheTransfert.isEmpty()) {
        m_tools.trace(QStringLiteral("Transfert de fiche : : ") + m_tools.record(idx).Numero +
                      QStringLiteral(" Fiche : ") + m_tools.record(idx).FicheTransfert);
        m_tools.evtCsta(QStringLiteral("18"), m_tools.record(idx).RefCom, m_tools.record(idx).FicheTransfert);
    }
    // A dialler call skips announceCall(), and so its history entry; in softphone mode it is
    // answered at once.
    if (dialler) {
        m_tools.record(idx).TypeAppel = typeappel::kAutomate;
        if (m_tools.zoiperActif())
            m_tools.record(idx).IdAppelZoiper = s.softphone->Fct_Answer();
    } else {
        announceCall(idx, acd);
    }
    s.filtering.FiltrerAppelEntrant(idx, true);
    ComRecord& r = m_tools.record(idx);
    r.LibelleEtat = m_tools.label(blank(r.Numero) ? textids::kCallStateCall : textids::kCallStateCallFrom);
    // Built from views: the two texts joined as QStrings would copy the caption and grow it.
    QString content = QStringView(r.LibelleEtat) + disp;
    // With code 42 the text ends in " - 42"; without a code it stops after the displayed number.
    if (!r.CodeClient.isEmpty())
        content += QStringLiteral(" - ") + r.CodeClient;
    m_tools.setItemText(idx, content);
    // Both are needed: the setting must be SONNERIE in any letter case, and the key must hold more
    // than blanks.
    if (s.settings.LireParam(kAsset, decoderkeys::kFicheAsset).toUpper() == QLatin1String("SONNERIE") &&
        !s.settings.LireParam(kAsset, foundation::keys::kCleAsset).trimmed().isEmpty())
        s.crm.Fiche_AssetManager(m_tools.record(idx).CodeClient);
    if (m_tools.paramSaysYes(foundation::keys::kFicheOutlookRing))
        s.crm.OuvrirClientOutLookTel(m_tools.record(idx).Numero, m_tools.record(idx).NumeroAppele, idx, false);
    m_tools.selectItem(idx);
    // Inverse of the setting: a yes to kFenetreAppelEntrant turns tray mode off.
    d.trayMode = !m_tools.paramSaysYes(foundation::keys::kFenetreAppelEntrant);
    s.windows.JouerSonAppelEntrant();
    m_tools.trace({u" - Appel de   :  ", m_tools.record(idx).Numero, u" -> ", m_tools.record(idx).Texte});
    if (m_tools.paramSaysYes(foundation::keys::kInfoAppelEntrant))
        s.windows.AffichageCallWindows(idx, disp);
    return Next::CommonEnd;
}

} // namespace dalvora::cti
