#include "features/renvoiposte.h"

#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "cti/ctisettings.h"
#include "cti/pabx.h"
#include "features/featuresettings.h"
#include "features/forwardingpeers.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "session/acdpeers.h"

namespace dalvora::features {

namespace {

using common::CommandePabx;
using foundation::sections::kVyl;


} // namespace

void ecrireRenvoiAdministratif(foundation::Settings& settings, bool administrative)
{
    settings.EcrireParam(kVyl, keys::kRenvoiAdministratif, administrative ? keys::kOui : keys::kNon);
}

RenvoiPoste::RenvoiPoste(ForwardingServices services, QObject* parent)
    : QObject(parent), m_s(services), m_form(services.account, services.abonnes, services.texts, services.questions),
      m_choix(siemens() ? Choix::Tous : Choix::Immediat)
{
    connect(&m_form, &ForwardingForm::changed, this, &RenvoiPoste::changed);
}

bool RenvoiPoste::siemens() const { return m_s.pabx.TypePABX() == common::pbx::kSiemens; }

bool RenvoiPoste::immediatSeul() const
{
    const qint16 t = m_s.pabx.TypePABX();
    return t == common::pbx::kModel105 || t == common::pbx::kModel107;
}

void RenvoiPoste::setChoix(Choix choix)
{
    const bool offert = siemens() ? (choix == Choix::Tous || choix == Choix::Externes || choix == Choix::Internes)
                                  : (choix == Choix::Immediat || (!immediatSeul() && (choix == Choix::Occupation
                                                                                       || choix == Choix::ClientInterne
                                                                                       || choix == Choix::ClientExterne)));
    if (!offert || choix == m_choix)
        return;
    m_choix = choix;
    Q_EMIT changed();
}

void RenvoiPoste::CdeOk_Click()
{
    DestinationFrame& destination = m_form.destination();
    destination.substituerMessagerie();
    const std::optional<QString> dest = destination.destinationValidee();
    if (!dest)
        return;
    const auto envoyer = [this, &dest](int kind) {
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX, CommandePabx::renvoi(kind, *dest));
    };
    switch (m_choix) {
    case Choix::Immediat:
    case Choix::Tous: envoyer(CommandePabx::kRenvoiImmediat); break;
    case Choix::Externes: envoyer(2); break;
    case Choix::Internes: envoyer(3); break;
    case Choix::Occupation: envoyer(CommandePabx::kRenvoiOccupation); break;
    case Choix::ClientInterne:
        m_s.settings.EcrireParam(kVyl, cti::keys::kRenvoiVYLInt, *dest);
        m_s.settings.EcrireParam(kVyl, cti::keys::kRenvoiVYLExt, QString());
        break;
    case Choix::ClientExterne:
        m_s.settings.EcrireParam(kVyl, cti::keys::kRenvoiVYLExt, *dest);
        m_s.settings.EcrireParam(kVyl, cti::keys::kRenvoiVYLInt, QString());
        break;
    }
    ecrireRenvoiAdministratif(m_s.settings, m_form.pauseAdministrative());

    const QString ext = m_s.settings.LireParam(kVyl, cti::keys::kRenvoiVYLExt).trimmed();
    const QString interne = m_s.settings.LireParam(kVyl, cti::keys::kRenvoiVYLInt).trimmed();
    if (!ext.isEmpty() || !interne.isEmpty()) {
        if (m_form.pauseAdministrative())
            m_s.agent.MnuPostTraitement_Click();
        else
            m_s.agent.MnuPauseCafe_Click();
        if (m_s.account.Flag_Renvoi()) {
            const QString texte = ext.isEmpty() ? m_s.texts.ReadString(textids::kForwardInternalCallsTo) + u' ' + interne
                                                : m_s.texts.ReadString(textids::kForwardExternalCallsTo) + u' ' + ext;
            m_s.cancelEntries.afficherAnnulationRenvoi(texte);
        }
    }
    Q_EMIT closeRequested();
}

} // namespace dalvora::features
