/*
 * Applies a line status message from the PBX to the agent's menu, keypad pictures, forwarding
 * table and availability. DecoderEtatLigne takes fields off the front of the message and picks a
 * handler by the range its numeric code falls in. pabxModel stores the PBX type and adjusts the
 * profile's rights; the forwarding and Nortel handlers read both later, so their result depends on
 * the model code having come first. Setting a forwarding or do-not-disturb can put the agent on
 * pause, while ending a forwarding can make the agent available again.
 */
#include "linestatusdecoder.h"

#include "common/agentstates.h"
#include "common/fields.h"
#include "common/linestatus.h"
#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "cti/ctisettings.h"
#include "cti/menumodel.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversend.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "session/acdpeers.h"
#include "session/acdsettings.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"
#include "session/linksession.h"
#include "session/loginsequence.h"
#include "platform/numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace dalvora::cti {

namespace {

namespace code = common::linestatus;
namespace pbx = common::pbx;
using foundation::sections::kTelephone;
using foundation::sections::kVyl;

// The Mnu names select entries of the call notification menu, the Img names pictures of the
// keypad.
const QString kMnuFiltrage = QStringLiteral("MnuFiltrage");
const QString kMnuRedirection = QStringLiteral("MnuRedirection");
const QString kMnuConfigAppel = QStringLiteral("MnuConfigAppel");
const QString kMnuAnnulerRenvoi = QStringLiteral("MnuAnnulerRenvoi");
const QString kMnuAnnuleRenvoiMatra = QStringLiteral("MnuAnnuleRenvoiMatra");
const QString kMnuRenvoi = QStringLiteral("MnuRenvoi");
const QString kMnuDndOn = QStringLiteral("MnuDndOn");
const QString kMnuDndOff = QStringLiteral("MnuDndOff");
const QString kImgRedirection = QStringLiteral("ImgRedirection");
const QString kImgRenvoi2 = QStringLiteral("ImgRenvoi2");
const QString kImgCancelRenvoi = QStringLiteral("ImgCancelRenvoi");
const QString kImgDnd = QStringLiteral("ImgDnd");
const QString kImgNotDnd = QStringLiteral("ImgNotDnd");
using foundation::values::kNon;
using foundation::values::kOui;


// The code field's leading number, taken to the nearest 32-bit integer; none when the field
// does not begin with a number.
std::optional<qint32> readCode(const QString& field)
{
    // Only the beginning is tested: "12abc" and " -3" go on to val, while an empty field or "abc"
    // is refused.
    static const QRegularExpression count(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    if (!count.match(field).hasMatch())
        return std::nullopt;
    // Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double v = std::nearbyint(platform::val(field));
    // Checked before the cast, because converting a NaN or an out-of-range double to an integer is
    // undefined behaviour.
    if (!std::isfinite(v) || v < double(std::numeric_limits<qint32>::min())
        || v > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(v);
}

} // namespace

LineStatusDecoder::LineStatusDecoder(State state, Services services, Peers peers)
    : m_state(state), m_s(services), m_peers(peers)
{
}

void LineStatusDecoder::DecoderEtatLigne(QString& data)
{
    // Kept whole for the log lines, since each ExtraireChamp shortens data.
    const QString received = data;
    // The first field is dropped; the code is the second one.
    common::ExtraireChamp(data);
    const std::optional<qint32> parsed = readCode(common::ExtraireChamp(data));
    if (!parsed) {
        m_s.logs.TraceInfo(QStringLiteral(" DecoderEtatLigne : code illisible, message ignoré : ") + received);
        return;
    }
    // The ranges are tried in order and the first match wins. A number outside them all changes
    // nothing.
    const qint32 c = *parsed;
    if (c == code::kNoForwarding) {
        noForwarding();
    } else if (c >= code::kFirstForwarding && c <= code::kLastForwarding) {
        forwardingSet(c, common::ExtraireChamp(data));
    } else if (c == code::kDoNotDisturbOn) {
        doNotDisturbOn();
    } else if (c == code::kDoNotDisturbOff) {
        doNotDisturbOff();
    } else if (c >= code::kFirstCancellation && c <= code::kLastCancellation) {
        // Cancellation codes lie 20 above the forwarding they end, so 23 is passed on as slot 3.
        forwardingCancelled(c - 20);
    } else if (c >= code::kNortelInitialised && c <= code::kNortelTapiError) {
        if (!nortel(c, data))
            m_s.logs.TraceInfo(QStringLiteral(" DecoderEtatLigne : etat de ligne Nortel hors PABX Nortel, ignoré : ")
                               + received);
    } else if (c >= code::kFirstPabx && c <= code::kLastPabx) {
        pabxModel(qint16(c));
    }
}

// Shows the entry but never hides it; the caller has to hide it beforehand.
void LineStatusDecoder::showIfForwarding(const QString& name, bool flag)
{
    if (flag)
        m_peers.callNotificationMenu.setVisible(name, true);
}

void LineStatusDecoder::pabxModel(qint16 c)
{
    session::AgentProfile& p = m_state.profile;
    m_state.pabx.setTypePABX(c);
    // The rights are cleared here and not set again by a later model code. Handlers that test
    // Flag_Renvoi then skip their menu and picture changes.
    if (c == pbx::kWholeSetForwarding)
        p.Flag_Renvoi = false;
    if (c == pbx::kNortel) {
        p.Flag_Renvoi = false;
        p.Flag_Redirection = false;
    }
    // Redirection and filtering.
    if (c == pbx::kNortel) {
        m_peers.keypad.setPictureVisible(kImgRedirection, false);
        m_peers.callNotificationMenu.setVisible(kMnuFiltrage, false);
        m_peers.callNotificationMenu.setVisible(kMnuRedirection, false);
    } else if (c != pbx::kMatraNoCallType && p.Flag_Redirection) {
        // Without the redirection right, or on the kMatraNoCallType model, these elements stay as
        // they were.
        m_peers.keypad.setPictureVisible(kImgRedirection, true);
        m_peers.callNotificationMenu.setVisible(kMnuFiltrage, true);
        m_peers.callNotificationMenu.setVisible(kMnuRedirection, true);
    }
    // The forwarding picture.
    const bool noImage = c == pbx::kModel101 || c == pbx::kNortel || c == pbx::kModel107;
    // The whole-set model goes by Flag_RenvPause, because its Flag_Renvoi has just been cleared
    // above.
    if (!noImage && (c == pbx::kWholeSetForwarding ? p.Flag_RenvPause : p.Flag_Renvoi))
        m_peers.keypad.setPictureVisible(kImgRenvoi2, true);
    if (c != pbx::kModel107)
        m_peers.callNotificationMenu.setVisible(kMnuConfigAppel, true);
    if (c == pbx::kNortel)
        m_peers.iconeAppel.remove();
    // The forwarding and do-not-disturb entries.
    if (c != pbx::kWholeSetForwarding && c != pbx::kNortel && c != pbx::kModel107) {
        // Starts from a clean menu: the four entries are hidden, and later status messages show
        // those that apply. Only kMatraNoCallType gets its forwarding entry back at once.
        for (const QString& name : {kMnuAnnulerRenvoi, kMnuDndOff, kMnuDndOn, kMnuRenvoi})
            m_peers.callNotificationMenu.setVisible(name, false);
        if (c == pbx::kMatraNoCallType)
            showIfForwarding(kMnuRenvoi, p.Flag_Renvoi);
    }
}

// Gives the menu entry and the picture the same text. Whether they are visible is left to the
// caller.
void LineStatusDecoder::showCancellation(const QString& label)
{
    m_peers.callNotificationMenu.setCaption(kMnuAnnulerRenvoi, label);
    m_peers.keypad.setPictureTip(kImgCancelRenvoi, label);
}

// Swaps the cancel picture for the forwarding picture. The matching menu entries are the caller's
// to change.
void LineStatusDecoder::hideCancellation()
{
    m_peers.keypad.setPictureVisible(kImgCancelRenvoi, false);
    m_peers.keypad.setPictureTip(kImgCancelRenvoi, QString());
    m_peers.keypad.setPictureVisible(kImgRenvoi2, true);
}

void LineStatusDecoder::noForwarding()
{
    // The table is emptied whatever the agent's rights; only the menu and pictures below depend on
    // Flag_Renvoi.
    m_state.forwardings.EffacerTousRenvois();
    if (!m_state.profile.Flag_Renvoi)
        return;
    // The PBX reports no forwarding, yet these two settings can still name a destination held by
    // the program itself. When both are filled the external one is shown.
    const QString ext = m_s.settings.LireParam(kVyl, foundation::keys::kRenvoiVYLExt);
    const QString internal = m_s.settings.LireParam(kVyl, foundation::keys::kRenvoiVYLInt);
    if (ext.trimmed().isEmpty() && internal.trimmed().isEmpty()) {
        m_peers.callNotificationMenu.setVisible(kMnuAnnuleRenvoiMatra, false);
        m_peers.callNotificationMenu.setVisible(kMnuAnnulerRenvoi, false);
        m_peers.callNotificationMenu.setVisible(kMnuRenvoi, true);
        hideCancellation();
        return;
    }
    // The program's own forwarding is still active.
    if (!ext.trimmed().isEmpty())
        showCancellation(m_s.texts.ReadString(textids::kForwardExternalCallsTo) + QLatin1Char(' ') + ext);
    else
        showCancellation(m_s.texts.ReadString(textids::kForwardInternalCallsTo) + QLatin1Char(' ') + internal);
    // Cancelling stays on offer and setting a new forwarding does not, the reverse of the case
    // where both settings are blank.
    m_peers.keypad.setPictureVisible(kImgCancelRenvoi, true);
    m_peers.callNotificationMenu.setVisible(kMnuAnnulerRenvoi, true);
    m_peers.callNotificationMenu.setVisible(kMnuRenvoi, false);
}

void LineStatusDecoder::forwardingSet(int k, const QString& destination)
{
    TabRenvoi& forwardings = m_state.forwardings;
    const qint16 type = m_state.pabx.TypePABX();
    if (type == pbx::kWholeSetForwarding)
        return;
    // Stored before the rights are looked at, so that the internal forwarding test at the end sees
    // it even for an agent without Flag_Renvoi.
    forwardings.SetForwarding(k, destination);
    const session::AgentProfile& p = m_state.profile;
    if (p.Flag_Renvoi) {
        m_peers.keypad.setPictureVisible(kImgRenvoi2, true);
        m_peers.keypad.setPictureVisible(kImgCancelRenvoi, true);
        if (type == pbx::kMatra)
            forwardings.AfficherMenuRenvois();
        // The caption names the forwarding just set: its label, a blank and the destination kept
        // in slot k.
        showCancellation(forwardings.ForwardingLabel(k) + QLatin1Char(' ') + forwardings.slot(k).Valeur);
        // A Matra PBX keeps the forwarding entry visible beside the active ones, as its slots are
        // set and cancelled one by one. On other models the cancel entry takes its place.
        if (type == pbx::kMatra) {
            m_peers.callNotificationMenu.setVisible(kMnuRenvoi, true);
        } else {
            m_peers.callNotificationMenu.setVisible(kMnuAnnulerRenvoi, true);
            m_peers.callNotificationMenu.setVisible(kMnuRenvoi, false);
        }
    }
    // An internal forwarding puts the agent on pause, but not before the connection is
    // initialised. An agent with Flag_RenvPause who is already not ready or not work ready is left
    // in that state.
    if (forwardings.EstRenvoiInterneActif() && m_state.flags.Flag_InitConnexion()) {
        const qint32 etat = m_peers.agent.AgentACD();
        if (!(p.Flag_RenvPause && (etat == common::agentstate::kNotReady || etat == common::agentstate::kNotWorkReady)))
            administrativeOrPersonalPause();
    }
}

void LineStatusDecoder::forwardingCancelled(int k)
{
    TabRenvoi& forwardings = m_state.forwardings;
    const qint16 type = m_state.pabx.TypePABX();
    if (type == pbx::kWholeSetForwarding)
        return;
    // On a Matra PBX one cancellation clears one slot, and what follows depends on what remains
    // active.
    if (type == pbx::kMatra) {
        forwardings.EffacerRenvoi(k);
        bool oneLeft = false;
        for (int i = 1; i <= TabRenvoi::kSlotCount; ++i)
            oneLeft = oneLeft || forwardings.slot(i).Actif;
        // With the last slot gone, the server is told that forwarding has ended and the agent
        // becomes available.
        if (!oneLeft) {
            m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX, common::PbxCommand::forwardingEnd());
            makeAvailable();
            return;
        }
        forwardings.AfficherMenuRenvois();
        // Slots 1 to 3 decide availability: if just a higher slot is still active, the agent is
        // made available all the same, while an active slot 2 prevents it.
        if (!forwardings.slot(1).Actif && !forwardings.slot(2).Actif && !forwardings.slot(3).Actif)
            makeAvailable();
        return;
    }
    // Elsewhere a single cancellation ends every forwarding, whatever k is.
    forwardings.EffacerTousRenvois();
    // Blanked together with the table; otherwise the next noForwarding would find a destination
    // here and offer to cancel it again.
    m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLExt, QString());
    m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLInt, QString());
    if (m_state.profile.Flag_Renvoi) {
        m_peers.callNotificationMenu.setVisible(kMnuAnnulerRenvoi, false);
        m_peers.callNotificationMenu.setVisible(kMnuRenvoi, true);
        hideCancellation();
    }
    // Outside the rights test, so an agent without Flag_Renvoi becomes available too.
    makeAvailable();
}

void LineStatusDecoder::doNotDisturbOn()
{
    m_state.forwardings.setFlag_RenvoiAdministratif(true);
    // The entry to switch on is hidden for everyone, but the entry and picture to switch off
    // appear only with the forwarding right.
    m_peers.callNotificationMenu.setVisible(kMnuDndOn, false);
    if (m_state.profile.Flag_Renvoi) {
        m_peers.callNotificationMenu.setVisible(kMnuDndOff, true);
        m_peers.keypad.setPictureVisible(kImgNotDnd, true);
        m_peers.keypad.setPictureVisible(kImgDnd, false);
    }
    // During start-up the flag and the menu are updated without touching the agent's state.
    if (m_state.flags.Flag_InitConnexion())
        administrativeOrPersonalPause();
}

// Mirrors doNotDisturbOn for the flag, menu and pictures, but does not call makeAvailable: the
// agent's state stays as it is.
void LineStatusDecoder::doNotDisturbOff()
{
    m_state.forwardings.setFlag_RenvoiAdministratif(false);
    m_peers.callNotificationMenu.setVisible(kMnuDndOff, false);
    if (m_state.profile.Flag_Renvoi) {
        m_peers.callNotificationMenu.setVisible(kMnuDndOn, true);
        m_peers.keypad.setPictureVisible(kImgDnd, true);
        m_peers.keypad.setPictureVisible(kImgNotDnd, false);
    }
}

// Returns false without reading data when the PBX is not a Nortel, and the caller then logs the
// message as ignored.
bool LineStatusDecoder::nortel(int c, QString& data)
{
    // The Nortel line states mean nothing on another PBX.
    if (!m_state.pabx.isNortel())
        return false;
    NortelApplicationEvents& evt = m_peers.applications;
    NortelStateDisplay& bar = m_peers.nortelBar;
    switch (c) {
    case code::kNortelInitialised:
        evt.EnvoyerEvtNortelVYLInitialized();
        bar.SetImpEtat(common::nortel::kLogOff);
        break;
    case code::kNortelNotInitialised:
        evt.EnvoyerEvtNortelVYLnotInitialized();
        bar.SetImpEtat(common::nortel::kLogOff);
        lineNotInitialised();
        break;
    // The applications are told, but the state display keeps its last value.
    case code::kNortelStopped: evt.EnvoyerEvtNortelVYLShutDown(); break;
    case code::kNortelLogOn:
        evt.EnvoyerEvtNortelLogOn();
        bar.SetImpEtat(common::nortel::kLogOn);
        break;
    case code::kNortelLogOff:
        evt.EnvoyerEvtNortelLogOff();
        bar.SetImpEtat(common::nortel::kLogOff);
        break;
    case code::kNortelReady:
        evt.EnvoyerEvtNortelReady();
        bar.SetImpEtat(common::nortel::kReady);
        break;
    case code::kNortelNotReady:
        evt.EnvoyerEvtNortelNotReady();
        bar.SetImpEtat(common::nortel::kNotReady);
        break;
    default: {
        // Read in separate statements because the order in which C++ evaluates call arguments is
        // not fixed, and each read moves data forward.
        const QString feature = common::ExtraireChamp(data);
        const QString error = common::ExtraireChamp(data);
        const QString content = common::ExtraireChamp(data);
        evt.EnvoyerEvtNortelTapiErr(feature, error, content);
        break;
    }
    }
    return true;
}

// The server could not open the agent's telephony line: the agent names it again.
void LineStatusDecoder::lineNotInitialised()
{
    session::LinkSession& session = m_state.session;
    // Without an answer the present line name is kept, and it is still saved and sent below.
    if (const std::optional<session::IdentificationAnswer> answer = m_s.identification.ask()) {
        // A refused name is logged, cut to 80 characters. The line name from the same answer is
        // taken regardless.
        if (!m_state.identity.setNameBv(answer->NameBv))
            m_s.logs.LogErreur(QStringLiteral("DecoderEtatLigne "),
                               QStringLiteral("identifiant refusé : ") + answer->NameBv.left(80));
        session.LineName = answer->TxtLineName;
    }
    // Written to both stores before the request goes out, so the saved name matches the one sent.
    m_s.settings.EcrireParam(kTelephone, foundation::keys::kLineName, session.LineName);
    m_s.settings.EcrireGestion(kTelephone, foundation::keys::kLineName, session.LineName);
    m_s.window.EnvoyerData(common::opcode::OPWS_VYL_NORTEL_ASK_LIBRE, m_state.identity.nameBv() + QLatin1Char('|')
                                                          + session.LineName + QLatin1Char('|'));
}

void LineStatusDecoder::administrativeOrPersonalPause()
{
    // Only the exact value "Oui" chooses MnuPostTraitement_Click; an empty or different value
    // leads to the coffee break pause.
    if (m_s.settings.LireParam(kVyl, foundation::keys::kRenvoiAdministratif) == kOui)
        m_peers.agent.MnuPostTraitement_Click();
    else
        m_peers.agent.MnuPauseCafe_Click();
}

void LineStatusDecoder::makeAvailable()
{
    // Works the other way round from the setting above: only "Non" prevents it, so an empty value
    // still makes the agent available.
    if (m_s.settings.LireParam(kVyl, keys::kFreeFinRenvoi) != kNon)
        m_peers.agent.Mnudisponible_Click();
}

} // namespace dalvora::cti
