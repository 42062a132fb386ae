#pragma once
// Opcodes of the CTI frame shared by the program and the client component.
namespace dalvora::common::opcode {

inline constexpr int kTextMessage = 0;   // keyword message of the text style
inline constexpr int kKeepAlive = 4;
inline constexpr int kQueueCallRequest = 632; // a supervisor asks for a call to an ACD group
inline constexpr int kCommandePabx = 9995; // PBX feature commands (common/pbxcommands.h)
inline constexpr int kAcdReady = 506;          // the agent is ready again (ACD_VYL_READY)
inline constexpr int kAcdWaitingCall = 509;    // a call starts waiting in a queue (ACD_VYL_ATTENTE)
inline constexpr int kAcdWaitingCallEnd = 510; // a call stops waiting (ACD_VYL_FINATTENTE)
inline constexpr int kAcdPickup = 629;         // take a waiting call of a queue (ACD_VYL_PICKUP)
inline constexpr int kTextCommand = 9991;      // keyword command (CDE_TEXTE)
inline constexpr int kIdentificationRequest = 9994; // who is this caller (DEMANDE_IDENTIFICATION)
inline constexpr int kCstaCommand = 9998;
inline constexpr int kCstaEvent = 9999;

} // namespace dalvora::common::opcode
