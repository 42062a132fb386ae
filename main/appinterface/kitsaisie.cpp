/*
 * Stores what the user enters in the kit window and signals changed() when a value differs from
 * the stored one. The three phone numbers are also copied into the lines of KitData, by setTel on
 * entry and by copierNumeros for all three together.
 */
#include "kitsaisie.h"

#include "kitdata.h"

namespace dalvora::appinterface {

KitSaisie::KitSaisie(KitData& data, QObject* parent)
    : QObject(parent), m_data(data),
      m_tels{QString(), kitdefauts::kTel1, kitdefauts::kTel2, kitdefauts::kTel3},
      m_champs{kitdefauts::kScript, kitdefauts::kTicket, kitdefauts::kIdAcd, kitdefauts::kAcd,
               kitdefauts::kFicheAutomate, kitdefauts::kFichePreview, kitdefauts::kResultPreview}
{
}

QString KitSaisie::Tel(int telephone) const
{
    return KitData::estTelephone(telephone) ? m_tels[telephone] : QString();
}

void KitSaisie::setTel(int telephone, const QString& texte)
{
    if (!KitData::estTelephone(telephone))
        return;
    // Comes ahead of the equality test, because the line's copy may differ even when the stored
    // text does not.
    m_data.ligne(telephone).Numero = texte;
    if (m_tels[telephone] == texte)
        return;
    m_tels[telephone] = texte;
    Q_EMIT changed();
}

void KitSaisie::copierNumeros()
{
    for (int i = 1; i <= KitData::kNbTelephones; ++i)
        m_data.ligne(i).Numero = m_tels[i];
}

void KitSaisie::setSDATel(const QString& texte)
{
    if (m_sdaTel == texte)
        return;
    m_sdaTel = texte;
    Q_EMIT changed();
}

void KitSaisie::setEmu_CheckTypeCall(bool coche)
{
    if (m_checkTypeCall == coche)
        return;
    m_checkTypeCall = coche;
    Q_EMIT changed();
}

void KitSaisie::setEmu_checkcallAutomate(bool coche)
{
    if (m_checkCallAutomate == coche)
        return;
    m_checkCallAutomate = coche;
    Q_EMIT changed();
}

void KitSaisie::setChamp(Champ c, const QString& texte)
{
    // The range test stands first, so m_champs is not indexed with a bad value.
    if (c < 0 || c >= NbChamps || m_champs[c] == texte)
        return;
    m_champs[c] = texte;
    Q_EMIT changed();
}

} // namespace dalvora::appinterface
