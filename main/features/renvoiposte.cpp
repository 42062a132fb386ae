/*
 * Carries out the OK of an extension forwarding dialog. The PBX model decides which choices can be
 * picked, and the choice decides where the accepted destination goes: to the PBX as a forwarding
 * command, or into one of two client settings. The administrative setting is then written, and a
 * stored client destination puts the agent into a pause. A refused destination ends the run before
 * anything is sent or written.
 */
#include "features/renvoiposte.h"

#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "features/forwardingpeers.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "session/acdpeers.h"

namespace dalvora::features {

namespace {

using common::PbxCommand;
using foundation::sections::kVyl;


} // namespace

// Shared by the forwarding dialogs, so that they store the same pair of words under the same key.
void writeAdministrativeForwarding(foundation::Settings& settings, bool administrative)
{
    settings.EcrireParam(kVyl, foundation::keys::kRenvoiAdministratif,
                         administrative ? foundation::values::kOui : foundation::values::kNon);
}

// The choice is initialised by calling siemens(), which reads m_s. That works because m_s is
// declared before m_choice in the class, and members are initialised in declaration order.
RenvoiPoste::RenvoiPoste(ForwardingServices services, QObject* parent)
    : QObject(parent), m_s(services), m_form(services.account, services.subscribers, services.texts, services.questions),
      m_choice(siemens() ? Choice::All : Choice::Immediate)
{
    connect(&m_form, &ForwardingForm::changed, this, &RenvoiPoste::changed);
}

bool RenvoiPoste::siemens() const { return m_s.pabx.TypePABX() == common::pbx::kSiemens; }

bool RenvoiPoste::immediateOnly() const
{
    const qint16 t = m_s.pabx.TypePABX();
    return t == common::pbx::kModel105 || t == common::pbx::kModel107;
}

// A choice the current model does not offer is dropped without a signal. On model 105, for
// example, Busy fails because immediateOnly() is true, so Immediate stays selected.
void RenvoiPoste::setChoice(Choice choice)
{
    const bool offeredHere = siemens() ? (choice == Choice::All || choice == Choice::External || choice == Choice::Internal)
                                  : (choice == Choice::Immediate || (!immediateOnly() && (choice == Choice::Busy
                                                                                       || choice == Choice::InternalClient
                                                                                       || choice == Choice::ExternalClient)));
    if (!offeredHere || choice == m_choice)
        return;
    m_choice = choice;
    Q_EMIT changed();
}

void RenvoiPoste::CdeOk_Click()
{
    DestinationFrame& destination = m_form.destination();
    // The substitution has to come before the acceptance test, so that the test and all that
    // follows work on the substituted destination.
    destination.substituteVoiceMail();
    const std::optional<QString> dest = destination.destinationAccepted();
    if (!dest)
        return;
    const auto sendKind = [this, &dest](int kind) {
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX, PbxCommand::forwarding(kind, *dest));
    };
    switch (m_choice) {
    case Choice::Immediate:
    case Choice::All: sendKind(PbxCommand::kForwardImmediate); break;
    // Kinds 2 and 3 are the numbers RenvoiPosteMatra::kind() gives for immediate external and
    // immediate internal.
    case Choice::External: sendKind(2); break;
    case Choice::Internal: sendKind(3); break;
    case Choice::Busy: sendKind(PbxCommand::kForwardBusy); break;
    // The two client choices send nothing to the PBX. Each fills its own setting and empties the
    // other, so only one client destination is left stored.
    case Choice::InternalClient:
        m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLInt, *dest);
        m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLExt, QString());
        break;
    case Choice::ExternalClient:
        m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLExt, *dest);
        m_s.settings.EcrireParam(kVyl, foundation::keys::kRenvoiVYLInt, QString());
        break;
    }
    // Written for every choice, and before the pause below, so the setting already holds the new
    // value when the pause entry runs.
    writeAdministrativeForwarding(m_s.settings, m_form.pauseAdministrative());

    // The test reads the settings and not m_choice, so a client destination stored by an earlier
    // OK also leads to the pause after a PBX kind was sent.
    const QString ext = m_s.settings.LireParam(kVyl, foundation::keys::kRenvoiVYLExt).trimmed();
    const QString internalDestination = m_s.settings.LireParam(kVyl, foundation::keys::kRenvoiVYLInt).trimmed();
    if (!ext.isEmpty() || !internalDestination.isEmpty()) {
        if (m_form.pauseAdministrative())
            m_s.agent.MnuPostTraitement_Click();
        else
            m_s.agent.MnuPauseCafe_Click();
        if (m_s.account.Flag_Renvoi()) {
            // The external destination wins if both settings are filled.
            const QString content = ext.isEmpty() ? m_s.texts.ReadString(textids::kForwardInternalCallsTo) + u' ' + internalDestination
                                                : m_s.texts.ReadString(textids::kForwardExternalCallsTo) + u' ' + ext;
            m_s.cancelEntries.showForwardingCancel(content);
        }
    }
    Q_EMIT closeRequested();
}

} // namespace dalvora::features
