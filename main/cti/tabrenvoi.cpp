/*
 * Holds nine forwarding slots that callers set and clear as reports come in, and turns them into
 * answers, cancel commands and menu entries. Cancelling changes nothing in the slots: it blanks
 * the program's own two settings and sends one command for each active slot, which stays active
 * until EffacerRenvoi or EffacerTousRenvois is called. None of these changes redraws the menu, so
 * AfficherMenuRenvois has to be called after them.
 */
#include "tabrenvoi.h"

#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "cti/forwardingprofile.h"
#include "cti/menumodel.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/numbers.h"

namespace dalvora::cti {

namespace {

const QString kMnuAnnuleRenvoiMatra = QStringLiteral("MnuAnnuleRenvoiMatra");
const QString kMnuAnnulerRenvoi = QStringLiteral("MnuAnnulerRenvoi");

} // namespace

TabRenvoi::TabRenvoi(foundation::Settings& settings, foundation::ServerSender& sender,
                     const foundation::Texts& texts, const ForwardingProfile& flags, MenuModel& callNotificationMenu)
    : m_settings(settings), m_sender(sender), m_texts(texts), m_flags(flags), m_callNotificationMenu(callNotificationMenu)
{
}

const RenvoiSlot& TabRenvoi::slot(int k) const
{
    return k >= 1 && k <= kSlotCount ? m_slots[k] : m_blank;
}

void TabRenvoi::SetForwarding(int k, const QString& destination)
{
    if (k < 1 || k > kSlotCount)
        return;
    // The 16-bit limit is 32767, so "040000" doesn't fit and is stored as it came, leading zero
    // included.
    const std::optional<qint16> number = platform::toInt16(destination);
    m_slots[k].Actif = true;
    m_slots[k].Valeur = number ? QString::number(*number) : destination;
}

void TabRenvoi::EffacerRenvoi(int k)
{
    // Valeur is left as it was, so readers must test Actif before they use it.
    if (k >= 1 && k <= kSlotCount)
        m_slots[k].Actif = false;
}

void TabRenvoi::EffacerTousRenvois()
{
    for (int k = 1; k <= kSlotCount; ++k)
        m_slots[k].Actif = false;
}

QString TabRenvoi::PremierRenvoi() const
{
    // The lowest slot wins: with 5 and 7 set, the destination of 5 is returned. An empty result
    // can also come from an active slot whose destination is empty.
    for (int k = 1; k <= kSlotCount; ++k) {
        if (m_slots[k].Actif)
            return m_slots[k].Valeur;
    }
    return QString();
}

QString TabRenvoi::PremierRenvoiImmediat() const
{
    for (int k = 1; k <= 3; ++k) {
        if (m_slots[k].Actif)
            return m_slots[k].Valeur;
    }
    return QString();
}

QString TabRenvoi::LireRenvoiImmediat() const
{
    return m_slots[1].Actif ? m_slots[1].Valeur : QString();
}

bool TabRenvoi::EstRenvoiInterneActif() const
{
    const QString client = m_settings.LireParam(foundation::sections::kVyl, foundation::keys::kRenvoiVYLInt);
    // Slots 1 and 3 cover internal calls; slot 2, for external ones only, is left out. A setting
    // made of blanks alone counts as no forwarding.
    return !client.trimmed().isEmpty() || m_slots[1].Actif || m_slots[3].Actif;
}

void TabRenvoi::clearClientSettings()
{
    m_settings.EcrireParam(foundation::sections::kVyl, foundation::keys::kRenvoiVYLInt, QString());
    m_settings.EcrireParam(foundation::sections::kVyl, foundation::keys::kRenvoiVYLExt, QString());
}

void TabRenvoi::SendCancellation(int k)
{
    if (k < 1 || k > kSlotCount)
        return;
    // Actif isn't tested here, so the two methods below do it before they call; slot 3 set to 123
    // gives "23|123".
    m_sender.EnvoyerServeur(common::opcode::CDE_PABX, common::PbxCommand::cancellation(k, m_slots[k].Valeur));
}

void TabRenvoi::AnnulerRenvoisImmediats()
{
    clearClientSettings();
    // A second call before the confirmation sends the commands again, since Actif is still set.
    for (const int k : {3, 1, 2}) {
        if (m_slots[k].Actif)
            SendCancellation(k);
    }
}

void TabRenvoi::AnnulerTousRenvois()
{
    clearClientSettings();
    for (int k = 1; k <= kSlotCount; ++k) {
        if (m_slots[k].Actif)
            SendCancellation(k);
    }
}

QString TabRenvoi::ForwardingLabel(int k) const
{
    switch (k) {
    case 1: return m_texts.ReadString(textids::kForwardAllCallsTo);
    case 2: return m_texts.ReadString(textids::kForwardExternalCallsTo);
    case 3: return m_texts.ReadString(textids::kForwardInternalCallsTo);
    case 4: return m_texts.ReadString(textids::kForwardAllCallsWhenBusy);
    case 5: return m_texts.ReadString(textids::kForwardExternalCallsWhenBusy);
    case 6: return m_texts.ReadString(textids::kForwardInternalCallsWhenBusy);
    case 7: return m_texts.ReadString(textids::kForwardAllCallsOnNo);
    case 8: return m_texts.ReadString(textids::kForwardExternalCallsOnNo);
    case 9: return m_texts.ReadString(textids::kForwardInternalCallsOnNo);
    default: return QString();
    }
}

QString TabRenvoi::nameOfMnuRenvMatra(int k)
{
    return QStringLiteral("MnuRenvMatra(%1)").arg(k);
}

void TabRenvoi::AfficherMenuRenvois()
{
    if (!m_flags.FlagRenvoi()) {
        m_callNotificationMenu.setVisible(kMnuAnnuleRenvoiMatra, false);
        return;
    }
    m_callNotificationMenu.setCaption(kMnuAnnuleRenvoiMatra, m_texts.ReadString(textids::kCancelForwarding));
    m_callNotificationMenu.setVisible(kMnuAnnuleRenvoiMatra, true);
    m_callNotificationMenu.setVisible(kMnuAnnulerRenvoi, false);
    for (int k = 1; k <= kSlotCount; ++k) {
        const QString name = nameOfMnuRenvMatra(k);
        // Captions are written before an entry is shown and after it is hidden, so the placeholder
        // dot isn't seen. Slot 3 set to 123 puts its label, a space and 123 on MnuRenvMatra(3).
        if (m_slots[k].Actif) {
            m_callNotificationMenu.setCaption(name, ForwardingLabel(k) + u' ' + m_slots[k].Valeur);
            m_callNotificationMenu.setVisible(name, true);
        } else {
            m_callNotificationMenu.setVisible(name, false);
            m_callNotificationMenu.setCaption(name, QStringLiteral("."));
        }
    }
}

} // namespace dalvora::cti
