/*
 * Holds the texts and ticks of the kit window and emits changed() when a stored value really
 * changes. Phone numbers exist twice, here and in the lines of KitData; setTel and copyNumbers
 * carry them over to the lines.
 */
#include "kitinputs.h"

#include "kitdata.h"

namespace dalvora::appinterface {

KitInputs::KitInputs(KitData& data, QObject* parent)
    : QObject(parent), m_data(data),
      m_phoneNumbers{QString(), kitdefaults::kTel1, kitdefaults::kTel2, kitdefaults::kTel3},
      m_fields{kitdefaults::kScript, kitdefaults::kTicket, kitdefaults::kIdAcd, kitdefaults::kAcd,
               kitdefaults::kFicheAutomate, kitdefaults::kFichePreview, kitdefaults::kResultPreview}
{
}

QString KitInputs::Tel(int telephone) const
{
    return KitData::isPhone(telephone) ? m_phoneNumbers[telephone] : QString();
}

void KitInputs::setTel(int telephone, const QString& text)
{
    if (!KitData::isPhone(telephone))
        return;
    // Written before the comparison, so the line is brought up to date even when the text is
    // unchanged and no signal follows.
    m_data.line(telephone).Numero = text;
    if (m_phoneNumbers[telephone] == text)
        return;
    m_phoneNumbers[telephone] = text;
    Q_EMIT changed();
}

void KitInputs::copyNumbers()
{
    for (int i = 1; i <= KitData::kPhoneCount; ++i)
        m_data.line(i).Numero = m_phoneNumbers[i];
}

void KitInputs::setSDATel(const QString& text)
{
    if (m_sdaTel == text)
        return;
    m_sdaTel = text;
    Q_EMIT changed();
}

void KitInputs::setEmu_CheckTypeCall(bool ticked)
{
    if (m_checkTypeCall == ticked)
        return;
    m_checkTypeCall = ticked;
    Q_EMIT changed();
}

void KitInputs::setEmu_checkcallAutomate(bool ticked)
{
    if (m_checkCallAutomate == ticked)
        return;
    m_checkCallAutomate = ticked;
    Q_EMIT changed();
}

void KitInputs::setField(Field c, const QString& text)
{
    // FieldCount is the array's size and not a field, so it is refused too.
    if (c < 0 || c >= FieldCount || m_fields[c] == text)
        return;
    m_fields[c] = text;
    Q_EMIT changed();
}

} // namespace dalvora::appinterface
