#pragma once
// TypePABX: the model of the PBX behind the CTI server, 100 to 109, 0 until known. It picks
// command variants and forwarding dialogs across the program. Models the program tells apart
// by a trait rather than a make are named by their code.
#include <QtGlobal>

namespace dalvora::common::pbx {

inline constexpr qint16 kUnknown = 0;
inline constexpr qint16 kSiemens = 100;             // also the demonstration's model
inline constexpr qint16 kModel101 = 101;            // its forwarding picture follows no line status
inline constexpr qint16 kWholeSetForwarding = 102;  // forwards the whole set with one command
inline constexpr qint16 kMatra = 104;               // retrieves the held call before consulting
inline constexpr qint16 kModel105 = 105;            // immediate forwarding only
inline constexpr qint16 kNortel = 106;              // no agent-state events, no call merge
inline constexpr qint16 kModel107 = 107;            // immediate forwarding only, no call merge
inline constexpr qint16 kModel108 = 108;
inline constexpr qint16 kMatraNoCallType = 109;     // the Matra forwarding without its call type

} // namespace dalvora::common::pbx
