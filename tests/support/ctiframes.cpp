#include "ctiframes.h"

#include "platform/cp1252.h"

namespace dalvora::test {

QByteArray ctiFrame(int opcode, const QByteArray& payload)
{
    return QByteArray::number(opcode).rightJustified(4, '0')
        + QByteArray::number(payload.size()).rightJustified(6, '0') + payload;
}

QByteArray ctiFrameText(int opcode, const QString& payload)
{
    return ctiFrame(opcode, platform::toCp1252(payload));
}

} // namespace dalvora::test
