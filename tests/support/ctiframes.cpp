/*
 * Builds frames as zero-padded decimal headers followed by the payload.
 */
#include "ctiframes.h"

#include "platform/cp1252.h"

namespace dalvora::test {

QByteArray ctiFrame(int opcode, const QByteArray& payload)
{
    // Opcode 207 with "abc" gives "0207000003abc".
    return QByteArray::number(opcode).rightJustified(4, '0')
        + QByteArray::number(payload.size()).rightJustified(6, '0') + payload;
}

QByteArray ctiFrameText(int opcode, const QString& payload)
{
    // Converted first, so the length counts Windows-1252 bytes.
    return ctiFrame(opcode, platform::toCp1252(payload));
}

QByteArray callCycle(int ref)
{
    const QByteArray r = QByteArray::number(ref);
    // Ref 1234567 gives 34567, hence "0600034567"; refs 100000 apart share a number.
    const QByteArray number = "06" + QByteArray::number(ref % 100000).rightJustified(8, '0');
    return ctiFrame(9999, "201|09|" + r + "|" + number + "|201|201||||||||||")
        + ctiFrame(9999, "201|06|" + r + "|" + number + "||") + ctiFrame(9999, "201|03|" + r + "|");
}

} // namespace dalvora::test
