#pragma once
// Server versions ("6.62.00") compared part by part as numbers, so that "10.00.00" is newer
// than "6.62.00". A missing part counts as 0, a part that is not a number by its leading
// digits.
#include <QStringView>

namespace dalvora::session {

// Negative, zero or positive as a is older than, the same as or newer than b.
int compareVersions(QStringView a, QStringView b);

inline bool versionAbove(QStringView a, QStringView b) { return compareVersions(a, b) > 0; }

} // namespace dalvora::session
