/*
 * Drives the popup for an incoming call: it works out the label, the place and the visible
 * buttons, and carries out the answer and forwarding clicks. AffichageCallWindows loads the state
 * and remembers the call's index, which all the later clicks use to find the record in the shared
 * call table. Unload clears that record's display flag and saves the place and font size for the
 * next popup. The click handlers do nothing unless the popup is loaded.
 */
#include "calls/incomingcall.h"

#include "calls/callsubscribers.h"
#include "calls/callcontext.h"
#include "calls/callredirections.h"
#include "calls/callsettings.h"
#include "calls/callsoftphone.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "common/phonenumbers.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::calls {

namespace {

constexpr int kButtonGap = 300;
constexpr int kHeightMargin = 150;
constexpr int kStripMargin = 200;
constexpr int kLabelMargin = 10;

} // namespace

// Lays five pieces side by side; the second takes its width from the label and the fourth from the
// buttons, so pieceWidths[1] and [3] are not read. With a 100 by 20 label, outer widths 50, 30 and
// 40 and only the first button shown, the pieces start at 0, 50, 160, 190 and 510. The button
// spans 490 to 510, and the popup is 550 wide and 170 high.
PopupLayout layOutPopup(QSize label, const std::array<int, 5>& pieceWidths, const std::array<bool, 4>& shown)
{
    PopupLayout l;
    const int h = label.height();
    l.height = h + kHeightMargin;
    const int stripHeight = h + kStripMargin;

    QRect& p1 = l.pieces[0];
    p1 = QRect(0, 0, pieceWidths[0], stripHeight);
    QRect& p2 = l.pieces[1];
    p2 = QRect(p1.x() + p1.width(), 0, label.width() + kLabelMargin, stripHeight);
    l.labelTel = QRect(p2.x(), 0, label.width(), h);
    QRect& p3 = l.pieces[2];
    p3 = QRect(p2.x() + p2.width(), 0, pieceWidths[2], stripHeight);
    QRect& p4 = l.pieces[3];
    p4.setRect(p3.x() + p3.width(), 0, 0, stripHeight);

    int x = p4.x() + kButtonGap;
    // Buttons are squares as high as the label, and a hidden one keeps its place, so the others do
    // not move.
    for (QRect& b : l.buttonList) {
        b = QRect(x, 0, h, h);
        x += h;
    }
    // The strip ends at the last button shown. The first always counts, so shown[0] is not tested;
    // with only the first and fourth shown, the strip still reaches the end of the fourth.
    int end = l.buttonList[0].x() + l.buttonList[0].width();
    for (int i = 1; i < 4; ++i)
        if (shown[i])
            end = l.buttonList[i].x() + l.buttonList[i].width();
    p4.setWidth(end - p4.x());

    QRect& p5 = l.pieces[4];
    p5 = QRect(p4.x() + p4.width(), 0, pieceWidths[4], stripHeight);
    l.width = p5.x() + p5.width();
    return l;
}

IncomingCallPopup::IncomingCallPopup(const foundation::Settings& settings, const foundation::Texts& texts,
                                     foundation::UserQuestions& questions, Peers peers, QObject* parent)
    : QObject(parent), m_settings(settings), m_texts(texts), m_questions(questions), m_peers(peers)
{
}

void IncomingCallPopup::load()
{
    // Showing another call while the popup is loaded keeps the current font size and button flags.
    if (m_loaded)
        return;
    m_loaded = true;
    m_visible = {true, false, false, false};
    m_fontSize = kDefaultFontSize;
    const std::optional<qint32> size =
        platform::toInt32(m_settings.LireParam(foundation::sections::kVyl, keys::kAffCallsize));
    // A stored size that is unreadable or out of range leaves the default in force.
    if (size && *size >= kMinFontSize && *size <= kMaxFontSize)
        m_fontSize = *size;
    m_labelTel = QStringLiteral("0");
}

QString IncomingCallPopup::stationName(const QString& numeroAppele) const
{
    // Relies on m_index, so AffichageCallWindows sets it before building the label.
    const cti::ComRecord& call = m_peers.calls[m_index];
    // A called number starting with "-" takes its name from the call record; any other is looked
    // up by mailbox, and the number itself is shown when no subscriber matches.
    if (numeroAppele.startsWith(QLatin1Char('-')))
        return call.NomACD;
    const qsizetype n = m_peers.subscriberList ? m_peers.subscriberList->NbAbonnes() : 0;
    for (qsizetype i = 0; i < n; ++i) {
        const CallSubscriber a = m_peers.subscriberList->subscriberAt(i);
        if (a.mailboxNumber == numeroAppele)
            return a.Field1 + QLatin1Char(' ') + a.Field2;
    }
    return numeroAppele;
}

void IncomingCallPopup::AffichageCallWindows(qint32 index)
{
    cti::TabCom& calls = m_peers.calls;
    calls.setAffichageCom(index);
    load();
    m_index = index;
    const QString left = m_settings.LireParam(foundation::sections::kVyl, foundation::keys::kAffCallLeft);
    const QString top = m_settings.LireParam(foundation::sections::kVyl, foundation::keys::kAffCallTop);
    // The default place applies only when both coordinates are blank; one stored value is enough
    // for the settings to be used.
    if (left.isEmpty() && top.isEmpty()) {
        m_left = m_defaultPlace.x();
        m_top = m_defaultPlace.y();
    } else {
        m_left = int(platform::val(left));
        m_top = int(platform::val(top));
    }

    const cti::ComRecord& call = calls[index];
    const QString who = call.Texte.trimmed().isEmpty() ? common::FormaterAffichageTel(call.Numero) : call.Texte;
    m_labelTel = QLatin1Char(' ') + who + QLatin1Char(' ');
    const QString tel = m_settings.LireParam(foundation::sections::kTelephone, foundation::keys::kTel);
    // The called station is added only when it differs from the number set for this telephone, so
    // a direct call shows just the caller.
    if (!call.NumeroAppele.isEmpty() && call.NumeroAppele != tel)
        m_labelTel += m_texts.ReadString(textids::kFor) + QLatin1Char(' ') + stationName(call.NumeroAppele) + QLatin1Char(' ');

    if (m_peers.context.Flag_Redirection()) {
        m_visible[PopupLayout::Redirect] = true;
        m_visible[PopupLayout::VoiceMail] = true;
        if (!m_peers.context.Poste_Secretaire().isEmpty())
            m_visible[PopupLayout::Secretary] = true;
    } else {
        // Hidden explicitly, because a popup still loaded keeps the flags of the call shown
        // before.
        m_visible[PopupLayout::Redirect] = false;
        m_visible[PopupLayout::VoiceMail] = false;
        m_visible[PopupLayout::Secretary] = false;
    }
    m_visible[PopupLayout::Answer] = true;
    Q_EMIT changed();
}

void IncomingCallPopup::Unload()
{
    if (!m_loaded)
        return;
    // Cleared before the signal, so a handler that calls Unload again returns at once and nothing
    // is saved twice.
    m_loaded = false;
    m_peers.calls[m_index].AffichageCom = false;
    m_settings.EcrireParam(foundation::sections::kVyl, foundation::keys::kAffCallLeft, QString::number(m_left));
    m_settings.EcrireParam(foundation::sections::kVyl, foundation::keys::kAffCallTop, QString::number(m_top));
    m_settings.EcrireParam(foundation::sections::kVyl, keys::kAffCallsize, QString::number(m_fontSize));
    Q_EMIT unloaded();
}

void IncomingCallPopup::setPosition(int left, int top)
{
    // Kept in memory only; Unload writes it to the settings.
    m_left = left;
    m_top = top;
}

void IncomingCallPopup::Cde_Repondre_Click()
{
    if (!m_loaded)
        return;
    cti::TabCom& calls = m_peers.calls;
    const bool zoiper = zoiperActif(m_peers.softphone);
    // For type 108, a call already in communication is dealt with before the new one is answered:
    // through Fct_Hold with the softphone, otherwise by a "03" message carrying its RefCom. Index
    // 0 means there is no such call.
    if (m_peers.pabx.TypePABX() == 108) {
        if (const qint32 a = calls.ChercherComParEtat(cti::etat::kCommunication); a != 0) {
            if (zoiper)
                m_peers.softphone->Fct_Hold(calls[a].IdAppelZoiper);
            else
                m_peers.sender.EnvoyerServeur(common::opcode::CDE_CSTA,
                                              common::FieldString().add(u"03").add(calls[a].RefCom).textWithoutFinalBar());
        }
    }
    cti::ComRecord& call = calls[m_index];
    call.AffichageCom = false;
    // The identifier returned by Fct_Answer is kept in the record because a later answer passes it
    // to Fct_Hold. Without the softphone, the server is sent the call's RefCom instead.
    if (zoiper)
        call.IdAppelZoiper = m_peers.softphone->Fct_Answer();
    else
        m_peers.sender.EnvoyerServeur(common::opcode::CDE_CSTA,
                                      common::FieldString().add(u"02").add(call.RefCom).textWithoutFinalBar());
    // The popup goes as soon as the request is made, without waiting for the call's state to
    // change.
    Unload();
}

void IncomingCallPopup::Cde_rediriger_Click()
{
    // The popup stays loaded; whoever receives the signal handles the redirection of this call.
    if (m_loaded)
        Q_EMIT redirectionRequested(m_index);
}

void IncomingCallPopup::Cde_Messagerie_Click()
{
    if (m_loaded)
        forwardToVoiceMail(m_peers.calls, m_index, m_peers.context, m_texts, m_questions, m_peers.sender);
}

void IncomingCallPopup::Cde_Secretaire_Click()
{
    if (m_loaded)
        forwardToSecretary(m_peers.calls, m_index, m_peers.context, m_peers.sender);
}

void IncomingCallPopup::LabelTel_DblClick(bool leftButton)
{
    if (!m_loaded)
        return;
    // A left double-click shrinks the text by 1 and any other enlarges it by 1. At either limit
    // the size stays put.
    m_fontSize = leftButton ? std::max<double>(kMinFontSize, m_fontSize - 1)
                                  : std::min<double>(kMaxFontSize, m_fontSize + 1);
    // Saved at once, so the size is kept even if Unload is never reached.
    m_settings.EcrireParam(foundation::sections::kVyl, keys::kAffCallsize, QString::number(m_fontSize));
    Q_EMIT changed();
}

} // namespace dalvora::calls
