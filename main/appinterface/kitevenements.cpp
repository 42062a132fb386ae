/*
 * Builds the text of one simulated event and hands it to the decoder. The numeric overload turns
 * its reference into decimal text and calls the text overload, so the null check and the body
 * format exist in one place.
 */
#include "kitevenements.h"

#include "common/fields.h"
#include "kitdata.h"
#include "session/dispatchhandlers.h"

namespace dalvora::appinterface {

QString KitEvenements::corps(const QString& code, const QString& reference,
                             std::initializer_list<QString> champs)
{
    common::FieldString body;
    body.add(kPosteAgent).add(code).add(reference);
    for (const QString& champ : champs)
        body.add(champ);
    return body.text();
}

void KitEvenements::evenement(const QString& code, qint64 reference, std::initializer_list<QString> champs)
{
    // The QString argument selects the other overload; passing the number itself would call this
    // one again.
    evenement(code, QString::number(reference), champs);
}

void KitEvenements::evenement(const QString& code, const QString& reference,
                              std::initializer_list<QString> champs)
{
    if (!m_decodeur)
        return;
    QString body = corps(code, reference, champs);
    m_decodeur->DecoderActionCTI(body);
}

} // namespace dalvora::appinterface
