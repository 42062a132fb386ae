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

namespace code = common::etatligne;
namespace pbx = common::pbx;
using foundation::sections::kTelephone;
using foundation::sections::kVyl;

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
const QString kOui = QStringLiteral("Oui");
const QString kNon = QStringLiteral("Non");


// The code field's leading number, taken to the nearest 32-bit integer; none when the field
// does not begin with a number.
std::optional<qint32> lireCode(const QString& field)
{
    static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    if (!nombre.match(field).hasMatch())
        return std::nullopt;
    const double v = std::nearbyint(platform::val(field));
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
    const QString recu = data;
    common::ExtraireChamp(data);
    const std::optional<qint32> lu = lireCode(common::ExtraireChamp(data));
    if (!lu) {
        m_s.logs.TraceInfo(QStringLiteral(" DecoderEtatLigne : code illisible, message ignoré : ") + recu);
        return;
    }
    const qint32 c = *lu;
    if (c == code::kAucunRenvoi) {
        aucunRenvoi();
    } else if (c >= code::kPremierRenvoi && c <= code::kDernierRenvoi) {
        renvoiDefini(c, common::ExtraireChamp(data));
    } else if (c == code::kNePasDerangerActif) {
        nePasDerangerActif();
    } else if (c == code::kNePasDerangerInactif) {
        nePasDerangerInactif();
    } else if (c >= code::kPremiereAnnulation && c <= code::kDerniereAnnulation) {
        renvoiAnnule(c - 20);
    } else if (c >= code::kNortelInitialisee && c <= code::kNortelErreurTapi) {
        if (!nortel(c, data))
            m_s.logs.TraceInfo(QStringLiteral(" DecoderEtatLigne : etat de ligne Nortel hors PABX Nortel, ignoré : ")
                               + recu);
    } else if (c >= code::kPremierPabx && c <= code::kDernierPabx) {
        modelePabx(qint16(c));
    }
}

void LineStatusDecoder::montrerSiRenvoi(const QString& name, bool flag)
{
    if (flag)
        m_peers.menuAppel.setVisible(name, true);
}

void LineStatusDecoder::modelePabx(qint16 c)
{
    link::AgentProfile& p = m_state.profile;
    m_state.pabx.setTypePABX(c);
    if (c == pbx::kWholeSetForwarding)
        p.Flag_Renvoi = false;
    if (c == pbx::kNortel) {
        p.Flag_Renvoi = false;
        p.Flag_Redirection = false;
    }
    // Redirection and filtering.
    if (c == pbx::kNortel) {
        m_peers.clavier.setPictureVisible(kImgRedirection, false);
        m_peers.menuAppel.setVisible(kMnuFiltrage, false);
        m_peers.menuAppel.setVisible(kMnuRedirection, false);
    } else if (c != pbx::kMatraNoCallType && p.Flag_Redirection) {
        m_peers.clavier.setPictureVisible(kImgRedirection, true);
        m_peers.menuAppel.setVisible(kMnuFiltrage, true);
        m_peers.menuAppel.setVisible(kMnuRedirection, true);
    }
    // The forwarding picture.
    const bool sansImage = c == pbx::kModel101 || c == pbx::kNortel || c == pbx::kModel107;
    if (!sansImage && (c == pbx::kWholeSetForwarding ? p.Flag_RenvPause : p.Flag_Renvoi))
        m_peers.clavier.setPictureVisible(kImgRenvoi2, true);
    if (c != pbx::kModel107)
        m_peers.menuAppel.setVisible(kMnuConfigAppel, true);
    if (c == pbx::kNortel)
        m_peers.iconeAppel.retirer();
    // The forwarding and do-not-disturb entries.
    if (c != pbx::kWholeSetForwarding && c != pbx::kNortel && c != pbx::kModel107) {
        for (const QString& name : {kMnuAnnulerRenvoi, kMnuDndOff, kMnuDndOn, kMnuRenvoi})
            m_peers.menuAppel.setVisible(name, false);
        if (c == pbx::kMatraNoCallType)
            montrerSiRenvoi(kMnuRenvoi, p.Flag_Renvoi);
    }
}

void LineStatusDecoder::montrerAnnulation(const QString& libelle)
{
    m_peers.menuAppel.setCaption(kMnuAnnulerRenvoi, libelle);
    m_peers.clavier.setPictureTip(kImgCancelRenvoi, libelle);
}

void LineStatusDecoder::masquerAnnulation()
{
    m_peers.clavier.setPictureVisible(kImgCancelRenvoi, false);
    m_peers.clavier.setPictureTip(kImgCancelRenvoi, QString());
    m_peers.clavier.setPictureVisible(kImgRenvoi2, true);
}

void LineStatusDecoder::aucunRenvoi()
{
    m_state.renvois.EffacerTousRenvois();
    if (!m_state.profile.Flag_Renvoi)
        return;
    const QString ext = m_s.settings.LireParam(kVyl, keys::kRenvoiVYLExt);
    const QString interne = m_s.settings.LireParam(kVyl, keys::kRenvoiVYLInt);
    if (ext.trimmed().isEmpty() && interne.trimmed().isEmpty()) {
        m_peers.menuAppel.setVisible(kMnuAnnuleRenvoiMatra, false);
        m_peers.menuAppel.setVisible(kMnuAnnulerRenvoi, false);
        m_peers.menuAppel.setVisible(kMnuRenvoi, true);
        masquerAnnulation();
        return;
    }
    // The program's own forwarding is still active.
    if (!ext.trimmed().isEmpty())
        montrerAnnulation(m_s.texts.ReadString(textids::kForwardExternalCallsTo) + QLatin1Char(' ') + ext);
    else
        montrerAnnulation(m_s.texts.ReadString(textids::kForwardInternalCallsTo) + QLatin1Char(' ') + interne);
    m_peers.clavier.setPictureVisible(kImgCancelRenvoi, true);
    m_peers.menuAppel.setVisible(kMnuAnnulerRenvoi, true);
    m_peers.menuAppel.setVisible(kMnuRenvoi, false);
}

void LineStatusDecoder::renvoiDefini(int k, const QString& destination)
{
    TabRenvoi& renvois = m_state.renvois;
    const qint16 type = m_state.pabx.TypePABX();
    if (type == pbx::kWholeSetForwarding)
        return;
    renvois.DefinirRenvoi(k, destination);
    const link::AgentProfile& p = m_state.profile;
    if (p.Flag_Renvoi) {
        m_peers.clavier.setPictureVisible(kImgRenvoi2, true);
        m_peers.clavier.setPictureVisible(kImgCancelRenvoi, true);
        if (type == pbx::kMatra)
            renvois.AfficherMenuRenvois();
        montrerAnnulation(renvois.LibelleRenvoi(k) + QLatin1Char(' ') + renvois.slot(k).Valeur);
        if (type == pbx::kMatra) {
            m_peers.menuAppel.setVisible(kMnuRenvoi, true);
        } else {
            m_peers.menuAppel.setVisible(kMnuAnnulerRenvoi, true);
            m_peers.menuAppel.setVisible(kMnuRenvoi, false);
        }
    }
    if (renvois.EstRenvoiInterneActif() && m_state.flags.Flag_InitConnexion()) {
        const qint32 etat = m_peers.agent.AgentACD();
        if (!(p.Flag_RenvPause && (etat == common::agentstate::kNotReady || etat == common::agentstate::kNotWorkReady)))
            pauseOuPostTraitement();
    }
}

void LineStatusDecoder::renvoiAnnule(int k)
{
    TabRenvoi& renvois = m_state.renvois;
    const qint16 type = m_state.pabx.TypePABX();
    if (type == pbx::kWholeSetForwarding)
        return;
    if (type == pbx::kMatra) {
        renvois.EffacerRenvoi(k);
        bool resteUn = false;
        for (int i = 1; i <= TabRenvoi::kNbSlots; ++i)
            resteUn = resteUn || renvois.slot(i).Actif;
        if (!resteUn) {
            m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX, common::CommandePabx::finRenvois());
            rendreDisponible();
            return;
        }
        renvois.AfficherMenuRenvois();
        if (!renvois.slot(1).Actif && !renvois.slot(2).Actif && !renvois.slot(3).Actif)
            rendreDisponible();
        return;
    }
    renvois.EffacerTousRenvois();
    m_s.settings.EcrireParam(kVyl, keys::kRenvoiVYLExt, QString());
    m_s.settings.EcrireParam(kVyl, keys::kRenvoiVYLInt, QString());
    if (m_state.profile.Flag_Renvoi) {
        m_peers.menuAppel.setVisible(kMnuAnnulerRenvoi, false);
        m_peers.menuAppel.setVisible(kMnuRenvoi, true);
        masquerAnnulation();
    }
    rendreDisponible();
}

void LineStatusDecoder::nePasDerangerActif()
{
    m_state.renvois.setFlag_RenvoiAdministratif(true);
    m_peers.menuAppel.setVisible(kMnuDndOn, false);
    if (m_state.profile.Flag_Renvoi) {
        m_peers.menuAppel.setVisible(kMnuDndOff, true);
        m_peers.clavier.setPictureVisible(kImgNotDnd, true);
        m_peers.clavier.setPictureVisible(kImgDnd, false);
    }
    if (m_state.flags.Flag_InitConnexion())
        pauseOuPostTraitement();
}

void LineStatusDecoder::nePasDerangerInactif()
{
    m_state.renvois.setFlag_RenvoiAdministratif(false);
    m_peers.menuAppel.setVisible(kMnuDndOff, false);
    if (m_state.profile.Flag_Renvoi) {
        m_peers.menuAppel.setVisible(kMnuDndOn, true);
        m_peers.clavier.setPictureVisible(kImgDnd, true);
        m_peers.clavier.setPictureVisible(kImgNotDnd, false);
    }
}

bool LineStatusDecoder::nortel(int c, QString& data)
{
    // The Nortel line states mean nothing on another PBX.
    if (!m_state.pabx.estNortel())
        return false;
    NortelApplicationEvents& evt = m_peers.applications;
    NortelStateDisplay& barre = m_peers.nortelBar;
    switch (c) {
    case code::kNortelInitialisee:
        evt.EnvoyerEvtNortelVYLInitialized();
        barre.SetImpEtat(common::nortel::kLogOff);
        break;
    case code::kNortelNonInitialisee:
        evt.EnvoyerEvtNortelVYLnotInitialized();
        barre.SetImpEtat(common::nortel::kLogOff);
        ligneNonInitialisee();
        break;
    case code::kNortelArretee: evt.EnvoyerEvtNortelVYLShutDown(); break;
    case code::kNortelLogOn:
        evt.EnvoyerEvtNortelLogOn();
        barre.SetImpEtat(common::nortel::kLogOn);
        break;
    case code::kNortelLogOff:
        evt.EnvoyerEvtNortelLogOff();
        barre.SetImpEtat(common::nortel::kLogOff);
        break;
    case code::kNortelReady:
        evt.EnvoyerEvtNortelReady();
        barre.SetImpEtat(common::nortel::kReady);
        break;
    case code::kNortelNotReady:
        evt.EnvoyerEvtNortelNotReady();
        barre.SetImpEtat(common::nortel::kNotReady);
        break;
    default: {
        const QString fonction = common::ExtraireChamp(data);
        const QString erreur = common::ExtraireChamp(data);
        const QString texte = common::ExtraireChamp(data);
        evt.EnvoyerEvtNortelTapiErr(fonction, erreur, texte);
        break;
    }
    }
    return true;
}

// The server could not open the agent's telephony line: the agent names it again.
void LineStatusDecoder::ligneNonInitialisee()
{
    link::LinkSession& session = m_state.session;
    if (const std::optional<link::IdentificationAnswer> answer = m_s.identification.ask()) {
        if (!m_state.identity.setNameBv(answer->NameBv))
            m_s.logs.LogErreur(QStringLiteral("DecoderEtatLigne "),
                               QStringLiteral("identifiant refusé : ") + answer->NameBv.left(80));
        session.LineName = answer->TxtLineName;
    }
    m_s.settings.EcrireParam(kTelephone, link::acdkeys::kLineName, session.LineName);
    m_s.settings.EcrireGestion(kTelephone, link::acdkeys::kLineName, session.LineName);
    m_s.window.EnvoyerData(common::opcode::OPWS_VYL_NORTEL_ASK_LIBRE, m_state.identity.nameBv() + QLatin1Char('|')
                                                          + session.LineName + QLatin1Char('|'));
}

void LineStatusDecoder::pauseOuPostTraitement()
{
    if (m_s.settings.LireParam(kVyl, keys::kRenvoiAdministratif) == kOui)
        m_peers.agent.MnuPostTraitement_Click();
    else
        m_peers.agent.MnuPauseCafe_Click();
}

void LineStatusDecoder::rendreDisponible()
{
    if (m_s.settings.LireParam(kVyl, keys::kFreeFinRenvoi) != kNon)
        m_peers.agent.Mnudisponible_Click();
}

} // namespace dalvora::cti
