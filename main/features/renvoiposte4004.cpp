/*
 * Handles a forwarding dialog that has a single kind, immediate. The field is prefilled from a
 * setting, and OK either clears that setting or sends the destination to the PBX and stores it.
 * Both of these outcomes close the window, while a refused destination leaves it open with nothing
 * changed.
 */
#include "features/renvoiposte4004.h"

#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"

namespace dalvora::features {

using foundation::sections::kVyl;

RenvoiPoste4004::RenvoiPoste4004(ForwardingServices services, QObject* parent)
    : QObject(parent), m_s(services), m_destination(services.account, services.texts, services.questions)
{
    m_destination.setPosteDestinataire(m_s.settings.LireParam(kVyl, foundation::keys::kRenvoiVYLALL));
}

void RenvoiPoste4004::CdeOk_Click()
{
    m_destination.substituteVoiceMail();
    // An empty field is handled before destinationAccepted(), so clearing never depends on that
    // test. A field holding only blanks counts as empty.
    if (m_destination.PosteDestinataire().trimmed().isEmpty()) {
        m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLALL, QString());
    } else {
        const std::optional<QString> dest = m_destination.destinationAccepted();
        if (!dest)
            return;
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX,
                                  common::PbxCommand::forwarding(common::PbxCommand::kForwardImmediate, *dest));
        // This dialog offers no choice of pause, so the setting is always put back to the personal
        // one.
        writeAdministrativeForwarding(m_s.settings, false);
        // The accepted form is stored, the same text the PBX was sent, and not the raw field.
        m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLALL, *dest);
    }
    Q_EMIT closeRequested();
}

} // namespace dalvora::features
