#pragma once
// Call references that the program reserves for itself: the call-back cards name their
// caller with them in identification requests and application events, and the server's
// and applications' answers come back under them.
#include <QtGlobal>

namespace dalvora::common::callref {

inline constexpr qint32 kCallBackCard = 100000; // the lost-call call-back card
inline constexpr qint32 kFicheWebCall = 100001; // the web call-back card

} // namespace dalvora::common::callref
