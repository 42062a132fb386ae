/*
 * Holds the state behind a folding dial pad: the fold, a cached copy of the speed dials, and the
 * visibility and tooltips of the feature buttons. Clicks write the fold to the settings, dial
 * through the dialler or fill the pad's field, and signals tell the window what to redraw or open.
 * The constructor only connects to the store, so Form_Load has to run before the fold and the
 * speed dials reflect what is saved.
 */
#include "calls/dialpadpanel.h"

#include "calls/dialler.h"
#include "calls/dialpad.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "foundation/aboutbox.h"
#include "foundation/agentidentity.h"
#include "foundation/crmlinkchoice.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "history/speeddialstore.h"
#include "platform/numbers.h"

namespace dalvora::calls {

namespace {

using foundation::sections::kVyl;
const QString kClavier = QStringLiteral("Clavier");
const QString kClavier2 = QStringLiteral("Clavier2");
const QString kOn = QStringLiteral("ON");
const QString kOff = QStringLiteral("OFF");
const QString kKeypadLink = QStringLiteral("LienClavier");

// Speed dials count from 1 and slot 0 of the array is unused, so every index from outside passes
// through here before it reaches the array.
bool validIndex(int i)
{
    return i >= 1 && i <= DialPadPanel::kSpeedDialCount;
}

} // namespace

DialPadPanel::DialPadPanel(Peers peers, QObject* parent) : QObject(parent), m_p(peers)
{
    // Only the changed entry is read again. Passing this as the context ends the connection when
    // the panel is destroyed.
    connect(&m_p.store, &history::SpeedDialStore::entryChanged, this, [this](int n) {
        if (validIndex(n)) {
            readSpeedDial(n);
            Q_EMIT speedDialChanged(n);
        }
    });
}

void DialPadPanel::Form_Load()
{
    // Read even when the pad is folded away, because ImgDown_Click needs it: with Clavier off and
    // Clavier2 "ON" the pad starts Closed, and the down arrow takes it straight to Open.
    m_clavier2 = m_p.settings.LireParam(kVyl, kClavier2) == kOn;
    const bool keypad = m_p.settings.LireParam(kVyl, kClavier) == kOn;
    m_fold = keypad ? (m_clavier2 ? Fold::Open : Fold::Half) : Fold::Closed;
    for (int i = 1; i <= kSpeedDialCount; ++i)
        readSpeedDial(i);
    Q_EMIT foldChanged();
}

void DialPadPanel::readSpeedDial(int i)
{
    const QString label = m_p.store.Libelle(i);
    // The button shows the shortened caption, while the tooltip carries the whole label.
    m_speedDials[std::size_t(i)] = {history::SpeedDialStore::Caption(label), m_p.store.Numero(i),
                                 m_p.texts.ReadString(textids::kSpeedDial) + QStringLiteral(" : ") + label};
}

bool DialPadPanel::speedDialVisible(int i) const
{
    if (!validIndex(i))
        return false;
    if (i == 11 || i == 16)
        return m_fold == Fold::Open;
    return true;
}

void DialPadPanel::setFold(Fold fold)
{
    m_fold = fold;
    Q_EMIT foldChanged();
}

void DialPadPanel::ImgDown_Click()
{
    m_p.settings.EcrireParam(kVyl, kClavier, kOn);
    setFold(m_clavier2 ? Fold::Open : Fold::Half);
}

void DialPadPanel::ImgUp_Click()
{
    // Clavier2 is left alone, so unfolding later returns to the same depth, Half or Open.
    m_p.settings.EcrireParam(kVyl, kClavier, kOff);
    setFold(Fold::Closed);
}

void DialPadPanel::ImgDown2_Click()
{
    m_clavier2 = true;
    m_p.settings.EcrireParam(kVyl, kClavier2, kOn);
    setFold(Fold::Open);
}

void DialPadPanel::ImgUp2_Click()
{
    m_clavier2 = false;
    m_p.settings.EcrireParam(kVyl, kClavier2, kOff);
    setFold(Fold::Half);
}

const DialPadPanel::SpeedDial& DialPadPanel::speedDial(int i) const
{
    // An index out of range yields an empty entry, which gives the returned reference something
    // that lives as long as the panel.
    return validIndex(i) ? m_speedDials[std::size_t(i)] : m_empty;
}

void DialPadPanel::speedDialPress(int i, bool isRight)
{
    // Kept until the next press, so that the click following a right press finds it set and does
    // not dial.
    m_rightPress = isRight;
    if (isRight && validIndex(i))
        Q_EMIT editorRequested(i);
}

void DialPadPanel::speedDialClick(int i)
{
    if (m_rightPress || !validIndex(i))
        return;
    const QString numberValue = m_speedDials[std::size_t(i)].numberValue;
    // An entry without a number does nothing, and the pad stays in view.
    if (numberValue.trimmed().isEmpty())
        return;
    m_p.dialler.ComposerNumero(numberValue);
    Q_EMIT hideRequested();
}

void DialPadPanel::paste(const QString& content)
{
    const int crmKind = int(platform::val(m_p.settings.LireParam(kVyl, foundation::keys::kAppliInformatique)));
    // With GoldMine the clipboard content is not used: the numbers come from the CRM, and if it
    // returns no menu the field stays as it was.
    if (crmKind != foundation::CrmLinkChoice::kGoldMine) {
        m_p.pad.paste(content);
        return;
    }
    if (std::optional<CrmNumberMenu> menu = m_p.crm.MenuGoldmine()) {
        // Stored before the signal, since the receiver reads it through MnuGoldmine() and
        // MnuDial_Click picks from it later.
        m_menuGoldmine = std::move(*menu);
        Q_EMIT menuGoldmineRequested();
    }
}

void DialPadPanel::MnuDial_Click(int k)
{
    // k counts from 1 and the list from 0: with three numbers, 1 to 3 are accepted and 3 takes
    // element 2.
    if (k >= 1 && k <= m_menuGoldmine.numberList.size())
        m_p.pad.paste(m_menuGoldmine.numberList[k - 1]);
}

void DialPadPanel::feature(Feature f)
{
    if (f != Feature::Park) {
        Q_EMIT featureRequested(f);
        return;
    }
    // Without a socket object no park request is sent.
    if (foundation::FrameSink* s = m_p.socket.ObjSocket())
        s->SendSocket(common::opcode::CDE_MOTCLE, common::ParkMessage::requestList(m_p.identity.nameBv()));
}

void DialPadPanel::setFeatureVisible(Feature f, bool visible)
{
    if (m_visibleFlags[std::size_t(f)] == visible)
        return;
    m_visibleFlags[std::size_t(f)] = visible;
    Q_EMIT featuresChanged();
}

void DialPadPanel::setFeatureTooltip(Feature f, const QString& tooltip)
{
    // A tooltip never set differs even from an empty string, so setting "" the first time is
    // stored and signalled.
    if (m_tooltips[std::size_t(f)] == tooltip)
        return;
    m_tooltips[std::size_t(f)] = tooltip;
    Q_EMIT featuresChanged();
}

QUrl DialPadPanel::webLink() const
{
    const QString link = m_p.settings.LireParam(kVyl, kKeypadLink).trimmed();
    if (link.isEmpty())
        return foundation::AboutBox::webAddress();
    // Strict parsing makes a malformed address invalid instead of repairing it, and the program's
    // own address is used.
    const QUrl url(link, QUrl::StrictMode);
    // Only a web page is opened: another scheme in the settings would start a program.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        return url;
    return foundation::AboutBox::webAddress();
}

void DialPadPanel::Label3_Click() { Q_EMIT webLinkRequested(webLink()); }

} // namespace dalvora::calls
