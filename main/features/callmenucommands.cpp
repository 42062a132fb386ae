/*
 * Turns clicks on the call menu and the dial pad into forwarding and do-not-disturb actions.
 * Depending on the entry, a click asks for a dialog by signal, sends a PBX command to the server
 * or cancels forwarding. The PBX model decides which dialog opens, and whether cancelling acts at
 * once or first offers a menu of the set slots. The call menu's forward and cancel entries replace
 * each other, in step with the dial pad's cancel picture.
 */
#include "features/callmenucommands.h"

#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"

namespace dalvora::features {

namespace {

using common::PbxCommand;
using foundation::sections::kVyl;


std::vector<cti::MenuEntry> forwardingMenuEntries()
{
    std::vector<cti::MenuEntry> e{{menu::kMnuActiveRenvoi, {}, false, {}, true, true},
                                  {menu::kMnudesactiveRenvoi, {}, false, {}, true, true}};
    // Slot entries carry the same placeholder caption that ImgCancelRenvoi_Click gives an inactive
    // slot; that method fills in the real one each time before the menu is requested.
    for (int k = 1; k <= cti::TabRenvoi::kSlotCount; ++k)
        e.push_back({cti::TabRenvoi::nameOfMnuRenvMatra(k), {}, false, QStringLiteral("."), false, true});
    return e;
}

// The k of an entry MnuRenvMatra(k); 0 for any other name.
int slotOfEntry(const QString& name)
{
    // Compares with the names nameOfMnuRenvMatra gives, the same call that named the entries, so
    // the two cannot drift apart. Slots count from 1, which leaves 0 free for "no slot".
    for (int k = 1; k <= cti::TabRenvoi::kSlotCount; ++k)
        if (name == cti::TabRenvoi::nameOfMnuRenvMatra(k))
            return k;
    return 0;
}

} // namespace

ForwardingDialog forwardingDialog(qint16 typePabx, ForwardingOpener opener)
{
    // The opener matters for kMatraNoCallType alone: the picture gives the Matra dialog, a menu
    // entry gives Extension.
    if (typePabx == common::pbx::kMatra || (typePabx == common::pbx::kMatraNoCallType && opener == ForwardingOpener::Image))
        return ForwardingDialog::Matra;
    if (typePabx == common::pbx::kWholeSetForwarding)
        return ForwardingDialog::Pabx4004;
    return ForwardingDialog::Extension;
}

CallMenuCommands::CallMenuCommands(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_forwardingMenu(forwardingMenuEntries())
{
}

// Slot entries are tried last, after the fixed names; a name that matches nothing does nothing.
// Picking a slot only sends its cancellation with the slot's present value, and the slot itself is
// not changed here.
void CallMenuCommands::MenuClick(const QString& name)
{
    if (name == menu::kMnuRenvoi || name == menu::kMnuActiveRenvoi)
        Q_EMIT forwardingDialogRequested(forwardingDialog(m_s.pabx.TypePABX(), ForwardingOpener::Menu));
    else if (name == menu::kMnuAnnulerRenvoi)
        ImgCancelRenvoi_Click();
    else if (name == menu::kMnuRedirection)
        Q_EMIT presetsRequested();
    else if (name == menu::kMnuDndOn || name == menu::kMnuDndOff)
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX, PbxCommand::doNotDisturb(name == menu::kMnuDndOn));
    else if (const int k = slotOfEntry(name); k != 0)
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX,
                                  PbxCommand::cancellation(k, m_s.forwardings.slot(k).Valeur));
}

void CallMenuCommands::ImgRenvoi2_Click()
{
    Q_EMIT forwardingDialogRequested(forwardingDialog(m_s.pabx.TypePABX(), ForwardingOpener::Image));
}

void CallMenuCommands::ImgCancelRenvoi_Click()
{
    if (m_s.pabx.TypePABX() == common::pbx::kMatra) {
        m_forwardingMenu.setCaption(menu::kMnuActiveRenvoi, m_s.texts.ReadString(textids::kCallForwarding));
        m_forwardingMenu.setCaption(menu::kMnudesactiveRenvoi, m_s.texts.ReadString(textids::kCancelForwarding));
        for (int k = 1; k <= cti::TabRenvoi::kSlotCount; ++k) {
            const QString name = cti::TabRenvoi::nameOfMnuRenvMatra(k);
            const cti::RenvoiSlot& slot = m_s.forwardings.slot(k);
            // An active slot labelled "Busy" with the value 204 reads "Busy 204"; an inactive one
            // goes back to the placeholder and is hidden.
            m_forwardingMenu.setCaption(name, slot.Actif ? m_s.forwardings.ForwardingLabel(k) + u' ' + slot.Valeur
                                                     : QStringLiteral("."));
            m_forwardingMenu.setVisible(name, slot.Actif);
        }
        Q_EMIT forwardingMenuRequested();
        return;
    }
    // Runs first, so its test of PremierRenvoi() sees the forwardings as they are before
    // AnnulerTousRenvois() is called.
    cancelClientForwarding();
    m_s.forwardings.AnnulerTousRenvois();
}

void CallMenuCommands::cancelClientForwarding()
{
    const QString ext = m_s.settings.LireParam(kVyl, foundation::keys::kRenvoiVYLExt).trimmed();
    const QString internalDestination = m_s.settings.LireParam(kVyl, foundation::keys::kRenvoiVYLInt).trimmed();
    if (ext.isEmpty() && internalDestination.isEmpty())
        return;
    m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLInt, QString());
    m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLExt, QString());
    // Another forwarding is still set, so the cancel entry and the picture must stay.
    if (!m_s.forwardings.PremierRenvoi().isEmpty())
        return;
    setCancel(false, m_cancelCaption);
    m_s.callMenu.setVisible(menu::kMnuAnnulerRenvoi, false);
    m_s.callMenu.setVisible(menu::kMnuRenvoi, true);
}

void CallMenuCommands::showForwardingCancel(const QString& content)
{
    m_s.callMenu.setCaption(menu::kMnuAnnulerRenvoi, content);
    m_s.callMenu.setVisible(menu::kMnuAnnulerRenvoi, true);
    m_s.callMenu.setVisible(menu::kMnuRenvoi, false);
    setCancel(true, content);
}

void CallMenuCommands::setCancel(bool visible, const QString& content)
{
    // content may be m_cancelCaption itself, as from setCancelVisible; the assignment then leaves
    // it unchanged.
    m_cancelVisible = visible;
    m_cancelCaption = content;
    Q_EMIT cancelChanged();
}

} // namespace dalvora::features
