#include "features/renvoipostematra.h"

#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "cti/pabx.h"
#include "foundation/serversender.h"

namespace dalvora::features {

namespace {

// The Matra variant without call types.
constexpr qint16 kPabxSansTypeAppel = 109;

} // namespace

RenvoiPosteMatra::RenvoiPosteMatra(ForwardingServices services, QObject* parent)
    : QObject(parent), m_s(services), m_destination(services.account, services.texts, services.questions)
{
    m_grille.remplir(m_s.abonnes);
    connect(&m_destination, &DestinationFrame::changed, this, &RenvoiPosteMatra::changed);
    connect(&m_grille, &SubscriberGrid::changed, this, &RenvoiPosteMatra::changed);
}

bool RenvoiPosteMatra::typeAppelVisible() const { return m_s.pabx.TypePABX() != kPabxSansTypeAppel; }

void RenvoiPosteMatra::setTemps(Temps temps)
{
    if (temps == m_temps)
        return;
    m_temps = temps;
    Q_EMIT changed();
}

void RenvoiPosteMatra::setTypeAppel(TypeAppel type)
{
    if (type == m_type || !typeAppelVisible())
        return;
    m_type = type;
    Q_EMIT changed();
}

void RenvoiPosteMatra::setPauseAdministrative(bool administrative)
{
    if (administrative == m_pauseAdministrative)
        return;
    m_pauseAdministrative = administrative;
    Q_EMIT changed();
}

void RenvoiPosteMatra::SpreadBV_DblClick(int row)
{
    const QString numero = m_grille.numero(row);
    if (!numero.isEmpty())
        m_destination.setPosteDestinataire(numero);
}

int RenvoiPosteMatra::kind() const
{
    const TypeAppel type = typeAppelVisible() ? m_type : TypeAppel::Tous;
    return 1 + 3 * int(m_temps) + int(type);
}

void RenvoiPosteMatra::CdeOk_Click()
{
    m_destination.substituerMessagerie();
    const std::optional<QString> dest = m_destination.destinationValidee();
    if (!dest)
        return;
    m_s.sender.EnvoyerServeur(common::opcode::kCommandePabx, common::CommandePabx::renvoi(kind(), *dest));
    ecrireRenvoiAdministratif(m_s.settings, m_pauseAdministrative);
}

} // namespace dalvora::features
