#include "actionbuttons.h"

#include "common/pbxmodels.h"
#include "cti/communicationwindow.h"
#include "cti/displaykeys.h"
#include "cti/numberroutines.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/numbers.h"

namespace dalvora::cti {

using foundation::TextId;

struct ActionButtons::Action {
    const char16_t* code;
    TextId tooltip;
    TextId caption;
};

namespace {

using Action = ActionButtons::Action;

constexpr Action kClavier{u"01", TextId(textids::kOpenDialPad), TextId(textids::kDialPad)};
constexpr Action kAbandonNumerotation{u"05", TextId(textids::kAbandonDialling), TextId(textids::kAbandon)};
constexpr Action kRaccrocher{u"05", TextId(textids::kHangUpCall), TextId(textids::kHangUp)};
constexpr Action kCommande18{u"18", TextId(textids::kTransferCall), TextId(textids::kTransfer)};
// Hold is the one pair whose caption number comes before its tooltip's.
constexpr Action kAttente{u"03", TextId(textids::kPutCallOnHold), TextId(textids::kHold)};
constexpr Action kVaEtVient{u"07", TextId(textids::kSwitchBetweenTwoCalls), TextId(textids::kSwap)};
constexpr Action kConference{u"08", TextId(textids::kConferenceWithHeldCall), TextId(textids::kConferenceButton)};
constexpr Action kParquer{u"30", TextId(textids::kParkCall), TextId(textids::kPark)};
constexpr Action kRepondre{u"02", TextId(textids::kAnswerCall), TextId(textids::kAnswerButton)};
constexpr Action kRediriger{u"09", TextId(textids::kRedirectCallToAnotherNumber), TextId(textids::kRedirect)};
constexpr Action kSecretaire{u"14", TextId(textids::kPassCallToSecretary), TextId(textids::kSecretary)};
constexpr Action kMessagerie{u"15", TextId(textids::kSendCallToVoiceMail), TextId(textids::kVoiceMailButton)};
constexpr Action kReprendre{u"04", TextId(textids::kRetrieveHeldCall), TextId(textids::kRetrieve)};
constexpr Action kTransferer{u"06", TextId(textids::kTransferCall), TextId(textids::kTransfer)};

} // namespace

ActionButtons::ActionButtons(Peers peers, QObject* parent) : QObject(parent), m_peers(peers) {}

const ActionButton& ActionButtons::CdeAction(int n) const
{
    return n >= 0 && n < kNbBoutons ? m_boutons[std::size_t(n)] : m_blank;
}

int ActionButtons::boutonDuCode(const QString& code) const
{
    for (int n = 0; n < kNbBoutons; ++n)
        if (m_boutons[std::size_t(n)].visible && m_boutons[std::size_t(n)].code == code)
            return n;
    return -1;
}

void ActionButtons::setGeometrieTransfertFiche(int left, int width, int rightDownLeft)
{
    m_transfertLeft = left;
    m_transfertWidth = width;
    m_rightDownLeft = rightDownLeft;
}

void ActionButtons::placer(const Action& action)
{
    if (m_position < kNbBoutons)
        poser(m_position++, action);
}

void ActionButtons::poser(int n, const Action& action)
{
    ActionButton& bouton = m_boutons[std::size_t(n)];
    bouton.visible = true;
    bouton.code = QString::fromUtf16(action.code);
    bouton.tooltip = m_peers.texts.ReadString(action.tooltip);
    bouton.caption = m_peers.texts.ReadString(action.caption);
}

void ActionButtons::AffecterBoutonsCom()
{
    m_refComAnswer = QStringLiteral("0");
    const int item = m_peers.list.selected();
    if (item == 0) {
        Q_EMIT changed();
        return;
    }
    const qint32 i = qint32(platform::valInteger(m_peers.list.item(item).tag));
    for (ActionButton& bouton : m_boutons)
        bouton.visible = false;
    m_position = 0;
    m_transfertVisible = false;
    m_transfertTag = QStringLiteral("0");
    const ButtonRights& rights = m_peers.rights;
    if (rights.Flag_ProtocoleTexte())
        m_peers.window.setRecordingButtonVisible(false);

    const TabCom& calls = m_peers.calls;
    // Record 0 is the call-back cards' scratch record, never a call.
    const ComRecord& record = calls[i >= 1 ? i : -1];
    switch (record.Etat) {
    case etat::kNumerotation:
        placer(kClavier);
        placer(kAbandonNumerotation);
        break;
    case etat::kAppelEnCours:
        placer(kRaccrocher);
        if (calls.ChercherComParMarque(1).value_or(0) > 0)
            placer(kCommande18);
        break;
    case etat::kCommunication:
        if (rights.Flag_ProtocoleTexte() && rights.Flag_Enr() && record.IdEnregistrement != 0)
            m_peers.window.setRecordingButtonVisible(true);
        placer(kAttente);
        if (calls.ChercherComParEtat(etat::kAttente) > 0) {
            placer(kVaEtVient);
            placer(kConference);
        } else if (!record.IdAppel.isEmpty() && rights.Flag_FctPark()) {
            placer(kParquer);
        }
        placer(kRaccrocher);
        break;
    case etat::kSonnerie:
    case etat::kQueue:
        placer(kRepondre);
        m_refComAnswer = QString::number(i);
        if (rights.Flag_Redirection()) {
            placer(kRediriger);
            if (!trimBlanks(rights.Poste_Secretaire()).isEmpty())
                placer(kSecretaire);
            placer(kMessagerie);
        }
        break;
    case etat::kAttente:
        boutonsEnAttente();
        break;
    case etat::kConference:
    case etat::kMusic:
        placer(kRaccrocher);
        break;
    default:
        break;
    }
    Q_EMIT changed();
}

bool ActionButtons::placerBoutonParc()
{
    const auto visible = [this](int n) { return m_boutons[std::size_t(n)].visible; };
    if (visible(1) && visible(2) && visible(3))
        return true;
    for (int n = 0; n < kNbBoutons; ++n) {
        const ActionButton& b = m_boutons[std::size_t(n)];
        if (!b.visible) {
            poser(n, kParquer);
            break;
        }
        if (b.code == QLatin1String("30"))
            return false;
        if (b.code == QLatin1String("05")) {
            poser(n, kParquer);
            for (int m = n + 1; m < kNbBoutons; ++m) {
                if (!visible(m)) {
                    poser(m, kRaccrocher);
                    break;
                }
            }
            break;
        }
    }
    Q_EMIT changed();
    return true;
}

void ActionButtons::boutonsEnAttente()
{
    const TabCom& calls = m_peers.calls;
    const qint32 communication = calls.ChercherComParEtat(etat::kCommunication);
    const qint32 enCours = calls.ChercherComParEtat(etat::kAppelEnCours);
    const qint16 pabx = m_peers.pabx.TypePABX();
    if (pabx != common::pbx::kNortel || (enCours == 0 && communication == 0))
        placer(kReprendre);
    if (pabx != common::pbx::kNortel && (communication > 0 || (enCours > 0 && pabx != common::pbx::kMatraNoCallType))) {
        placer(kTransferer);
        ficheTransfert(communication, enCours);
    }
}

void ActionButtons::ficheTransfert(qint32 communication, qint32 enCours)
{
    const TabCom& calls = m_peers.calls;
    // A number of the agent's extension length is a colleague's, who can take the card.
    const qsizetype longueur =
        m_peers.settings.LireParam(foundation::sections::kTelephone, displaykeys::kTel).size();
    qint32 collegue = 0;
    if (communication > 0 && calls[communication].Numero.size() == longueur)
        collegue = communication;
    else if (enCours > 0 && calls[enCours].Numero.size() == longueur)
        collegue = enCours;
    if (collegue == 0)
        return;
    m_transfertVisible = m_transfertLeft + m_transfertWidth <= m_rightDownLeft;
    m_transfertTag = QString::number(collegue);
}

} // namespace dalvora::cti
