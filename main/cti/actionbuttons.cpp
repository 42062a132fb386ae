/*
 * Fills four button slots, and sets the card-transfer and recording buttons, from the state of the
 * selected call. AffecterBoutonsCom clears the slots, then its branch for the state calls place(),
 * which hands each action to the next slot through applyMenu(), so the order of those calls is the
 * order of the buttons. A held call goes through placeHeldButtons(), which may also set the card's
 * target by ficheTransfert(). placeParkButton() alters the slots afterwards, and its change lasts
 * until the next refill.
 */
#include "actionbuttons.h"

#include "common/pbxmodels.h"
#include "cti/communicationwindow.h"
#include "cti/numberroutines.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/numbers.h"

namespace dalvora::cti {

using foundation::TextId;

// The code is what buttonOfCode() matches. Two actions may share a code and differ in their texts,
// as abandon and hang-up do with "05", so a search for "05" finds either.
struct ActionButtons::Action {
    const char16_t* code;
    TextId tooltip;
    TextId caption;
};

namespace {

using Action = ActionButtons::Action;

constexpr Action kClavier{u"01", TextId(textids::kOpenDialPad), TextId(textids::kDialPad)};
constexpr Action kAbandonDiallingAction{u"05", TextId(textids::kAbandonDialling), TextId(textids::kAbandon)};
constexpr Action kHangUpAction{u"05", TextId(textids::kHangUpCall), TextId(textids::kHangUp)};
// Shows the same texts as kTransferAction but carries "18" instead of "06": this one is placed for
// a call in progress, the other for a held call.
constexpr Action kCommand18{u"18", TextId(textids::kTransferCall), TextId(textids::kTransfer)};
// Hold is the one pair whose caption number comes before its tooltip's.
constexpr Action kAttente{u"03", TextId(textids::kPutCallOnHold), TextId(textids::kHold)};
constexpr Action kSwapAction{u"07", TextId(textids::kSwitchBetweenTwoCalls), TextId(textids::kSwap)};
constexpr Action kConference{u"08", TextId(textids::kConferenceWithHeldCall), TextId(textids::kConferenceButton)};
constexpr Action kParkAction{u"30", TextId(textids::kParkCall), TextId(textids::kPark)};
constexpr Action kAnswerAction{u"02", TextId(textids::kAnswerCall), TextId(textids::kAnswerButton)};
constexpr Action kRedirectAction{u"09", TextId(textids::kRedirectCallToAnotherNumber), TextId(textids::kRedirect)};
constexpr Action kSecretaryAction{u"14", TextId(textids::kPassCallToSecretary), TextId(textids::kSecretary)};
constexpr Action kVoiceMailAction{u"15", TextId(textids::kSendCallToVoiceMail), TextId(textids::kVoiceMailButton)};
constexpr Action kRetrieveAction{u"04", TextId(textids::kRetrieveHeldCall), TextId(textids::kRetrieve)};
constexpr Action kTransferAction{u"06", TextId(textids::kTransferCall), TextId(textids::kTransfer)};

} // namespace

ActionButtons::ActionButtons(Peers peers, QObject* parent) : QObject(parent), m_peers(peers) {}

const ActionButton& ActionButtons::CdeAction(int n) const
{
    return n >= 0 && n < kButtonCount ? m_buttons[std::size_t(n)] : m_blank;
}

int ActionButtons::buttonOfCode(const QString& code) const
{
    // A hidden button keeps its old code, since AffecterBoutonsCom only clears the visible flag;
    // without that test a stale code would be found.
    for (int n = 0; n < kButtonCount; ++n)
        if (m_buttons[std::size_t(n)].visible && m_buttons[std::size_t(n)].code == code)
            return n;
    return -1;
}

void ActionButtons::setTransferCardGeometry(int left, int width, int rightDownLeft)
{
    m_transferLeft = left;
    m_transferWidth = width;
    m_rightDownLeft = rightDownLeft;
}

void ActionButtons::place(const Action& action)
{
    // A fifth action is dropped rather than written past the array.
    if (m_position < kButtonCount)
        applyMenu(m_position++, action);
}

void ActionButtons::applyMenu(int n, const Action& action)
{
    ActionButton& toolButton = m_buttons[std::size_t(n)];
    toolButton.visible = true;
    toolButton.code = QString::fromUtf16(action.code);
    toolButton.tooltip = m_peers.texts.ReadString(action.tooltip);
    toolButton.caption = m_peers.texts.ReadString(action.caption);
}

void ActionButtons::AffecterBoutonsCom()
{
    // Reset ahead of the early return: with nothing selected there is no call to answer, though
    // the buttons stay as they were.
    m_refComAnswer = QStringLiteral("0");
    const int item = m_peers.list.selected();
    if (item == 0) {
        Q_EMIT changed();
        return;
    }
    const qint32 i = qint32(platform::valInteger(m_peers.list.item(item).tag));
    for (ActionButton& toolButton : m_buttons)
        toolButton.visible = false;
    m_position = 0;
    m_transferVisible = false;
    m_transferTag = QStringLiteral("0");
    const ButtonRights& rights = m_peers.rights;
    // Without the text protocol this method leaves the recording button alone.
    if (rights.Flag_ProtocoleTexte())
        m_peers.window.setRecordingButtonVisible(false);

    const TabCom& calls = m_peers.calls;
    // Record 0 is the call-back cards' scratch record, never a call.
    const ComRecord& record = calls[i >= 1 ? i : -1];
    switch (record.Etat) {
    case etat::kNumerotation:
        place(kClavier);
        place(kAbandonDiallingAction);
        break;
    case etat::kAppelEnCours:
        place(kHangUpAction);
        if (calls.ChercherComParMarque(1).value_or(0) > 0)
            place(kCommand18);
        break;
    case etat::kCommunication:
        if (rights.Flag_ProtocoleTexte() && rights.Flag_Enr() && record.IdEnregistrement != 0)
            m_peers.window.setRecordingButtonVisible(true);
        place(kAttente);
        // With a held call the row is 03, 07, 08, 05 and is full, so park has no place. Without
        // one it is 03, 30, 05, or just 03, 05 when IdAppel is empty or the park right is missing.
        if (calls.ChercherComParEtat(etat::kAttente) > 0) {
            place(kSwapAction);
            place(kConference);
        } else if (!record.IdAppel.isEmpty() && rights.Flag_FctPark()) {
            place(kParkAction);
        }
        place(kHangUpAction);
        break;
    case etat::kSonnerie:
    case etat::kQueue:
        place(kAnswerAction);
        m_refComAnswer = QString::number(i);
        if (rights.Flag_Redirection()) {
            place(kRedirectAction);
            if (!trimBlanks(rights.Poste_Secretaire()).isEmpty())
                place(kSecretaryAction);
            place(kVoiceMailAction);
        }
        break;
    case etat::kAttente:
        placeHeldButtons();
        break;
    case etat::kConference:
    case etat::kMusic:
        place(kHangUpAction);
        break;
    default:
        break;
    }
    Q_EMIT changed();
}

// Example: 03, 05 becomes 03, 30, 05. The scan stops at the first button that is hidden, park or
// hang-up. The two returns that change nothing emit no signal.
bool ActionButtons::placeParkButton()
{
    const auto visible = [this](int n) { return m_buttons[std::size_t(n)].visible; };
    if (visible(1) && visible(2) && visible(3))
        return true;
    for (int n = 0; n < kButtonCount; ++n) {
        const ActionButton& b = m_buttons[std::size_t(n)];
        if (!b.visible) {
            applyMenu(n, kParkAction);
            break;
        }
        if (b.code == QLatin1String("30"))
            return false;
        if (b.code == QLatin1String("05")) {
            applyMenu(n, kParkAction);
            // A free slot is sure to be found: every button up to n is shown, and at least one of
            // 1 to 3 is hidden.
            for (int m = n + 1; m < kButtonCount; ++m) {
                if (!visible(m)) {
                    applyMenu(m, kHangUpAction);
                    break;
                }
            }
            break;
        }
    }
    Q_EMIT changed();
    return true;
}

void ActionButtons::placeHeldButtons()
{
    const TabCom& calls = m_peers.calls;
    const qint32 communication = calls.ChercherComParEtat(etat::kCommunication);
    const qint32 inProgress = calls.ChercherComParEtat(etat::kAppelEnCours);
    const qint16 pabx = m_peers.pabx.TypePABX();
    // On Nortel, retrieve is withheld while another call is in progress or in communication, and
    // transfer is not offered at all. On other models a held call beside one in communication gets
    // 04, 06.
    if (pabx != common::pbx::kNortel || (inProgress == 0 && communication == 0))
        place(kRetrieveAction);
    // For kMatraNoCallType a call merely in progress is not enough for transfer; one must be in
    // communication.
    if (pabx != common::pbx::kNortel && (communication > 0 || (inProgress > 0 && pabx != common::pbx::kMatraNoCallType))) {
        place(kTransferAction);
        ficheTransfert(communication, inProgress);
    }
}

void ActionButtons::ficheTransfert(qint32 communication, qint32 inProgress)
{
    const TabCom& calls = m_peers.calls;
    // A number of the agent's extension length is a colleague's, who can take the card.
    const qsizetype length =
        m_peers.settings.LireParam(foundation::sections::kTelephone, foundation::keys::kTel).size();
    qint32 collegue = 0;
    // The call in communication is preferred; the one in progress is tried when the first does not
    // match. With extension 2041, the number 2055 qualifies by its four digits and a ten-digit
    // number does not.
    if (communication > 0 && calls[communication].Numero.size() == length)
        collegue = communication;
    else if (inProgress > 0 && calls[inProgress].Numero.size() == length)
        collegue = inProgress;
    // AffecterBoutonsCom has already hidden the card button and set its tag to "0".
    if (collegue == 0)
        return;
    // Shown only if its right edge does not pass the border; the tag is set either way.
    m_transferVisible = m_transferLeft + m_transferWidth <= m_rightDownLeft;
    m_transferTag = QString::number(collegue);
}

} // namespace dalvora::cti
