#pragma once
// The names the message trace shows for the opcodes of common/opcodes.h.
#include "common/opcodes.h"

#include <QByteArrayView>
#include <QString>

namespace dalvora::link {

class OpcodeNames {
public:
    // The traced text of a named opcode, blanks included; null for an unnamed one.
    static QString tracedName(int opcode);
    // The same in bytes; empty for an unnamed one.
    static QByteArrayView tracedBytes(int opcode);
    static int namedCount();
};

} // namespace dalvora::link
