#pragma once
// The names the message trace shows for the opcodes of common/opcodes.h.
#include "common/opcodes.h"

#include <QString>

namespace dalvora::link {

class OpcodeNames {
public:
    // The traced text of a named opcode, blanks included; null for an unnamed one.
    static QString tracedName(int opcode);
    static int namedCount();
};

} // namespace dalvora::link
