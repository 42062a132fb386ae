#pragma once
// Decoding of the program's event texts into the component's events.
#include "vylbuild.h"

#include <QVariantList>
#include <optional>

namespace dalvora::component {

struct EventVYL {
    Event event;
    QVariantList arguments; // in the event's order, with its types (QString, qint32, qint16)
};

struct DecodedMessage {
    qint32 code = 0; // 0 when the first field is not a number
    std::optional<EventVYL> event;
};

// At most one event per text; the host decides which codes it raises.
DecodedMessage decodeMessage(const QString& message, Host host);

} // namespace dalvora::component
