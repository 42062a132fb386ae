#pragma once
// Decoding of the program's event texts into the component's events.
#include "vylbuild.h"

#include <QVariantList>
#include <optional>

namespace dalvora::component {

struct EvenementVYL {
    Evenement evenement;
    QVariantList parametres; // in the event's order, with its types (QString, qint32, qint16)
};

struct MessageDecode {
    qint32 code = 0; // 0 when the first field is not a number
    std::optional<EvenementVYL> evenement;
};

// At most one event per text; the host decides which codes it raises.
MessageDecode decoderMessage(const QString& message, Hote hote);

} // namespace dalvora::component
