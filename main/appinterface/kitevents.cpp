/*
 * Turns a code, a reference and a list of fields into one event body and passes it to the decoder.
 * Both overloads end in the one that takes a text reference, which drops the event while no
 * decoder has been set.
 */
#include "kitevents.h"

#include "common/fields.h"
#include "kitdata.h"
#include "session/dispatchhandlers.h"

namespace dalvora::appinterface {

QString KitEvents::eventBody(const QString& code, const QString& reference,
                             std::initializer_list<QString> fields)
{
    common::FieldString body;
    // The order is fixed: station, code, reference, then the fields by position.
    body.add(kAgentStation).add(code).add(reference);
    for (const QString& field : fields)
        body.add(field);
    return body.text();
}

void KitEvents::event(const QString& code, qint64 reference, std::initializer_list<QString> fields)
{
    event(code, QString::number(reference), fields);
}

void KitEvents::event(const QString& code, const QString& reference,
                              std::initializer_list<QString> fields)
{
    if (!m_decoder)
        return;
    QString body = eventBody(code, reference, fields);
    m_decoder->DecoderActionCTI(body);
}

} // namespace dalvora::appinterface
