#pragma once
// The line-status message of the CTI server (opcode 9996) and the Nortel agent commands
// that answer it: the codes of its second field, the Nortel line states that the status bar
// shows, and the call-control texts (opcode 9998) that change them.
#include <QString>

namespace dalvora::common {

namespace etatligne {
inline constexpr int kAucunRenvoi = 0;
inline constexpr int kPremierRenvoi = 1;   // 1 to 9: forwarding kind k set
inline constexpr int kDernierRenvoi = 9;
inline constexpr int kNePasDerangerActif = 10;
inline constexpr int kNePasDerangerInactif = 11;
inline constexpr int kPremiereAnnulation = 21; // 21 to 29: forwarding kind code - 20 cancelled
inline constexpr int kDerniereAnnulation = 29;
inline constexpr int kNortelInitialisee = 80;
inline constexpr int kNortelNonInitialisee = 81;
inline constexpr int kNortelArretee = 82;
inline constexpr int kNortelLogOn = 83;
inline constexpr int kNortelLogOff = 84;
inline constexpr int kNortelReady = 85;
inline constexpr int kNortelNotReady = 86;
inline constexpr int kNortelErreurTapi = 87;
inline constexpr int kPremierPabx = 100;   // 100 to 109: the PBX model
inline constexpr int kDernierPabx = 109;
} // namespace etatligne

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
