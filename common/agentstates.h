/*
 * Integer codes for the agent's state, 0 to 17 with one constant per value.
 */
#pragma once
// AgentACD: the agent's state, as the server reports it and the station shows it.
#include <QtGlobal>

namespace dalvora::common::agentstate {

inline constexpr qint32 kIndisponible = 0;
inline constexpr qint32 kLibre = 1;
inline constexpr qint32 kOccupe = 2;
inline constexpr qint32 kDeconnecte = 3;
inline constexpr qint32 kTraitInformatique = 4;
inline constexpr qint32 kSonnerie = 5;
inline constexpr qint32 kCommunication = 6;
// The opcodes for this state and the next run the other way: 513 for 7, 512 for 8.
inline constexpr qint32 kNotReady = 7;
inline constexpr qint32 kNotWorkReady = 8;
inline constexpr qint32 kReserve = 9;
inline constexpr qint32 kAutomate = 10;
inline constexpr qint32 kPostAutomate = 11;
// From here to 17 the states follow opcodes 543 to 548 in order: 543 - 531 = 12.
inline constexpr qint32 kReserveMail = 12;
inline constexpr qint32 kReserveTache = 13;
inline constexpr qint32 kReserveTchat = 14;
inline constexpr qint32 kMail = 15;
inline constexpr qint32 kTache = 16;
inline constexpr qint32 kTchat = 17;

} // namespace dalvora::common::agentstate
