#pragma once
// The line-status message of the CTI server (opcode 9996) and the Nortel agent commands
// that answer it: the codes of its second field, the Nortel line states that the status bar
// shows, and the call-control texts (opcode 9998) that change them.
#include <QString>

namespace dalvora::common {

namespace linestatus {
inline constexpr int kNoForwarding = 0;
inline constexpr int kFirstForwarding = 1;   // 1 to 9: forwarding kind k set
inline constexpr int kLastForwarding = 9;
inline constexpr int kDoNotDisturbOn = 10;
inline constexpr int kDoNotDisturbOff = 11;
inline constexpr int kFirstCancellation = 21; // 21 to 29: forwarding kind code - 20 cancelled
inline constexpr int kLastCancellation = 29;
inline constexpr int kNortelInitialised = 80;
inline constexpr int kNortelNotInitialised = 81;
inline constexpr int kNortelStopped = 82;
inline constexpr int kNortelLogOn = 83;
inline constexpr int kNortelLogOff = 84;
inline constexpr int kNortelReady = 85;
inline constexpr int kNortelNotReady = 86;
inline constexpr int kNortelTapiError = 87;
inline constexpr int kFirstPabx = 100;   // 100 to 109: the PBX model
inline constexpr int kLastPabx = 109;
} // namespace linestatus

// The Nortel agent states of the status bar (SetImpEtat), as the line-status codes give them.
namespace nortel {
inline constexpr int kLogOn = 83;
inline constexpr int kLogOff = 84;
inline constexpr int kReady = 85;
inline constexpr int kNotReady = 86;

// The Nortel agent commands, sent on the call-control opcode 9998.
inline const QString kCdeLogOn = QStringLiteral("20|");
inline const QString kCdeLogOff = QStringLiteral("21|");
inline const QString kCdeSetReady = QStringLiteral("22|");
inline const QString kCdeSetNotReady = QStringLiteral("23|");
} // namespace nortel

} // namespace dalvora::common
