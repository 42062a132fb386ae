#pragma once
// Opcodes of the CTI frame shared by the program and the client component.
namespace dalvora::common::opcode {

inline constexpr int kTextMessage = 0;   // keyword message of the text style
inline constexpr int kKeepAlive = 4;
inline constexpr int kQueueCallRequest = 632; // a supervisor asks for a call to an ACD group
inline constexpr int kCommandePabx = 9995; // PBX feature commands (common/pbxcommands.h)
inline constexpr int kCstaCommand = 9998;
inline constexpr int kCstaEvent = 9999;

} // namespace dalvora::common::opcode
